#include "conversion/folder_sources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/ascii_text.h"
#include "platform/io_error.h"

namespace folimor {

namespace {

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::string& path, unsigned char type) {
  if (type == DT_REG) return true;
  if (type != DT_LNK && type != DT_UNKNOWN) return false;
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsTextSourceName(const std::string& name) {
  return !name.starts_with('.') && EqualIgnoringAsciiCase(PathSyntax::extension(name), ".txt");
}

}  // namespace

std::optional<std::vector<std::string>> FolderSources(const std::string& folder,
                                                      const PathSyntax& paths,
                                                      const Collator& collator) {
  if (!IsFolder(folder)) return std::nullopt;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) throw IoError::fromErrno(errno);
  const std::string prefix = paths.endsWithSeparator(folder) ? folder : folder + paths.separator();
  std::vector<std::string> sources;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (!IsTextSourceName(name)) continue;
    std::string path = prefix + name;
    if (IsRegularFile(path, entry->d_type)) sources.push_back(std::move(path));
  }
  closedir(directory);
  std::stable_sort(sources.begin(), sources.end(), [&collator](const auto& a, const auto& b) {
    return collator.compare(a, b) < 0;
  });
  return sources;
}

}  // namespace folimor
