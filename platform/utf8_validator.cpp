#include "platform/utf8_validator.h"

#include <algorithm>

#include "platform/utf8_sequence.h"

namespace folimor {

bool Utf8Validator::take(std::string_view piece) {
  if (valid_) valid_ = takeWhole(piece);
  return valid_;
}

bool Utf8Validator::finish() {
  if (valid_) valid_ = cut_.empty();
  return valid_;
}

bool Utf8Validator::takeWhole(std::string_view piece) {
  // A sequence that the last piece's end cut off is made whole from this piece's start.
  while (!cut_.empty() && !piece.empty()) {
    cut_ += piece.front();
    piece.remove_prefix(1);
    if (WellFormedUtf8Length(cut_, 0) == cut_.size()) {
      cut_.clear();
    } else if (!IsCutUtf8Sequence(cut_)) {
      return false;
    }
  }
  if (!cut_.empty()) return true;  // the piece ended inside the sequence
  const std::size_t wellFormed = WellFormedUtf8Prefix(piece);
  const std::string_view rest = piece.substr(wellFormed);
  if (!rest.empty() && !IsCutUtf8Sequence(rest)) return false;
  cut_ = rest;
  if (!sawMultiByte_) {
    sawMultiByte_ = !rest.empty() || std::any_of(piece.begin(), piece.end(), [](char byte) {
      return static_cast<unsigned char>(byte) >= 0x80;
    });
  }
  return true;
}

}  // namespace folimor
