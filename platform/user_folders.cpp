/*
 * Places the program's state and settings folders by the XDG variables, falling back to the home
 * folder. Both lookups share ProgramFolderOf and create nothing; MadeStateFolder adds the making
 * of the folders.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace folimor {

namespace {

std::optional<std::string> HomeFolder() {
  // An empty or relative HOME is passed over for the password database's entry, which must be
  // absolute too.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  const passwd* user = getpwuid(geteuid());
  if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir != '/') return std::nullopt;
  return user->pw_dir;
}

// "folimor/" in the folder that `variable` names, or in `underHome` below the home folder.
std::optional<std::string> ProgramFolderOf(const char* variable, const char* underHome) {
  if (const char* folder = std::getenv(variable); folder != nullptr && *folder == '/') {
    return std::string(folder) + "/folimor/";
  }
  if (const std::optional<std::string> home = HomeFolder()) {
    return *home + "/" + underHome + "/folimor/";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StateFolderPath() {
  return ProgramFolderOf("XDG_STATE_HOME", ".local/state");
}

std::optional<std::string> ConfigFolderPath() {
  return ProgramFolderOf("XDG_CONFIG_HOME", ".config");
}

bool MadeUserFolder(const std::string& folder) {
  // Each slash after the root's ends one folder to make, so /a/b/ makes /a and then /a/b. Folders
  // that already exist keep their mode.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat status;
  if (stat(folder.c_str(), &status) != 0) return false;
  if (S_ISDIR(status.st_mode)) return true;
  // The stat succeeded and so left no error of its own; errno is set here because callers are
  // promised one on failure.
  errno = ENOTDIR;
  return false;
}

std::optional<std::string> MadeStateFolder() {
  std::optional<std::string> folder = StateFolderPath();
  // A missing path and a failed making both come back as nothing.
  if (folder && !MadeUserFolder(*folder)) return std::nullopt;
  return folder;
}

}  // namespace folimor
