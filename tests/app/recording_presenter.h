#pragma once

#include <exception>
#include <string>
#include <vector>

#include "app/error_report.h"
#include "app/message_presenter.h"
#include "tests/app/recording_message_boxes.h"

namespace folimor::testing {

// Stands in for the real boxes and error reports: records the boxes and answers them as
// RecordingMessageBoxes does, and records the error reports and keep-in-front switches too.
// With `boxFailure` set, every box throws it once recorded.
struct RecordingPresenter : RecordingMessageBoxesFor<MessagePresenter> {
  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override {
    events.push_back("box: " + text);
    const int answer = RecordingMessageBoxesFor::ShowMessageBox(text, kind, buttons);
    if (boxFailure) std::rethrow_exception(boxFailure);
    return answer;
  }

  // Records the message, and on a line of its own the report's detail, if any.
  void ShowErrorReport(const ErrorReport& report) override {
    const std::string recorded =
        report.detail.empty() ? report.message : report.message + "\n" + report.detail;
    errorReports.push_back(recorded);
    events.push_back("error: " + recorded);
  }

  void KeepInFront(bool on) override { events.push_back(on ? "front on" : "front off"); }

  std::exception_ptr boxFailure;
  std::vector<std::string> errorReports;
  // Boxes, error reports and the keep-in-front switches as they happened.
  std::vector<std::string> events;
};

}  // namespace folimor::testing
