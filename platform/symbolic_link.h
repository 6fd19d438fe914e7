#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace folimor {

// The text a symbolic link holds, whatever its length; nothing (errno set) when `path` is no
// link or cannot be read.
std::optional<std::string> SymbolicLinkText(const std::string& path);

// The path that `path` finally names once every symbolic link on it is followed: `path` itself
// when it is no link, and where a dangling link points.  Nothing (errno set) for a link that
// cannot be read or a chain of links too long to follow, and (EACCES) for a link that someone
// else planted in a sticky folder open to everyone, which is not followed.  `finalStatus`, when
// given, receives the status of the file the final path names, or nothing (errno set) when
// there is none.
std::optional<std::string> FinalLinkTarget(const std::string& path,
                                           std::optional<struct stat>* finalStatus = nullptr);

}  // namespace folimor
