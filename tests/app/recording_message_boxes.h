#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/message_boxes.h"

namespace folimor::testing {

// Stands in for the message boxes of `Interface` (an interface built on MessageBoxes):
// records every box asked for, in order, and answers each from a queue of answers, or as Enter
// would (OK where offered, else Yes) once the queue is empty.
template <typename Interface>
struct RecordingMessageBoxesFor : Interface {
  struct Box {
    std::string text;
    MessageKind kind;
    int buttons;
  };

  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override {
    boxes.push_back({text, kind, buttons});
    if (answers.empty()) return (buttons & mbOK) ? mrOk : mrYes;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // The boxes asked for, in order.
  std::vector<Box> boxes;
  // Answers for the next boxes, in order.
  std::deque<int> answers;
};

}  // namespace folimor::testing
