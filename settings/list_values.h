#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace folimor {

// The comma-separated list form with double-quote quoting, character-aware in the code page.
// Writing gives nothing when no value would read back as `items` (an item before another one
// ends in a lone lead byte).
std::optional<std::string> WriteListValue(const std::vector<std::string>& items,
                                          const CodePage& codePage);
std::vector<std::string> ReadListValue(std::string_view value, const CodePage& codePage);

}  // namespace folimor
