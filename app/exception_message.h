#pragma once

#include <string>

namespace folimor {

// The message that the general error report shows for the exception being handled (call it only
// inside a catch block).  The tool's own errors carry their message; running out of memory and
// any other failure get a message of the tool's, never a library's English text.
std::string MessageOfCurrentException();

}  // namespace folimor
