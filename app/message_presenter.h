#pragma once

#include <string>

#include "conversion/message_boxes.h"

namespace folimor {

// What the general error report tells: the error's message, and for an error while a run
// converted one source, that source's path as the user named it (UTF-8), else "".
struct ErrorReport {
  std::string message;
  std::string source;
};

// Everything the program shows in boxes: the message boxes, the general error report, and
// whether boxes stand in front of other programs' windows (the end-of-run report does).
// Texts are UTF-8.
class MessagePresenter : public MessageBoxes {
 public:
  // The general error report: caption the application title, stop icon, OK; a "." is added
  // to a message whose last character sorts after "." in byte order, and a second line names
  // the source, if any.
  virtual void ShowErrorReport(const ErrorReport& report) = 0;
  // While on, boxes stay on top of other programs' windows.
  virtual void KeepInFront(bool on) = 0;
};

}  // namespace folimor
