#pragma once

#include <string>

#include "platform/directory_lookup.h"
#include "platform/path_syntax.h"

namespace folimor {

// Replaces each component below the root by the name its directory entry is stored under;
// components that cannot be looked up, and everything under them, stay as written.  Never fails.
std::string ExpandLongPathName(const std::string& path, const PathSyntax& syntax,
                               DirectoryLookup& lookup);

}  // namespace folimor
