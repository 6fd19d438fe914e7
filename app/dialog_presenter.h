#pragma once

#include <string>

#include "app/message_box_dialog.h"
#include "app/message_presenter.h"

namespace folimor {

// Shows every box as a real modal dialog, on top of other programs' windows while asked to.
class DialogPresenter : public MessagePresenter {
 public:
  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override;
  void ShowErrorReport(const ErrorReport& report) override;
  void KeepInFront(bool on) override;

 private:
  int show(const MessageBoxContent& content);

  bool keepInFront_ = false;
};

}  // namespace folimor
