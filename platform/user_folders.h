#pragma once

#include <optional>
#include <string>

namespace folimor {

// The user's folders where the program keeps its own things, after the XDG base-directory rule.
// Each ends with "/", is nothing when there is no home folder to go by, and need not exist.

// What must outlive one run of the program (its lock, the old bytes of a file being rewritten in
// place): $XDG_STATE_HOME/folimor, or ~/.local/state/folimor where that variable is unset or not
// an absolute path.
std::optional<std::string> StateFolderPath();

// The preferences and settings files of a user whose program folder is shared:
// $XDG_CONFIG_HOME/folimor, or ~/.config/folimor where that variable is unset or not an absolute
// path.
std::optional<std::string> ConfigFolderPath();

// Makes `folder` (ending with "/") and every missing folder above it, each for this user alone
// (mode 0700).  False, with errno set, where it cannot be made.
bool MadeUserFolder(const std::string& folder);

// StateFolderPath(), made with MadeUserFolder when missing.  Nothing where it cannot be made.
std::optional<std::string> MadeStateFolder();

}  // namespace folimor
