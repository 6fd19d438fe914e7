#include "platform/charset_conversion.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>

#include "platform/icu_converter.h"

namespace folimor {

namespace {

// The text read from `bytes` through `charset`; nothing when a byte does not convert.
std::optional<icu::UnicodeString> UnicodeText(std::string_view bytes, const std::string& charset) {
  const IcuConverter from = OpenIcuConverter(charset);
  if (!from || bytes.size() > std::numeric_limits<int32_t>::max()) return std::nullopt;
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
  icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), from.get(), error);
  if (U_FAILURE(error)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> ConvertedToCodePage(std::string_view bytes, const std::string& charset,
                                               const CodePage& codePage) {
  std::optional<icu::UnicodeString> text = UnicodeText(bytes, charset);
  if (!text) return std::nullopt;
  std::string converted;
  if (codePage.family() == CodePageFamily::Utf8) return text->toUTF8String(converted);
  IcuConverter to = OpenIcuConverter(IcuConverterName(codePage));
  if (!to) return std::nullopt;
  if (codePage.family() == CodePageFamily::ShiftJis) UseWindowsJapaneseForms(*text);
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_HEX, nullptr,
                        nullptr, &error);
  const int32_t length = text->extract(nullptr, 0, to.get(), error);
  converted.resize(static_cast<std::size_t>(length));
  error = U_ZERO_ERROR;
  text->extract(converted.data(), length, to.get(), error);
  if (U_FAILURE(error)) return std::nullopt;
  return converted;
}

}  // namespace folimor
