#pragma once

#include <string>

namespace folimor {

// The running program's full path.  Throws IoError.
std::string ProgramPath();

}  // namespace folimor
