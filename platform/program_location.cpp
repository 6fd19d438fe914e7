#include <cerrno>

#include "platform/file_io.h"
#include "platform/symbolic_link.h"

namespace folimor {

std::string programPath() {
  std::optional<std::string> path = symbolicLinkText("/proc/self/exe");
  if (!path) throw IoError::fromErrno(errno);
  return *path;
}

}  // namespace folimor
