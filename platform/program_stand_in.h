#pragma once

#include <string>

namespace folimor {

// The file that a system-wide installation puts in the program's folder, so that every user,
// root too, keeps preferences and settings files in a folder of their own.
inline constexpr const char* kPerUserMarkerName = "per-user-data";

// The path that stands for the program where its preferences, its starter settings files and the
// current folder at start-up are concerned.  That is `programPath` itself, unless the program's
// folder is shared: it holds the marker file, or the user may not write it.  Then it is the
// program's name in ConfigFolderPath(), so that the preferences are ~/.config/folimor/folimor.ini
// and ~/.config/folimor is made current.  A program folder that is not there, and a user without
// a home folder, keep `programPath`.
std::string StandInProgramPath(const std::string& programPath);

}  // namespace folimor
