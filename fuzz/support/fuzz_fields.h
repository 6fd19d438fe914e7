#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace folimor::fuzz {

// A fuzz input taken apart: its first byte holds option bits, the rest is a row of fields split
// at a separator byte.  Reading past the last field gives empty fields.
class FuzzFields {
 public:
  FuzzFields(const std::uint8_t* data, std::size_t size, char separator);

  std::uint8_t options() const { return options_; }
  bool atEnd() const { return atEnd_; }
  std::string_view next();
  // Everything not read yet, separators included.
  std::string_view rest();

 private:
  std::string_view rest_;
  std::uint8_t options_ = 0;
  char separator_;
  bool atEnd_ = false;
};

}  // namespace folimor::fuzz
