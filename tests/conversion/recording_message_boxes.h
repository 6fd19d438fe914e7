#pragma once

#include <string>
#include <vector>

#include "conversion/message_boxes.h"

namespace folimor::testing {

// Message boxes that record what they were asked to show and answer OK.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageKind kind;
    int buttons;
  };
  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override {
    shown.push_back({text, kind, buttons});
    return mrOk;
  }

  std::vector<Shown> shown;
};

}  // namespace folimor::testing
