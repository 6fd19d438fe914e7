#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace folimor {

enum class CodePageFamily { Utf8, ShiftJis, OtherDoubleByte, SingleByte };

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

  // True for a lead byte of a double-byte set (never for UTF-8 or single-byte sets).
  bool isLeadByte(unsigned char byte) const;

  // Length in bytes of the character that starts at `pos` (pos < text.size()): a lead byte with
  // the byte after it; a whole valid UTF-8 sequence (an invalid byte stands alone); else 1.
  std::size_t characterLength(std::string_view text, std::size_t pos) const;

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
