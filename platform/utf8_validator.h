#pragma once

#include <string>
#include <string_view>

namespace folimor {

// Tells whether a text is well-formed UTF-8, in one pass over its pieces in order.  Only a
// sequence cut at a piece's end is kept between pieces.
class Utf8Validator {
 public:
  // Looks at the next piece of the text.  False once the text is known not to be well formed.
  bool take(std::string_view piece);
  // After the last piece: true when the whole text was well formed.
  bool finish();
  // Whether a character of more than one byte has been seen.
  bool sawMultiByte() const { return sawMultiByte_; }

 private:
  bool takeWhole(std::string_view piece);

  std::string cut_;  // the start of a sequence that the last piece's end cut off
  bool valid_ = true;
  bool sawMultiByte_ = false;
};

}  // namespace folimor
