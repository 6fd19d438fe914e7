#pragma once

#include <string_view>

namespace folimor {

// True when both texts hold the same bytes, ASCII letters compared without letter case; every
// other byte, whatever the locale, must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// True when every byte of `text` is a digit or one of the letters a to f.
bool IsLowerHex(std::string_view text);

}  // namespace folimor
