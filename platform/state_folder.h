#pragma once

#include <optional>
#include <string>

namespace folimor {

// The folder in which the program keeps what must outlive one run of it (its lock, the old
// bytes of a file being rewritten in place): $XDG_STATE_HOME/folimor, or ~/.local/state/folimor
// where that variable is unset or not an absolute path.  Ends with "/".  Nothing when there is
// no home folder to go by.  The folder need not exist.
std::optional<std::string> StateFolderPath();

// StateFolderPath(), made with the folders above it, for this user alone (mode 0700), when
// missing.  Nothing where it cannot be made.
std::optional<std::string> MadeStateFolder();

}  // namespace folimor
