#pragma once

namespace folimor {

// The program's name and version, as the window, the boxes and --version show it.
inline constexpr const char* kApplicationTitle = "Folimor ver1.1";

}  // namespace folimor
