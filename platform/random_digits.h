#pragma once

#include <cstddef>
#include <string>

namespace folimor {

// `count` random lower-case hex digits, for names that no other file may have.
std::string RandomHexDigits(std::size_t count);

}  // namespace folimor
