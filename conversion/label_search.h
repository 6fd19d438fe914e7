#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace folimor {

// Where `label` occurs in `text`, from its start: byte for byte, letter case included, beginning
// on a character boundary of the code page, without overlapping ('aa' in 'aaa' once, at 0).
// Character boundaries are counted from the start and again from behind each occurrence.  An
// empty label occurs nowhere.
std::vector<std::size_t> FindLabel(std::string_view text, std::string_view label,
                                   const CodePage& codePage);

}  // namespace folimor
