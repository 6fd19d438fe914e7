#pragma once

#include <stdexcept>
#include <string>

namespace folimor {

// Every failure of the tool travels as this exception up to the event that started the work,
// where the general error report shows what().  The message is UTF-8 text, ready to show;
// paths and other user data in it have already been converted from the code page.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace folimor
