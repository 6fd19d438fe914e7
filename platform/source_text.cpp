#include "platform/source_text.h"

#include <string_view>

#include "platform/charset_conversion.h"
#include "platform/charset_detection.h"
#include "platform/code_page_validator.h"
#include "platform/icu_converter.h"
#include "platform/utf8_validator.h"

namespace folimor {

namespace {

// A file up to this size is read whole at once; a larger one is looked at in pieces of this size,
// and held whole only when it must be converted.
constexpr std::size_t kPieceSize = 256 * 1024;
// A text's first lines are looked for in its first bytes, this many at first.  Where its set must
// be found, it is found in this many at first, and in at least this many up to a line end.
constexpr std::size_t kFirstLinesSize = 1024;
constexpr std::size_t kFirstHeadSize = 4096;
constexpr std::size_t kLeastHeadSize = 1024;
constexpr char kCtrlZ = '\x1A';

// What one pass over a text finds: whether it is valid in the code page, and, under another code
// page, whether it is also well-formed UTF-8 with characters of more than one byte.  A Ctrl-Z
// ends the text; in every code page it is a character of its own.
class TextCheck {
 public:
  explicit TextCheck(const CodePage& codePage)
      : validator_(codePage), checkUtf8_(codePage.family() != CodePageFamily::Utf8) {}

  // Looks at the next piece; false once nothing more needs to be looked at: the text has ended
  // at a Ctrl-Z, or it is valid neither in the code page nor as UTF-8.
  bool take(std::string_view piece) {
    const std::size_t ctrlZ = piece.find(kCtrlZ);
    const bool ended = ctrlZ != std::string_view::npos;
    if (ended) piece = piece.substr(0, ctrlZ);
    const bool valid = validator_.take(piece);
    const bool utf8 = checkUtf8_ && utf8_.take(piece);
    return !ended && (valid || utf8);
  }

  bool valid() { return validator_.finish(); }
  bool utf8WithMultiByte() { return checkUtf8_ && utf8_.finish() && utf8_.sawMultiByte(); }

 private:
  CodePageValidator validator_;
  Utf8Validator utf8_;
  bool checkUtf8_;
};

// The file's bytes.  The first read asks for one byte more than the file's size, so that a file
// that has not grown since is read in one call and zero-filled no further than its size; a file
// that has grown is read on in pieces.
std::string WholeFile(const InputFile& file) {
  std::string bytes;
  std::size_t filled = 0;
  std::size_t piece = static_cast<std::size_t>(file.size()) + 1;
  for (;;) {
    bytes.resize(filled + piece);
    const std::size_t count = file.readAt(bytes.data() + filled, piece, filled);
    filled += count;
    if (count < piece) break;
    piece = kPieceSize;
  }
  bytes.resize(filled);
  return bytes;
}

// The text of a file that is not read as it is, converted to the code page; nothing when no set
// can be named for it.
std::optional<std::string> ConvertedText(std::string_view bytes, const CodePage& codePage) {
  if (const std::optional<MarkedCharset> mark = CharsetOfMark(bytes)) {
    return ConvertedToCodePage(bytes.substr(mark->markLength), mark->charset, codePage);
  }
  const std::optional<std::string> charset = DetectedCharset(bytes);
  if (!charset) return std::nullopt;
  return ConvertedToCodePage(bytes, *charset, codePage);
}

// A text valid in the code page that is UTF-8 all the same: read as UTF-8, its mark dropped.
std::optional<std::string> ReadAsUtf8(std::string_view bytes, const CodePage& codePage) {
  if (DetectedCharset(bytes) != "UTF-8") return std::nullopt;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return ConvertedToCodePage(bytes, "UTF-8", codePage);
}

// The text of the whole `bytes`, that a check found `valid` in the code page or not, where it is
// not to be used as it is: converted, or its bytes where no set can be named.
SourceText ConvertedSourceText(bool valid, std::string bytes, const CodePage& codePage) {
  std::optional<std::string> converted =
      valid ? ReadAsUtf8(bytes, codePage) : ConvertedText(bytes, codePage);
  if (converted) return {std::move(converted), false};
  return {std::move(bytes), !valid};
}

// A text held whole, read as ReadSourceText reads a file.
SourceText TextInCodePage(std::string bytes, const CodePage& codePage) {
  TextCheck check(codePage);
  check.take(bytes);
  const bool valid = check.valid();
  if (valid && !check.utf8WithMultiByte()) return {std::move(bytes), false};
  return ConvertedSourceText(valid, std::move(bytes), codePage);
}

// A text held whole, read as ReadSourceTextIn reads a file in a set other than the code page's.
SourceText TextConvertedFrom(std::string bytes, const std::string& charset,
                             const CodePage& codePage) {
  std::string_view text = bytes;
  if (const std::optional<MarkedCharset> mark = CharsetOfMark(text);
      mark && IsCodePageSet(mark->charset, CodePage(charset))) {
    text.remove_prefix(mark->markLength);
  }
  std::optional<std::string> converted =
      ConvertedToCodePage(text, IcuConverterName(CodePage(charset)), codePage,
                          InvalidBytes::BecomeReplacementCharacters);
  if (converted) return {std::move(converted), false};
  return {std::move(bytes), true};
}

// `bytes`, the start of a longer text, up to and with its last line end, so that no character is
// cut in two: its last CR or LF byte, or in a text marked as UTF-16, its last CR or LF code unit.
// Empty when it holds no line end.
std::string_view UpToLastLineEnd(std::string_view bytes) {
  const std::optional<MarkedCharset> mark = CharsetOfMark(bytes);
  if (!mark || !mark->charset.starts_with("UTF-16")) {
    const std::size_t lineEnd = bytes.find_last_of("\r\n");
    return bytes.substr(0, lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
  }
  const bool littleEndian = mark->charset == "UTF-16LE";
  for (std::size_t end = bytes.size() & ~std::size_t{1}; end > mark->markLength; end -= 2) {
    const char low = bytes[littleEndian ? end - 2 : end - 1];
    const char high = bytes[littleEndian ? end - 1 : end - 2];
    if (high == '\0' && (low == '\r' || low == '\n')) return bytes.substr(0, end);
  }
  return {};
}

// Where the first `lineCount` lines of `text` end: after the last one's line end (CR LF counting
// as one), or at a Ctrl-Z, which ends the text; nothing when the text holds fewer.  The line ends
// are CR and LF bytes, as in the code page and in every set that a chosen set can be.
std::optional<std::size_t> EndOfLines(std::string_view text, std::size_t lineCount) {
  std::size_t end = 0;
  for (std::size_t line = 0; line < lineCount; ++line) {
    const std::size_t lineEnd = text.find_first_of("\r\n\x1A", end);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    if (text[lineEnd] == kCtrlZ) return lineEnd;
    end = lineEnd + 1;
    if (text[lineEnd] == '\r' && end < text.size() && text[end] == '\n') ++end;
  }
  return end;
}

// Reads on from where `bytes` ends until they are the first `size` bytes of `file`; false when
// the file ended before.
bool ReadUpTo(const InputFile& file, std::string& bytes, std::size_t size) {
  const std::size_t filled = bytes.size();
  bytes.resize(size);
  bytes.resize(filled + file.readAt(bytes.data() + filled, size - filled, filled));
  return bytes.size() == size;
}

// The first bytes of `file` up to where its first `lineCount` lines end; the whole file where it
// holds fewer.
std::string FirstLineBytes(const InputFile& file, std::size_t lineCount) {
  std::string bytes;
  for (std::size_t size = kFirstLinesSize;; size *= 4) {
    const bool more = ReadUpTo(file, bytes, size);
    if (const std::optional<std::size_t> end = EndOfLines(bytes, lineCount)) {
      bytes.resize(*end);
      return bytes;
    }
    if (!more) return bytes;
  }
}

// The text of the start of `file` that holds its first `lineCount` lines, read as ReadSourceText
// reads a text held whole: the file's first bytes up to their last line end, from a few
// kilobytes on, each time four times as many until they hold those lines and a set can be named
// for them (a few bytes of Japanese among much ASCII may be too few); the whole file where it is
// shorter.
SourceText ReadHeadInSomeSet(const InputFile& file, const CodePage& codePage,
                             std::size_t lineCount) {
  std::string bytes;
  for (std::size_t size = kFirstHeadSize;; size *= 4) {
    if (!ReadUpTo(file, bytes, size)) return TextInCodePage(std::move(bytes), codePage);
    const std::string_view head = UpToLastLineEnd(bytes);
    if (head.size() < kLeastHeadSize) continue;
    SourceText text = TextInCodePage(std::string(head), codePage);
    if (!text.undetected && EndOfLines(*text.whole, lineCount)) return text;
  }
}

}  // namespace

SourceText ReadSourceText(const InputFile& file, const CodePage& codePage) {
  if (file.size() < kPieceSize) return TextInCodePage(WholeFile(file), codePage);
  TextCheck check(codePage);
  std::string piece(kPieceSize, '\0');
  std::uint64_t offset = 0;
  for (;;) {
    const std::size_t count = file.readAt(piece.data(), piece.size(), offset);
    offset += count;
    if (!check.take(std::string_view(piece).substr(0, count)) || count < piece.size()) break;
  }
  const bool valid = check.valid();
  if (valid && !check.utf8WithMultiByte()) return {};
  return ConvertedSourceText(valid, WholeFile(file), codePage);
}

SourceText ReadSourceTextIn(const InputFile& file, const std::string& charset,
                            const CodePage& codePage) {
  if (IsCodePageSet(charset, codePage)) return {};
  return TextConvertedFrom(WholeFile(file), charset, codePage);
}

SourceText ReadSourceHead(const InputFile& file, const CodePage& codePage, std::size_t lineCount) {
  // Most sources are in the code page, and their first lines alone show it.
  std::string lines = FirstLineBytes(file, lineCount);
  TextCheck check(codePage);
  check.take(lines);
  if (check.valid() && !check.utf8WithMultiByte()) return {std::move(lines), false};
  return ReadHeadInSomeSet(file, codePage, lineCount);
}

SourceText ReadSourceHeadIn(const InputFile& file, const std::string& charset,
                            const CodePage& codePage, std::size_t lineCount) {
  if (IsCodePageSet(charset, codePage)) return {};
  return TextConvertedFrom(FirstLineBytes(file, lineCount), charset, codePage);
}

}  // namespace folimor
