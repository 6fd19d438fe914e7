#pragma once

#include <string>

#include "app/page_opener.h"

namespace folimor {

// Hands a page to the desktop, which opens it in the program associated with its type.
class DesktopPageOpener : public PageOpener {
 public:
  void openPage(const std::string& pagePath) override;
};

}  // namespace folimor
