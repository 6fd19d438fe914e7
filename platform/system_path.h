#pragma once

#include <string>

namespace folimor {

// `path` as the system takes it.  The system reads a path only up to its first NUL byte, so a
// path that holds one would name another file: it throws IoError "不正なファイル名です" instead.
const char* SystemPath(const std::string& path);

}  // namespace folimor
