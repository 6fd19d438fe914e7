#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/expected.h"

namespace folimor {

// The text a symbolic link holds, whatever its length; nothing (errno set) when `path` is no
// link or cannot be read.
std::optional<std::string> SymbolicLinkText(const std::string& path);

// Where a path leads once every symbolic link on it is followed.
struct LinkTarget {
  std::string path;
  // The status of the file `path` names, or nothing when there is none (for a dangling link, say),
  // with the errno of the lookup in `lookupErrno`.
  std::optional<struct stat> status;
  int lookupErrno = 0;
};

// The path that `path` finally names once every symbolic link on it is followed: `path` itself
// when it is no link, and where a dangling link points.  An error for a link that cannot be read
// or a chain of links too long to follow, and EACCES for a link that someone else planted in a
// sticky folder open to everyone, which is not followed.
Expected<LinkTarget> FinalLinkTarget(const std::string& path);

}  // namespace folimor
