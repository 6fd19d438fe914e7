/*
 * Converts text between character sets with ICU, going through UTF-16: the bytes are first read
 * into a Unicode string, which is then written out in the code page. Either half can fail and then
 * gives nothing. A further function compares two sets by the converters that ICU opens for them.
 */
#include "platform/charset_conversion.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>

#include "platform/ascii_text.h"
#include "platform/icu_converter.h"

namespace folimor {

namespace {

// The text read from `bytes` through `charset`; nothing when a byte does not convert and that
// fails the conversion.
std::optional<icu::UnicodeString> UnicodeText(std::string_view bytes, const std::string& charset,
                                              InvalidBytes invalid) {
  const IcuConverter from = OpenIcuConverter(charset);
  // ICU takes lengths as int32_t, so a larger input is refused before the casts below could cut
  // its size.
  if (!from || bytes.size() > std::numeric_limits<int32_t>::max()) return std::nullopt;
  UErrorCode error = U_ZERO_ERROR;
  // The callback must be set before the string is built, since it decides there whether a bad byte
  // stops the conversion or is substituted.
  ucnv_setToUCallBack(from.get(),
                      invalid == InvalidBytes::FailTheConversion ? UCNV_TO_U_CALLBACK_STOP
                                                                 : SubstituteReplacementCharacter,
                      nullptr, nullptr, nullptr, &error);
  icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), from.get(), error);
  if (U_FAILURE(error)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> ConvertedToCodePage(std::string_view bytes, const std::string& charset,
                                               const CodePage& codePage, InvalidBytes invalid) {
  std::optional<icu::UnicodeString> text = UnicodeText(bytes, charset, invalid);
  if (!text) return std::nullopt;
  std::string converted;
  // UTF-8 can hold every character, so no converter and no character references are needed.
  if (codePage.family() == CodePageFamily::Utf8) return text->toUTF8String(converted);
  IcuConverter to = OpenIcuConverter(IcuConverterName(codePage));
  if (!to) return std::nullopt;
  // Comes before the measuring, because both extract calls must see the same text.
  if (codePage.family() == CodePageFamily::ShiftJis) UseWindowsJapaneseForms(*text);
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_HEX, nullptr,
                        nullptr, &error);
  // With no room given, this call only measures: it returns the length needed and reports a buffer
  // overflow in `error`. That is expected, so `error` is reset before the call that writes.
  const int32_t length = text->extract(nullptr, 0, to.get(), error);
  converted.resize(static_cast<std::size_t>(length));
  error = U_ZERO_ERROR;
  text->extract(converted.data(), length, to.get(), error);
  if (U_FAILURE(error)) return std::nullopt;
  return converted;
}

bool IsCodePageSet(const std::string& charset, const CodePage& codePage) {
  const IcuConverter named = OpenIcuConverter(IcuConverterName(CodePage(charset)));
  const IcuConverter own = OpenIcuConverter(IcuConverterName(codePage));
  // When ICU opens no converter for one of the two, only the names themselves can be compared.
  if (!named || !own) return EqualIgnoringAsciiCase(charset, codePage.charset());
  UErrorCode error = U_ZERO_ERROR;
  // Different names for one set meet here, as ucnv_getName gives the converter's own name and not
  // the one it was opened with.
  return std::string_view(ucnv_getName(named.get(), &error)) ==
         std::string_view(ucnv_getName(own.get(), &error));
}

}  // namespace folimor
