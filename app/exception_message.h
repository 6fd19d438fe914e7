#pragma once

#include <string>

namespace folimor {

// The message that the general error report shows for the exception being handled (call it only
// inside a catch block).  The tool's own errors carry their message; running out of memory and
// any other failure get a message of the tool's, never a library's English text.
std::string MessageOfCurrentException();

// The second line that the tool's own error being handled brings, saying what it concerns;
// empty for any other exception, and for an error that leaves that to its catcher.
std::string DetailOfCurrentException();

}  // namespace folimor
