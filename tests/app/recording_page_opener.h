#pragma once

#include <string>
#include <vector>

#include "app/page_opener.h"

namespace folimor::testing {

// Records the pages it is asked to open instead of opening them.
class RecordingPageOpener : public PageOpener {
 public:
  void openPage(const std::string& pagePath) override { opened_.push_back(pagePath); }
  std::vector<std::string> opened_;
};

}  // namespace folimor::testing
