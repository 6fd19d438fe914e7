#include "app/terminal_presenter.h"

#include "app/error_report.h"
#include "platform/error.h"

namespace folimor {

TerminalPresenter::TerminalPresenter(const CodePage& codePage, std::ostream& out, std::ostream& err)
    : codePage_(codePage), out_(out), err_(err) {}

int TerminalPresenter::ShowMessageBox(const std::string& text, MessageKind kind, int buttons) {
  const MessageBoxContent content = ContentOfMessageBox(text, kind, buttons);
  // A box that nobody can read has not been shown: the work it belongs to ends with an error.
  if (!write(content)) throw Error("ストリームへの書き込みエラー");
  return DefaultResult(content.buttons);
}

void TerminalPresenter::ShowErrorReport(const ErrorReport& report) {
  // Nothing is left to tell a failure to; the error itself already ends batch work with 1.
  write(ContentOfErrorReport(report));
}

void TerminalPresenter::KeepInFront(bool) {}

bool TerminalPresenter::write(const MessageBoxContent& content) {
  std::ostream& stream = content.kind == MessageKind::Information ? out_ : err_;
  const QString box = content.caption + u'\n' + content.text + u'\n';
  stream << codePage_.fromUtf8(box.toStdString()) << std::flush;
  const bool written = stream.good();
  // The next box may find the terminal writable again.
  stream.clear();
  return written;
}

}  // namespace folimor
