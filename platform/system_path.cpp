/*
 * Lends the path's own buffer, which lasts only while `path` lives unchanged.
 */
#include "platform/system_path.h"

#include <cerrno>

#include "platform/io_error.h"

namespace folimor {

const char* SystemPath(const std::string& path) {
  if (path.find('\0') != std::string::npos) throw IoError::fromErrno(EINVAL);
  return path.c_str();
}

}  // namespace folimor
