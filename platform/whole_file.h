#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace folimor {

// Reads up to `size` bytes of the open file `fd` from its start into `bytes` (fewer at its end).
// False, with errno set, when a read fails.
bool ReadWholeFile(int fd, std::string& bytes, std::size_t size);

// Makes the open file `fd` hold exactly `bytes`, written from its start, on the disk.  False,
// with errno set, when any step fails.
bool WriteWholeFile(int fd, std::string_view bytes);

}  // namespace folimor
