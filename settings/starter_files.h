#pragma once

#include <string>

#include "platform/code_page.h"

namespace folimor {

// The path that stands for the program (StandInProgramPath), with its folder ready for start-up.
// Where that is not the program's own folder, it is made, for this user alone, and the starter
// settings file and its template are copied there from the program's folder where no file of
// that name is there yet, so that one the user has changed, or removed and replaced, is never
// overwritten.  Throws IoError when the folder cannot be made or a starter file cannot be read,
// Error "%s に書き込めません" (the path shown through `codePage`) when a copy cannot be written.
std::string ReadiedStandInProgramPath(const std::string& programPath, const CodePage& codePage);

}  // namespace folimor
