#pragma once

#include <string>

namespace folimor {

// True when `path` names an existing regular file (a symbolic link is followed).  Throws IoError
// for a path that holds a NUL byte, which no file can have.
bool isExistingFile(const std::string& path);

}  // namespace folimor
