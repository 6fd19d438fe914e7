#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// A source line as the page receives it: unchanged, or with its Aozora-style readings as ruby
// when the option is on.
class InsertedLine {
 public:
  InsertedLine(bool aozoraRuby, const CodePage& codePage);

  // The line as it goes into the page; the view holds until the next call.
  std::string_view operator()(std::string_view line);

 private:
  bool aozoraRuby_;
  const CodePage& codePage_;
  std::string withRuby_;
};

}  // namespace folimor
