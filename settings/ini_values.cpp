#include "settings/ini_values.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace folimor {
namespace {

std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

// Hexadecimal digits give the 32 bits of the number, so "$FFFFFFFF" is -1; a sign then negates.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);

  std::optional<std::uint32_t> magnitude;
  if (rest.starts_with('$')) {
    magnitude = ParseDigits(rest.substr(1), 16);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    magnitude = ParseDigits(rest.substr(2), 16);
  } else {
    const std::uint32_t limit =
        static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    magnitude = ParseDigits(rest, 10);
    if (magnitude > limit) return std::nullopt;
  }
  if (!magnitude) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::string WriteIniFlag(bool value) { return value ? "1" : "0"; }

bool ReadIniFlag(std::string_view text, bool defaultValue) {
  const auto value = ParseIniInteger(text);
  return value ? *value != 0 : defaultValue;
}

}  // namespace folimor
