#include "app/dialog_presenter.h"

#include "app/error_report.h"

namespace folimor {

int DialogPresenter::ShowMessageBox(const std::string& text, MessageKind kind, int buttons) {
  return show(ContentOfMessageBox(text, kind, buttons));
}

void DialogPresenter::ShowErrorReport(const ErrorReport& report) {
  show(ContentOfErrorReport(report));
}

void DialogPresenter::KeepInFront(bool on) { keepInFront_ = on; }

int DialogPresenter::show(const MessageBoxContent& content) {
  MessageBoxDialog box(content);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, keepInFront_);
  return box.exec();
}

}  // namespace folimor
