#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace folimor {

// A new file of this process's own, made beside the file it is to replace.
struct TemporaryFile {
  int fd;
  std::string path;
};

// Creates ".<name>.<process id>-<random>.tmp" in `folder` (empty for the current folder, else
// ending with "/"), the name shortened where the whole would be too long.  The mode is 0666 less
// the umask.  Nothing, with errno set, when the folder refuses.
std::optional<TemporaryFile> CreateTemporaryFile(const std::string& folder,
                                                 const std::string& name);

// The temporary files in `folder` whose process is no longer running (a killed run's), as their
// full paths, by the name of the file that each was made to replace.
std::unordered_map<std::string, std::vector<std::string>> LeftoverTemporaryFiles(
    const std::string& folder);

}  // namespace folimor
