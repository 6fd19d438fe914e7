#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/file_replacement.h"

namespace folimor {

// The file that a replacement puts new contents into, once symbolic links are followed.
struct ReplacementTarget {
  std::string path;                // the final target
  std::string folder;              // its folder part, empty or ending with "/"
  std::string name;                // its name in that folder
  std::optional<struct stat> old;  // the file as it is, when there is one
};

// Finds the target of `path` and checks that it may be replaced: it is no folder, no device or
// pipe, and an existing file is writable to this user.  A failure is WriteFailure::Create.
WriteResult ResolveReplacementTarget(const std::string& path, ReplacementTarget& target);

// Gives the new file the owner (where the system lets it) and permission bits of the old one.
void TakeOverOwnerAndMode(int fd, const struct stat& old);

}  // namespace folimor
