/*
 * Finds the code written in a note and gives the character it names. NotedCharacter cuts the note
 * into runs of ASCII, CharacterOfCode tries each as a Unicode or a JIS X 0213 code, and the first
 * run that yields a character ends the search. The character travels as UTF-8 until
 * CharacterInCodePage encodes it or spells it as references.
 */
#include "conversion/notation/character_note.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/jis_x0213.h"

namespace folimor {

namespace {

// The digits must be used up to the last one: "84a" in base 10 gives nothing, and so does an empty
// text.
std::optional<int> Number(std::string_view digits, int base = 10) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return value;
}

// Empty when the code point cannot be written as UTF-8, which NotedCharacter takes as no
// character.
std::string Utf8Of(UChar32 codePoint) {
  char bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  UBool error = false;
  U8_APPEND(bytes, length, U8_MAX_LENGTH, codePoint, error);
  return error ? std::string() : std::string(bytes, static_cast<std::size_t>(length));
}

// The character that one run of ASCII names: "U+XXXX" or plane-row-cell; nothing otherwise.
std::optional<std::string> CharacterOfCode(std::string_view code) {
  constexpr std::size_t kMinHexDigits = 4;
  constexpr std::size_t kMaxHexDigits = 6;
  if (code.starts_with("U+") || code.starts_with("u+")) {
    const std::string_view hex = code.substr(2);
    if (hex.size() < kMinHexDigits || hex.size() > kMaxHexDigits) return std::nullopt;
    const std::optional<int> codePoint = Number(hex, 16);
    if (!codePoint || *codePoint > 0x10FFFF || U_IS_SURROGATE(*codePoint)) return std::nullopt;
    return Utf8Of(*codePoint);
  }
  const std::size_t firstDash = code.find('-');
  // Without a first dash, `firstDash + 1` wraps round to 0 and this search finds nothing either,
  // so one check covers both.
  const std::size_t secondDash = code.find('-', firstDash + 1);
  if (firstDash == std::string_view::npos || secondDash == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int> plane = Number(code.substr(0, firstDash));
  const std::optional<int> row = Number(code.substr(firstDash + 1, secondDash - firstDash - 1));
  const std::optional<int> cell = Number(code.substr(secondDash + 1));
  if (!plane || !row || !cell) return std::nullopt;
  return JisX0213Character(*plane, *row, *cell);
}

}  // namespace

// Converting back shows whether the set held the text. If not, the whole text becomes references,
// one for each code point, such as "&#x304B;&#x309A;" for two.
std::string CharacterInCodePage(std::string_view utf8, const CodePage& codePage) {
  std::string bytes = codePage.fromUtf8(utf8);
  if (codePage.toUtf8(bytes) == utf8) return bytes;
  std::string references;
  const auto length = static_cast<int32_t>(utf8.size());
  for (int32_t offset = 0; offset < length;) {
    UChar32 c = 0;
    U8_NEXT(utf8.data(), offset, length, c);
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
    references += reference;
  }
  return references;
}

std::optional<std::string> NotedCharacter(std::string_view note, const CodePage& codePage) {
  // The code is a run of ASCII between the note's other characters.
  std::size_t runStart = 0;
  // The loop takes one step past the last byte, so that a run at the note's end is closed and
  // tried too. In "第3水準1-84-77" the run "3" has no dashes and gives nothing; "1-84-77" is then
  // read as plane 1, row 84, cell 77.
  for (std::size_t pos = 0; pos <= note.size();) {
    const std::size_t length = pos < note.size() ? codePage.characterLength(note, pos) : 1;
    const bool ascii =
        pos < note.size() && length == 1 && static_cast<unsigned char>(note[pos]) < 0x80;
    if (!ascii) {
      if (pos > runStart) {
        if (std::optional<std::string> utf8 =
                CharacterOfCode(note.substr(runStart, pos - runStart));
            utf8 && !utf8->empty()) {
          return CharacterInCodePage(*utf8, codePage);
        }
      }
      runStart = pos + length;
    }
    pos += length;
  }
  return std::nullopt;
}

}  // namespace folimor
