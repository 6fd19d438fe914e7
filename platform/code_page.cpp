// CodePage, part one: its families and character rules.  Its conversions to and from UTF-8 are
// in code_page_conversion.cpp, its choice from the locale in code_page_environment.cpp.
#include "platform/code_page.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "platform/utf8_sequence.h"

namespace folimor {

namespace {

// Upper case without "-" and "_", so that "Shift_JIS", "shift-jis" and "SHIFTJIS" compare equal.
std::string NormalizedCharsetName(const std::string& charset) {
  std::string name;
  for (const char c : charset) {
    if (c != '-' && c != '_') {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return name;
}

bool IsOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

CodePageFamily FamilyOf(const std::string& charset) {
  const std::string name = NormalizedCharsetName(charset);
  if (name == "UTF8") return CodePageFamily::Utf8;
  if (IsOneOf(name, {"SJIS", "SHIFTJIS", "CP932", "MS932", "WINDOWS31J", "MSKANJI"})) {
    return CodePageFamily::ShiftJis;
  }
  if (IsOneOf(name, {"EUCJP", "UJIS", "EUCJPMS"})) return CodePageFamily::EucJp;
  if (name == "GB18030") return CodePageFamily::Gb18030;
  if (IsOneOf(name,
              {"GBK", "CP936", "MS936", "WINDOWS936", "GB2312", "EUCCN", "BIG5", "BIG5HKSCS",
               "CP950", "MS950", "WINDOWS950", "EUCTW", "EUCKR", "CP949", "MS949", "WINDOWS949"})) {
    return CodePageFamily::OtherDoubleByte;
  }
  return CodePageFamily::SingleByte;
}

// The bytes that form EUC-JP's characters of more than one byte, after any 8E or 8F.
bool IsEucByte(unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; }

// The second and fourth bytes of GB18030's four-byte form.
bool IsGbDigit(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

// The byte at a position of a text, 0 past its end (0 belongs to no character of more bytes).
struct ByteAt {
  std::string_view text;
  unsigned char operator()(std::size_t pos) const {
    return pos < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
  }
};

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Only a continuation byte can lie inside a character, which is at most four bytes long; every
// other byte starts one.
std::size_t Utf8CharacterStartAt(const CodePage& codePage, std::string_view text, std::size_t pos,
                                 std::size_t knownStart) {
  if (!IsUtf8Continuation(text[pos])) return pos;
  for (std::size_t back = 1; back <= 3 && back <= pos - knownStart; ++back) {
    const std::size_t start = pos - back;
    if (!IsUtf8Continuation(text[start])) {
      return codePage.characterLength(text, start) > back ? start : pos;
    }
  }
  return pos;
}

// A byte that cannot lead always ends a character, so characters pair up from just after the
// nearest such byte: `pos` is a second byte when an odd number of lead-range bytes stand directly
// before it.
std::size_t DoubleByteCharacterStartAt(const CodePage& codePage, std::string_view text,
                                       std::size_t pos, std::size_t knownStart) {
  std::size_t leadRangeBytes = 0;
  while (pos - leadRangeBytes > knownStart &&
         codePage.isLeadByte(static_cast<unsigned char>(text[pos - leadRangeBytes - 1]))) {
    ++leadRangeBytes;
  }
  return leadRangeBytes % 2 == 1 ? pos - 1 : pos;
}

// Where characters of different lengths mix, the bytes before `pos` do not tell where its
// character starts: walk forward from the known start instead.
std::size_t CharacterStartFrom(const CodePage& codePage, std::string_view text, std::size_t pos,
                               std::size_t knownStart) {
  std::size_t start = knownStart;
  for (std::size_t next = start; next <= pos; next += codePage.characterLength(text, next)) {
    start = next;
  }
  return start;
}

}  // namespace

CodePage::CodePage(std::string charset)
    : charset_(std::move(charset)), family_(FamilyOf(charset_)) {}

bool CodePage::isLeadByte(unsigned char byte) const {
  switch (family_) {
    case CodePageFamily::ShiftJis:
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case CodePageFamily::OtherDoubleByte:
    case CodePageFamily::Gb18030:
      return byte >= 0x81 && byte <= 0xFE;
    case CodePageFamily::EucJp:
      return byte == 0x8E || byte == 0x8F || IsEucByte(byte);
    case CodePageFamily::Utf8:
    case CodePageFamily::SingleByte:
      break;
  }
  return false;
}

std::size_t CodePage::characterLength(std::string_view text, std::size_t pos) const {
  const ByteAt byteAt{text};
  const unsigned char first = byteAt(pos);
  switch (family_) {
    case CodePageFamily::Utf8:
      return std::max<std::size_t>(WellFormedUtf8Length(text, pos), 1);
    case CodePageFamily::EucJp:
      if (first == 0x8F) return IsEucByte(byteAt(pos + 1)) && IsEucByte(byteAt(pos + 2)) ? 3 : 1;
      return isLeadByte(first) && IsEucByte(byteAt(pos + 1)) ? 2 : 1;
    case CodePageFamily::Gb18030:
      if (isLeadByte(first) && IsGbDigit(byteAt(pos + 1)) && isLeadByte(byteAt(pos + 2)) &&
          IsGbDigit(byteAt(pos + 3))) {
        return 4;
      }
      break;
    case CodePageFamily::ShiftJis:
    case CodePageFamily::OtherDoubleByte:
    case CodePageFamily::SingleByte:
      break;
  }
  return isLeadByte(first) && pos + 1 < text.size() ? 2 : 1;
}

std::size_t CodePage::characterStartAt(std::string_view text, std::size_t pos,
                                       std::size_t knownStart) const {
  switch (family_) {
    case CodePageFamily::Utf8:
      return Utf8CharacterStartAt(*this, text, pos, knownStart);
    case CodePageFamily::ShiftJis:
    case CodePageFamily::OtherDoubleByte:
      return DoubleByteCharacterStartAt(*this, text, pos, knownStart);
    case CodePageFamily::EucJp:
    case CodePageFamily::Gb18030:
      return CharacterStartFrom(*this, text, pos, knownStart);
    case CodePageFamily::SingleByte:
      break;
  }
  return pos;
}

std::size_t CodePage::lastCharacterStart(std::string_view text) const {
  return characterStartAt(text, text.size() - 1, 0);
}

}  // namespace folimor
