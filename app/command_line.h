#pragma once

#include <string>
#include <vector>

namespace folimor {

// What the command line asks of the program before any start-up.  Only a lone "--help" (or
// "-h") or "--version" is an option; every other argument, in any position, is a file name.
enum class CommandLineRequest { Help, Version, Work };

CommandLineRequest RequestOf(const std::vector<std::string>& arguments);

// The answer to "--help": both ways of working, where the preferences and the starter settings
// file live (`filesFolder`, the program's or the one standing in for it) and the exit status.
// Both are empty when the system cannot tell where the program is.
std::string HelpText(const std::string& preferencesFile, const std::string& filesFolder);

// The one line printed when the program is started without a display and without files.
std::string UsageLine();

}  // namespace folimor
