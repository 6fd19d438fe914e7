#pragma once

#include <optional>
#include <string>

#include "platform/path_syntax.h"

namespace folimor {

// Why a path that a run was given gave nothing to convert, as the start of the line (UTF-8) that
// names it: a folder without sources, a path that names nothing, or a file that is not ".txt".
// Nothing for a ".txt" file: the run has told why already (the template is missing).
std::optional<std::string> PassedOverReason(const std::string& path, bool folder,
                                            const PathSyntax& paths);

}  // namespace folimor
