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
void SubstituteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                    int32_t, UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR) return;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacementCharacter, 1, 0, error);
}

Converter OpenConverter(const CodePage& codePage) {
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
  ucnv_setToUCallBack(converter.get(), SubstituteReplacementCharacter, nullptr, nullptr, nullptr,
                      &error);
  // What the window cannot put into the set becomes "?", never a control character or a
  // double-byte placeholder inside a file name.
  ucnv_setSubstChars(converter.get(), "?", 1, &error);
  return converter;
}

// CP932 holds a few characters in their Windows forms only, where JIS-minded input methods type
// other code points: WAVE DASH and FULLWIDTH TILDE are one character of the set, and so on.
void UseWindowsJapaneseForms(icu::UnicodeString& text) {
  for (int32_t i = 0; i < text.length(); ++i) {
    switch (text[i]) {
      case u'\u301C':  // 〜 wave dash
        text.setCharAt(i, u'\uFF5E');
        break;
      case u'\u2016':  // ‖ double vertical line
        text.setCharAt(i, u'\u2225');
        break;
      case u'\u2212':  // − minus sign
        text.setCharAt(i, u'\uFF0D');
        break;
      case u'\u2014':  // — em dash
        text.setCharAt(i, u'\u2015');
        break;
      case u'\u00A2':  // ¢
        text.setCharAt(i, u'\uFFE0');
        break;
      case u'\u00A3':  // £
        text.setCharAt(i, u'\uFFE1');
        break;
      case u'\u00AC':  // ¬
        text.setCharAt(i, u'\uFFE2');
        break;
    }
  }
}

// The converter for this code page, kept from one call to the next: opening one costs more than
// converting a path.
UConverter* ConverterFor(const CodePage& codePage) {
  thread_local std::string charset;
  thread_local Converter converter;
  // UnicodeString resets the converter before each use.
  if (!converter || charset != codePage.charset()) {
    converter = OpenConverter(codePage);
    charset = codePage.charset();
  }
  return converter.get();
}

}  // namespace

std::string CodePage::toUtf8(std::string_view bytes) const {
  if (family_ == CodePageFamily::Utf8) return SanitizedUtf8(bytes);
  UErrorCode error = U_ZERO_ERROR;
  const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()),
                                ConverterFor(*this), error);
  std::string utf8;
  return text.toUTF8String(utf8);
}

std::string CodePage::fromUtf8(std::string_view utf8) const {
  if (family_ == CodePageFamily::Utf8) return SanitizedUtf8(utf8);
  UConverter* converter = ConverterFor(*this);
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  if (family_ == CodePageFamily::ShiftJis) UseWindowsJapaneseForms(text);
  UErrorCode error = U_ZERO_ERROR;
  const int32_t length = text.extract(nullptr, 0, converter, error);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  error = U_ZERO_ERROR;
  text.extract(bytes.data(), length, converter, error);
  return bytes;
}

}  // namespace folimor
