#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace folimor {

// Optional leading spaces, optional sign, decimal digits, or hex digits after "$" or "0x"; within
// the signed 32-bit range; nothing after.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

// "1" / "0"; reading: 0 is false, another integer true, anything else the default.
std::string WriteIniFlag(bool value);
bool ReadIniFlag(std::string_view text, bool defaultValue);

// The comma-separated list form with double-quote quoting, character-aware in the code page.
// Writing gives nothing when no value would read back as `items` (an item before another one
// ends in a lone lead byte).
std::optional<std::string> WriteListValue(const std::vector<std::string>& items,
                                          const CodePage& codePage);
std::vector<std::string> ReadListValue(std::string_view value, const CodePage& codePage);

}  // namespace folimor
