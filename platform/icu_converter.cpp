/*
 * Opens ICU converters by name and supplies two helpers for converting with them: a callback for
 * bytes that do not decode, and a rewrite of text into the forms that CP932 holds.
 */
#include "platform/icu_converter.h"

#include <unicode/ucnv_cb.h>

namespace folimor {

IcuConverter OpenIcuConverter(const std::string& name) {
  UErrorCode error = U_ZERO_ERROR;
  IcuConverter converter(ucnv_open(name.c_str(), &error));
  if (U_FAILURE(error)) converter.reset();
  return converter;
}

std::string IcuConverterName(const CodePage& codePage) {
  return codePage.family() == CodePageFamily::ShiftJis ? "windows-31j" : codePage.charset();
}

void SubstituteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                    int32_t, UConverterCallbackReason reason, UErrorCode* error) {
  static constexpr UChar kReplacementCharacter = 0xFFFD;
  // The reasons after UCNV_IRREGULAR are reset, close and clone notices, which bring no bytes to
  // replace. For the others, clearing the error tells ICU to carry on after the bad bytes.
  if (reason > UCNV_IRREGULAR) return;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacementCharacter, 1, 0, error);
}

void UseWindowsJapaneseForms(icu::UnicodeString& text) {
  // Each form and its replacement are single UTF-16 units, so a swap leaves the length and the
  // index valid.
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

}  // namespace folimor
