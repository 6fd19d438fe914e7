#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace folimor {

// Optional leading spaces, optional sign, decimal digits, or hex digits after "$" or "0x"; within
// the signed 32-bit range; nothing after.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

// "1" / "0"; reading: 0 is false, another integer true, anything else the default.
std::string WriteIniFlag(bool value);
bool ReadIniFlag(std::string_view text, bool defaultValue);

}  // namespace folimor
