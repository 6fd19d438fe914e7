#pragma once

#include <string>

#include "app/message_boxes.h"

namespace folimor {

// What the general error report tells: the error's message, and a second line that says what
// it concerns (the source being converted, say), else "".  UTF-8.
struct ErrorReport {
  std::string message;
  std::string detail;
};

// Everything the program shows in boxes: the message boxes, the general error report, and
// whether boxes stand in front of other programs' windows (the end-of-run report does).
// Texts are UTF-8.
class MessagePresenter : public MessageBoxes {
 public:
  // The general error report: caption the application title, stop icon, OK; a "." is added
  // to a message whose last character sorts after "." in byte order, and the detail, if any,
  // follows on a second line.
  virtual void ShowErrorReport(const ErrorReport& report) = 0;
  // While on, boxes stay on top of other programs' windows.
  virtual void KeepInFront(bool on) = 0;
};

}  // namespace folimor
