/*
 * Gets the program's path from the /proc/self/exe link, and throws when that gives no text.
 */
#include "platform/program_location.h"

#include <cerrno>

#include "platform/io_error.h"
#include "platform/symbolic_link.h"

namespace folimor {

std::string ProgramPath() {
  std::optional<std::string> path = SymbolicLinkText("/proc/self/exe");
  if (!path) throw IoError::fromErrno(errno);
  return *path;
}

}  // namespace folimor
