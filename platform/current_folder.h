#pragma once

#include <string>

namespace folimor {

// Makes `folder` the current folder.  Throws IoError.
void ChangeCurrentFolder(const std::string& folder);

// The current folder as the system reports it (no trailing "/" except for the root).
std::string CurrentFolder();

// `path` whole: as it is when it begins with "/", else after the current folder.  Throws IoError.
std::string WholePath(const std::string& path);

}  // namespace folimor
