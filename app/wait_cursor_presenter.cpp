#include "app/wait_cursor_presenter.h"

#include <QApplication>

namespace folimor {

namespace {

// Takes the wait cursor away for the lifetime of a box and puts it back afterwards.
class NormalCursorWhileOpen {
 public:
  explicit NormalCursorWhileOpen(bool waiting) : waiting_(waiting) {
    if (waiting_) QApplication::restoreOverrideCursor();
  }
  ~NormalCursorWhileOpen() {
    if (waiting_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  NormalCursorWhileOpen(const NormalCursorWhileOpen&) = delete;
  NormalCursorWhileOpen& operator=(const NormalCursorWhileOpen&) = delete;

 private:
  bool waiting_;
};

}  // namespace

int WaitCursorPresenter::ShowMessageBox(const std::string& text, MessageKind kind, int buttons) {
  NormalCursorWhileOpen normalCursor(waiting_);
  return presenter_.ShowMessageBox(text, kind, buttons);
}

void WaitCursorPresenter::ShowErrorReport(const ErrorReport& report) {
  NormalCursorWhileOpen normalCursor(waiting_);
  presenter_.ShowErrorReport(report);
}

WaitCursorPresenter::Run::Run(WaitCursorPresenter& presenter) : presenter_(presenter) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  presenter_.waiting_ = true;
}

WaitCursorPresenter::Run::~Run() {
  presenter_.waiting_ = false;
  QApplication::restoreOverrideCursor();
}

}  // namespace folimor
