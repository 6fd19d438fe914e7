/*
 * Moves a view along the caller's bytes without copying them, so fields are valid only as long as
 * that input.
 */
#include "fuzz/support/fuzz_fields.h"

namespace folimor::fuzz {

FuzzFields::FuzzFields(const std::uint8_t* data, std::size_t size, char separator)
    : separator_(separator) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) {
    atEnd_ = true;
    return;
  }
  options_ = static_cast<std::uint8_t>(input[0]);
  rest_ = input.substr(1);
}

std::string_view FuzzFields::next() {
  if (atEnd_) return {};
  const std::size_t end = rest_.find(separator_);
  const std::string_view field = rest_.substr(0, end);
  // Only a missing separator ends the row: with ',' the fields "a," read as "a" and then one empty
  // field.
  if (end == std::string_view::npos) {
    atEnd_ = true;
    rest_ = {};
  } else {
    rest_.remove_prefix(end + 1);
  }
  return field;
}

std::string_view FuzzFields::rest() {
  const std::string_view all = rest_;
  atEnd_ = true;
  rest_ = {};
  return all;
}

}  // namespace folimor::fuzz
