#pragma once

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/message_boxes.h"
#include "app/run_progress.h"
#include "conversion/conversion_notices.h"
#include "platform/code_page.h"

namespace folimor {

// The notices of one run.  A missing template is shown at once in a warning box.  The run's
// warnings are written at once, one line each in the code page, on `warningLines` where it is
// given (headless work), else kept for the end of the run; a warning already given in this run is
// not repeated.  The progress steps aside before anything is shown.
class RunNotices : public ConversionNotices {
 public:
  RunNotices(MessageBoxes& boxes, RunProgress& progress, std::ostream* warningLines,
             const CodePage& codePage);

  void templateMissing() override;
  void runWarning(const std::string& line) override;

  bool templateWasMissing() const { return templateWasMissing_; }
  // The warnings kept for the end of the run, in order (UTF-8).
  const std::vector<std::string>& keptWarnings() const { return kept_; }

 private:
  MessageBoxes& boxes_;
  RunProgress& progress_;
  std::ostream* warningLines_;
  const CodePage& codePage_;
  std::unordered_set<std::string> given_;
  std::vector<std::string> kept_;
  bool templateWasMissing_ = false;
};

}  // namespace folimor
