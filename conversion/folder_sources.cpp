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

bool IsTextSourceName(std::string_view name) {
  return !name.starts_with('.') && EqualIgnoringAsciiCase(PathSyntax::extension(name), ".txt");
}

}  // namespace

std::vector<std::string> RegularFileNames(const std::string& folderPrefix,
                                          const std::function<bool(std::string_view)>& wanted) {
  DIR* directory = opendir(folderPrefix.c_str());
  if (directory == nullptr) throw IoError::fromErrno(errno);
  std::vector<std::string> names;
  while (const dirent* entry = readdir(directory)) {
    std::string name = entry->d_name;
    if (wanted(name) && IsRegularFile(folderPrefix + name, entry->d_type)) {
      names.push_back(std::move(name));
    }
  }
  closedir(directory);
  return names;
}

std::optional<std::vector<std::string>> FolderSources(const std::string& folder,
                                                      const PathSyntax& paths,
                                                      const Collator& collator) {
  if (!IsFolder(folder)) return std::nullopt;
  const std::string prefix = paths.endsWithSeparator(folder) ? folder : folder + paths.separator();
  std::vector<std::string> sources = RegularFileNames(prefix, IsTextSourceName);
  for (std::string& source : sources) source.insert(0, prefix);
  std::stable_sort(sources.begin(), sources.end(), [&collator](const auto& a, const auto& b) {
    return collator.compare(a, b) < 0;
  });
  return sources;
}

}  // namespace folimor
