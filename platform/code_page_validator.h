#pragma once

#include <string_view>

#include "platform/code_page.h"
#include "platform/icu_converter.h"
#include "platform/utf8_validator.h"

namespace folimor {

// Tells whether a text is valid in the code page, in one pass over its pieces in order: valid when
// every character maps through the code page's converter (well-formed, for UTF-8).  A set that ICU
// does not know takes every byte.
class CodePageValidator {
 public:
  explicit CodePageValidator(const CodePage& codePage);

  // Looks at the next piece of the text.  False once the text is known not to be valid.
  bool take(std::string_view piece);
  // After the last piece: true when the whole text was valid.
  bool finish();

 private:
  bool convert(std::string_view piece, bool last);

  bool utf8_;
  Utf8Validator utf8Validator_;
  IcuConverter converter_;
  bool valid_ = true;
};

}  // namespace folimor
