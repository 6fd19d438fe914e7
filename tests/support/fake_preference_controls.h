#pragma once

#include <string>

#include "settings/preferences.h"

namespace folimor::testing {

// The window's two check boxes and the settings-file field, without a window.  Both boxes start
// unticked and the field with "(unset)", a name no read gives, so a test sees what a read set.
class FakePreferenceControls : public PreferenceControls {
 public:
  bool reportTicked() const override { return report_; }
  void setReportTicked(bool ticked) override { report_ = ticked; }
  bool browserTicked() const override { return browser_; }
  void setBrowserTicked(bool ticked) override { browser_ = ticked; }
  std::string wqzFileName() const override { return wqzFileName_; }
  void setWqzFileName(const std::string& path) override { wqzFileName_ = path; }

 private:
  bool report_ = false;
  bool browser_ = false;
  std::string wqzFileName_ = "(unset)";
};

}  // namespace folimor::testing
