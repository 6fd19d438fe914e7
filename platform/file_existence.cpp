/*
 * Any stat failure, even a folder that may not be searched, answers false.
 */
#include "platform/file_existence.h"

#include <sys/stat.h>

#include "platform/system_path.h"

namespace folimor {

bool isExistingFile(const std::string& path) {
  struct stat status;
  return stat(SystemPath(path), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace folimor
