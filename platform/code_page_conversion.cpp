// CodePage, part two: its conversions to and from UTF-8, through ICU (code_page.h declares it;
// code_page.cpp holds its character rules).
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include "platform/code_page.h"
#include "platform/icu_converter.h"
#include "platform/utf8_sequence.h"

namespace folimor {

namespace {

IcuConverter OpenConverter(const CodePage& codePage) {
  IcuConverter converter = OpenIcuConverter(IcuConverterName(codePage));
  // A set that ICU does not know: bytes still pass through and back unchanged.
  if (!converter) converter = OpenIcuConverter("ISO-8859-1");
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), SubstituteReplacementCharacter, nullptr, nullptr, nullptr,
                      &error);
  // What the window cannot put into the set becomes "?", never a control character or a
  // double-byte placeholder inside a file name.
  ucnv_setSubstChars(converter.get(), "?", 1, &error);
  return converter;
}

// The converter for this code page, kept from one call to the next: opening one costs more than
// converting a path.
UConverter* ConverterFor(const CodePage& codePage) {
  thread_local std::string charset;
  thread_local IcuConverter converter;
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
