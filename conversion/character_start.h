#pragma once

#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// The start of the character of `text` that holds the byte at `pos`.  `knownStart` is a character
// start at or before `pos`, and nothing before it is looked at: a caller that moves it forward
// through the text looks at each byte a bounded number of times.
std::size_t CharacterStartAt(const CodePage& codePage, std::string_view text, std::size_t pos,
                             std::size_t knownStart);

}  // namespace folimor
