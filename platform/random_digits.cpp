/*
 * Turns the output of one generator, seeded on first use, into hex digits.
 */
#include "platform/random_digits.h"

#include <random>

namespace folimor {

std::string RandomHexDigits(std::size_t count) {
  static std::mt19937_64 generator{(std::uint64_t{std::random_device{}()} << 32) |
                                   std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  std::uint64_t bits = 0;
  for (std::size_t index = 0; index < count; ++index, bits >>= 4) {
    // One 64-bit draw serves 16 digits, lowest four bits first; index 16 draws again.
    if (index % 16 == 0) bits = generator();
    digits += kDigits[bits & 0xf];
  }
  return digits;
}

}  // namespace folimor
