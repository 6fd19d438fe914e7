#pragma once

#include <string>
#include <vector>

#include "conversion/conversion_notices.h"

namespace folimor::testing {

// Records what conversions tell: how often the template was missing, and the warnings in order.
struct RecordingNotices : ConversionNotices {
  void templateMissing() override { ++templateMissingCount; }
  void runWarning(const std::string& line) override { warnings.push_back(line); }

  int templateMissingCount = 0;
  std::vector<std::string> warnings;
};

}  // namespace folimor::testing
