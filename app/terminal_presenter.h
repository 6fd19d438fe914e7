#pragma once

#include <ostream>
#include <string>

#include "app/message_box_content.h"
#include "app/message_presenter.h"
#include "platform/code_page.h"

namespace folimor {

// Shows every box on the terminal, for when no one can see a window: the caption on one line,
// then the text as the box would show it; information goes to `out`, everything else to `err`.
// Each box answers as Enter would.  The output is in the code page, so the terminal can read it.
// A box that cannot be written (standard output on a full disk) throws Error
// "ストリームへの書き込みエラー"; an error report that cannot be written is lost.
// The code page and the streams must outlive the presenter.
class TerminalPresenter : public MessagePresenter {
 public:
  TerminalPresenter(const CodePage& codePage, std::ostream& out, std::ostream& err);

  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override;
  void ShowErrorReport(const ErrorReport& report) override;
  // Nothing stands in front on a terminal.
  void KeepInFront(bool on) override;

 private:
  // True when the box reached the stream.
  bool write(const MessageBoxContent& content);

  const CodePage& codePage_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace folimor
