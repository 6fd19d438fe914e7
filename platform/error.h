#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace folimor {

// Every failure of the tool travels as this exception up to the event that started the work,
// where the general error report shows what().  The message is UTF-8 text, ready to show;
// paths and other user data in it have already been converted from the code page.  `detail`,
// when given, is a second line that says what the failure concerns, where the work that failed
// knows better than its caller.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::string detail = {})
      : std::runtime_error(message), detail_(std::move(detail)) {}

  const std::string& detail() const { return detail_; }

 private:
  std::string detail_;
};

}  // namespace folimor
