#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collation.h"
#include "platform/path_syntax.h"

namespace folimor {

// The names of the regular files directly inside the folder `folderPrefix` (a folder's path ending
// in a separator) that `wanted` takes, in the order the folder lists them.  Throws IoError when the
// folder cannot be read.
std::vector<std::string> RegularFileNames(const std::string& folderPrefix,
                                          const std::function<bool(std::string_view)>& wanted);

// The sources that a folder given as input stands for: the ".txt" files directly inside it
// (letter case ignored; subfolders and hidden files are not taken), as paths under `folder`, in
// the collator's order of those paths, the order of the end-of-run report.  Nothing when
// `folder` names no folder.  Throws IoError when the folder cannot be read.
std::optional<std::vector<std::string>> FolderSources(const std::string& folder,
                                                      const PathSyntax& paths,
                                                      const Collator& collator);

}  // namespace folimor
