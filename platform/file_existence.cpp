#include <sys/stat.h>

#include "platform/file_io.h"

namespace folimor {

bool isExistingFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace folimor
