#include "platform/current_folder.h"

#include <unistd.h>

#include <cerrno>

#include "platform/io_error.h"
#include "platform/system_path.h"

namespace folimor {

void ChangeCurrentFolder(const std::string& folder) {
  if (chdir(SystemPath(folder)) != 0) throw IoError::fromErrno(errno);
}

std::string CurrentFolder() {
  std::string folder(256, '\0');
  while (getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) throw IoError::fromErrno(errno);
    folder.resize(folder.size() * 2);
  }
  folder.resize(folder.find('\0'));
  return folder;
}

std::string WholePath(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::string whole = CurrentFolder();
  if (!whole.ends_with('/')) whole += '/';
  return whole + path;
}

}  // namespace folimor
