#pragma once

#include <string>
#include <vector>

#include "app/page_opener.h"

namespace folimor::testing {

// Records the pages it is asked to open instead of opening them.
struct RecordingPageOpener : PageOpener {
  void openPage(const std::string& pagePath) override { opened.push_back(pagePath); }
  std::vector<std::string> opened;
};

}  // namespace folimor::testing
