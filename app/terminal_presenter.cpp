#include "app/terminal_presenter.h"

#include "app/error_report.h"

namespace folimor {

TerminalPresenter::TerminalPresenter(const CodePage& codePage, std::ostream& out, std::ostream& err)
    : codePage_(codePage), out_(out), err_(err) {}

int TerminalPresenter::ShowMessageBox(const std::string& text, MessageKind kind, int buttons) {
  return write(ContentOfMessageBox(text, kind, buttons));
}

void TerminalPresenter::ShowErrorReport(const std::string& message) {
  write(ContentOfErrorReport(message));
}

void TerminalPresenter::KeepInFront(bool) {}

int TerminalPresenter::write(const MessageBoxContent& content) {
  std::ostream& stream = content.kind == MessageKind::Information ? out_ : err_;
  const QString box = content.caption + u'\n' + content.text + u'\n';
  stream << codePage_.fromUtf8(box.toStdString()) << std::flush;
  return DefaultResult(content.buttons);
}

}  // namespace folimor
