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

std::string WholeFile(const InputFile& file) {
  std::string bytes;
  std::size_t filled = 0;
  for (;;) {
    bytes.resize(filled + kPieceSize);
    const std::size_t count = file.readAt(bytes.data() + filled, kPieceSize, filled);
    filled += count;
    if (count < kPieceSize) break;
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

}  // namespace

SourceText ReadSourceText(const InputFile& file, const CodePage& codePage) {
  TextCheck check(codePage);
  std::optional<std::string> bytes;
  if (file.size() < kPieceSize) {
    bytes = WholeFile(file);
    check.take(*bytes);
  } else {
    std::string piece(kPieceSize, '\0');
    std::uint64_t offset = 0;
    for (;;) {
      const std::size_t count = file.readAt(piece.data(), piece.size(), offset);
      offset += count;
      if (!check.take(std::string_view(piece).substr(0, count)) || count < piece.size()) break;
    }
  }
  const bool valid = check.valid();
  if (valid && !check.utf8WithMultiByte()) return {std::move(bytes), false};
  if (!bytes) bytes = WholeFile(file);
  std::optional<std::string> converted =
      valid ? ReadAsUtf8(*bytes, codePage) : ConvertedText(*bytes, codePage);
  if (converted) return {std::move(converted), false};
  return {std::move(bytes), !valid};
}

SourceText ReadSourceTextIn(const InputFile& file, const std::string& charset,
                            const CodePage& codePage) {
  if (IsCodePageSet(charset, codePage)) return {};
  std::string bytes = WholeFile(file);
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

}  // namespace folimor
