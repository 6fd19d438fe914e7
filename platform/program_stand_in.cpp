/*
 * Chooses between the given program path and one in the user's config folder, falling back to the
 * given path wherever no other can be formed.
 */
#include "platform/program_stand_in.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/user_folders.h"

namespace folimor {

namespace {

bool IsShared(const std::string& folder) {
  struct stat status;
  if (lstat((folder + kPerUserMarkerName).c_str(), &status) == 0) return true;
  // Only a refusal counts as shared; a missing folder fails with ENOENT and does not.
  return access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

}  // namespace

std::string StandInProgramPath(const std::string& programPath) {
  const std::size_t slash = programPath.rfind('/');
  if (slash == std::string::npos) return programPath;
  if (!IsShared(programPath.substr(0, slash + 1))) return programPath;
  const std::optional<std::string> folder = ConfigFolderPath();
  if (!folder) return programPath;
  return *folder + programPath.substr(slash + 1);
}

}  // namespace folimor
