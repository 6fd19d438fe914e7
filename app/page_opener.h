#pragma once

#include <string>

namespace folimor {

// Opens a created page in the program the desktop associates with it (the web browser).
class PageOpener {
 public:
  virtual ~PageOpener() = default;
  // `pagePath` is code-page bytes.  The answer is not examined.
  virtual void openPage(const std::string& pagePath) = 0;
};

}  // namespace folimor
