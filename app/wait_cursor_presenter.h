#pragma once

#include <string>

#include "app/message_presenter.h"

namespace folimor {

// Passes every box on to the real presenter.  While a run works it shows the wait cursor, and
// gives the normal cursor back for as long as one of the run's boxes is open.
class WaitCursorPresenter : public MessagePresenter {
 public:
  explicit WaitCursorPresenter(MessagePresenter& presenter) : presenter_(presenter) {}

  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override;
  void ShowErrorReport(const ErrorReport& report) override;
  void KeepInFront(bool on) override { presenter_.KeepInFront(on); }

  // The wait cursor for the lifetime of one run.
  class Run {
   public:
    explicit Run(WaitCursorPresenter& presenter);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

   private:
    WaitCursorPresenter& presenter_;
  };

 private:
  MessagePresenter& presenter_;
  bool waiting_ = false;
};

}  // namespace folimor
