/*
 * Decides whether one code-page character is a kanji by converting it to UTF-8 and testing its
 * code point against fixed ranges.
 */
#include "conversion/notation/kanji.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <string>

namespace folimor {

namespace {

bool IsKanjiCodePoint(UChar32 c) {
  switch (c) {
    case U'々':
    case U'〆':
    case U'〇':
    case U'ヶ':
      return true;
  }
  return (c >= 0x3400 && c <= 0x4DBF)        // extension A
         || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
         || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
         || (c >= 0x20000 && c <= 0x323AF);  // extensions B to H, compatibility supplement
}

}  // namespace

bool IsKanji(std::string_view character, const CodePage& codePage) {
  // Empty text and single bytes are turned away here, before the cost of a conversion.
  if (character.size() < 2) return false;
  const std::string utf8 = codePage.toUtf8(character);
  const auto length = static_cast<int32_t>(utf8.size());
  int32_t offset = 0;
  UChar32 c = 0;
  U8_NEXT(utf8.data(), offset, length, c);
  // The offset reaches the end only if the text was exactly one code point; ill-formed bytes give
  // a negative value, outside every range.
  return offset == length && IsKanjiCodePoint(c);
}

}  // namespace folimor
