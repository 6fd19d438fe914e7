#include "platform/code_page.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "platform/utf8_sequence.h"

namespace folimor {

namespace {

// Upper case without "-" and "_", so that "Shift_JIS", "shift-jis" and "SHIFTJIS" compare equal.
std::string normalizedCharsetName(const std::string& charset) {
  std::string name;
  for (const char c : charset) {
    if (c != '-' && c != '_') {
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return name;
}

bool isOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

CodePageFamily familyOf(const std::string& charset) {
  const std::string name = normalizedCharsetName(charset);
  if (name == "UTF8") return CodePageFamily::Utf8;
  if (isOneOf(name, {"SJIS", "SHIFTJIS", "CP932", "MS932", "WINDOWS31J", "MSKANJI"})) {
    return CodePageFamily::ShiftJis;
  }
  if (isOneOf(name, {"EUCJP", "UJIS", "EUCJPMS"})) return CodePageFamily::EucJp;
  if (name == "GB18030") return CodePageFamily::Gb18030;
  if (isOneOf(name,
              {"GBK", "CP936", "MS936", "WINDOWS936", "GB2312", "EUCCN", "BIG5", "BIG5HKSCS",
               "CP950", "MS950", "WINDOWS950", "EUCTW", "EUCKR", "CP949", "MS949", "WINDOWS949"})) {
    return CodePageFamily::OtherDoubleByte;
  }
  return CodePageFamily::SingleByte;
}

// The bytes that form EUC-JP's characters of more than one byte, after any 8E or 8F.
bool isEucByte(unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; }

// The second and fourth bytes of GB18030's four-byte form.
bool isGbDigit(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

// The byte at a position of a text, 0 past its end (0 belongs to no character of more bytes).
struct ByteAt {
  std::string_view text;
  unsigned char operator()(std::size_t pos) const {
    return pos < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
  }
};

}  // namespace

CodePage::CodePage(std::string charset)
    : charset_(std::move(charset)), family_(familyOf(charset_)) {}

bool CodePage::isLeadByte(unsigned char byte) const {
  switch (family_) {
    case CodePageFamily::ShiftJis:
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case CodePageFamily::OtherDoubleByte:
    case CodePageFamily::Gb18030:
      return byte >= 0x81 && byte <= 0xFE;
    case CodePageFamily::EucJp:
      return byte == 0x8E || byte == 0x8F || isEucByte(byte);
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
      return std::max<std::size_t>(wellFormedUtf8Length(text, pos), 1);
    case CodePageFamily::EucJp:
      if (first == 0x8F) return isEucByte(byteAt(pos + 1)) && isEucByte(byteAt(pos + 2)) ? 3 : 1;
      return isLeadByte(first) && isEucByte(byteAt(pos + 1)) ? 2 : 1;
    case CodePageFamily::Gb18030:
      if (isLeadByte(first) && isGbDigit(byteAt(pos + 1)) && isLeadByte(byteAt(pos + 2)) &&
          isGbDigit(byteAt(pos + 3))) {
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

std::size_t CodePage::lastCharacterStart(std::string_view text) const {
  const std::size_t last = text.size() - 1;
  if (family_ == CodePageFamily::Utf8) {
    // A character is at most four bytes: look back over continuation bytes for its first byte.
    std::size_t start = last;
    while (start > 0 && last - start < 3 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    return wellFormedUtf8Length(text, start) == text.size() - start ? start : last;
  }
  if (family_ == CodePageFamily::EucJp || family_ == CodePageFamily::Gb18030) {
    std::size_t start = 0;
    for (std::size_t next = 0; next < text.size(); next += characterLength(text, next)) {
      start = next;
    }
    return start;
  }
  // A byte that cannot lead always ends a character, so characters pair up from just after the
  // nearest such byte: the last byte is a trail byte when an odd number of lead-range bytes
  // stand directly before it.
  std::size_t leadRangeBytesBefore = 0;
  while (leadRangeBytesBefore < last &&
         isLeadByte(static_cast<unsigned char>(text[last - 1 - leadRangeBytesBefore]))) {
    ++leadRangeBytesBefore;
  }
  return leadRangeBytesBefore % 2 == 1 ? last - 1 : last;
}

}  // namespace folimor
