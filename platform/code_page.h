#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace folimor {

// How a set forms its characters.  ShiftJis and OtherDoubleByte: a lead byte with the byte after
// it.  EucJp: A1-FE or 8E before an A1-FE byte, or 8F before two of them; every other byte alone.
// Gb18030: a lead byte 81-FE with the byte after it, or the four-byte form (lead, 30-39, 81-FE,
// 30-39).  In the last two, characters of different lengths mix, so a character's start cannot be
// found by looking back from a byte, only by walking forward from a known start.
enum class CodePageFamily { Utf8, ShiftJis, OtherDoubleByte, EucJp, Gb18030, SingleByte };

// The character set of the user's locale.  All data the tool handles (file contents, paths,
// labels, settings values) are bytes in this set; it decides what one character is.
class CodePage {
 public:
  // `charset` is a charset name such as "UTF-8", "CP932", "SJIS", "GBK", "ISO-8859-1".
  explicit CodePage(std::string charset);

  // LC_ALL, else LC_CTYPE, else LANG; the C/POSIX locale counts as UTF-8.
  static CodePage fromEnvironment();

  const std::string& charset() const { return charset_; }
  CodePageFamily family() const { return family_; }

  // True for a byte that begins a character of more than one byte in a double-byte set (never for
  // UTF-8 or single-byte sets).
  bool isLeadByte(unsigned char byte) const;

  // Length in bytes of the character that starts at `pos` (pos < text.size()), as the family
  // forms them (a lead byte at the end of the text stands alone); a whole valid UTF-8 sequence (an
  // invalid byte stands alone); else 1.
  std::size_t characterLength(std::string_view text, std::size_t pos) const;

  // The start of the character of `text` that holds the byte at `pos`.  `knownStart` is a character
  // start at or before `pos`, and nothing before it is looked at: a caller that moves it forward
  // through the text looks at each byte a bounded number of times.
  std::size_t characterStartAt(std::string_view text, std::size_t pos,
                               std::size_t knownStart) const;

  // Start of the last character of `text` (text must not be empty).
  std::size_t lastCharacterStart(std::string_view text) const;

  // Conversions between these bytes and UTF-8, through ICU.  Bytes that do not convert become
  // U+FFFD (to UTF-8); characters the set lacks become "?" (from UTF-8).
  std::string toUtf8(std::string_view bytes) const;
  std::string fromUtf8(std::string_view utf8) const;

 private:
  std::string charset_;
  CodePageFamily family_;
};

}  // namespace folimor
