#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/code_page.h"
#include "platform/utf8_sequence.h"

namespace folimor {

namespace {

constexpr UChar kReplacementCharacter = 0xFFFD;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Bytes that do not convert become U+FFFD (ICU's own default gives U+001A for some sets).
void substituteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                    int32_t, UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacementCharacter, 1, 0, error);
}

Converter openConverter(const CodePage& codePage) {
  // ICU's "windows-31j" is CP932 as Windows maps it: 5C stays a backslash, half-width katakana
  // and the NEC and IBM extensions convert.
  const char* name =
      codePage.family() == CodePageFamily::ShiftJis ? "windows-31j" : codePage.charset().c_str();
  UErrorCode error = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &error));
  if (U_FAILURE(error)) {
    // A set that ICU does not know: bytes still pass through and back unchanged.
    error = U_ZERO_ERROR;
    converter.reset(ucnv_open("ISO-8859-1", &error));
  }
  ucnv_setToUCallBack(converter.get(), substituteReplacementCharacter, nullptr, nullptr, nullptr,
                      &error);
  // What the window cannot put into the set becomes "?", never a control character or a
  // double-byte placeholder inside a file name.
  ucnv_setSubstChars(converter.get(), "?", 1, &error);
  return converter;
}

}  // namespace

std::string CodePage::toUtf8(std::string_view bytes) const {
  if (family_ == CodePageFamily::Utf8) return sanitizedUtf8(bytes);
  const Converter converter = openConverter(*this);
  UErrorCode error = U_ZERO_ERROR;
  const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(),
                                error);
  std::string utf8;
  return text.toUTF8String(utf8);
}

std::string CodePage::fromUtf8(std::string_view utf8) const {
  if (family_ == CodePageFamily::Utf8) return sanitizedUtf8(utf8);
  const Converter converter = openConverter(*this);
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length = text.extract(nullptr, 0, converter.get(), error);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  error = U_ZERO_ERROR;
  text.extract(bytes.data(), length, converter.get(), error);
  return bytes;
}

}  // namespace folimor
