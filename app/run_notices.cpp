#include "app/run_notices.h"

namespace folimor {

RunNotices::RunNotices(MessageBoxes& boxes, RunProgress& progress, std::ostream* warningLines,
                       const CodePage& codePage)
    : boxes_(boxes), progress_(progress), warningLines_(warningLines), codePage_(codePage) {}

void RunNotices::templateMissing() {
  templateWasMissing_ = true;
  progress_.stepAside();
  boxes_.ShowMessageBox("雛形ﾌｧｲﾙを指定して下さい。", MessageKind::Warning, mbOK);
}

void RunNotices::runWarning(const std::string& line) {
  if (!given_.insert(line).second) return;
  if (warningLines_ == nullptr) {
    kept_.push_back(line);
    return;
  }
  progress_.stepAside();
  *warningLines_ << codePage_.fromUtf8(line) << std::endl;
}

}  // namespace folimor
