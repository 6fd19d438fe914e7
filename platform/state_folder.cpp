/*
 * Finds the folder for this user's state from the environment or the password database, and makes
 * it on request. The lookup alone creates nothing; MadeStateFolder starts from the same lookup, so
 * both give the same path.
 */
#include "platform/state_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace folimor {

namespace {

std::optional<std::string> HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  const passwd* user = getpwuid(geteuid());
  if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir != '/') return std::nullopt;
  return user->pw_dir;
}

// Makes `folder` and every missing folder above it, each for this user alone.
bool MadeFolder(const std::string& folder) {
  // The search starts at 1 to pass over the root slash, and parents are made first: /a/b/ gives
  // /a, then /a/b. A last part with no slash after it would not be made.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // mkdir also reports EEXIST for a plain file of that name, so only this check shows that a
  // folder is there.
  struct stat status;
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::optional<std::string> StateFolderPath() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
    return std::string(state) + "/folimor/";
  }
  if (const std::optional<std::string> home = HomeFolder()) return *home + "/.local/state/folimor/";
  return std::nullopt;
}

std::optional<std::string> MadeStateFolder() {
  std::optional<std::string> folder = StateFolderPath();
  if (folder && !MadeFolder(*folder)) return std::nullopt;
  return folder;
}

}  // namespace folimor
