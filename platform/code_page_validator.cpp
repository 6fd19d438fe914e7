#include "platform/code_page_validator.h"

#include <unicode/ucnv_err.h>

#include <array>

namespace folimor {

CodePageValidator::CodePageValidator(const CodePage& codePage)
    : utf8_(codePage.family() == CodePageFamily::Utf8) {
  if (utf8_) return;
  converter_ = OpenIcuConverter(IcuConverterName(codePage));
  if (!converter_) return;
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
}

bool CodePageValidator::take(std::string_view piece) {
  if (utf8_) return utf8Validator_.take(piece);
  if (valid_) valid_ = convert(piece, false);
  return valid_;
}

bool CodePageValidator::finish() {
  if (utf8_) return utf8Validator_.finish();
  if (valid_) valid_ = convert({}, true);
  return valid_;
}

// The converter stops at the first byte that does not map; what it makes is thrown away.
bool CodePageValidator::convert(std::string_view piece, bool last) {
  if (!converter_) return true;
  std::array<UChar, 4096> made;
  const char* source = piece.empty() ? "" : piece.data();
  const char* const sourceEnd = source + piece.size();
  for (;;) {
    UChar* target = made.data();
    UErrorCode error = U_ZERO_ERROR;
    ucnv_toUnicode(converter_.get(), &target, made.data() + made.size(), &source, sourceEnd,
                   nullptr, last, &error);
    if (error != U_BUFFER_OVERFLOW_ERROR) return U_SUCCESS(error);
  }
}

}  // namespace folimor
