#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/collation.h"
#include "platform/path_syntax.h"

namespace folimor {

// The sources that a folder given as input stands for: the ".txt" files directly inside it
// (letter case ignored; subfolders and hidden files are not taken), as paths under `folder`, in
// the collator's order of those paths, the order of the end-of-run report.  Nothing when
// `folder` names no folder.  Throws IoError when the folder cannot be read.
std::optional<std::vector<std::string>> FolderSources(const std::string& folder,
                                                      const PathSyntax& paths,
                                                      const Collator& collator);

}  // namespace folimor
