#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/message_presenter.h"

namespace folimor {

// Stands in for the real boxes: records everything shown, in order, and answers each box from a
// queue of answers, or as Enter would (OK if present, else Yes) once the queue is empty.
class RecordingPresenter : public MessagePresenter {
 public:
  struct Box {
    std::string text;
    MessageKind kind;
    int buttons;
  };

  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override {
    boxes.push_back({text, kind, buttons});
    events.push_back("box: " + text);
    if (!answers.empty()) {
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return (buttons & mbOK) ? mrOk : mrYes;
  }

  void ShowErrorReport(const std::string& message) override {
    errorReports.push_back(message);
    events.push_back("error: " + message);
  }

  void KeepInFront(bool on) override { events.push_back(on ? "front on" : "front off"); }

  std::vector<Box> boxes;
  std::vector<std::string> errorReports;
  // Boxes, error reports and the keep-in-front switches as they happened.
  std::vector<std::string> events;
  // Answers for the next boxes, in order.
  std::deque<int> answers;
};

}  // namespace folimor
