#pragma once

#include <string>

namespace folimor {

// Makes `folder` the current folder.  Throws IoError.
void ChangeCurrentFolder(const std::string& folder);

// The current folder as the system reports it (no trailing "/" except for the root).
std::string CurrentFolder();

}  // namespace folimor
