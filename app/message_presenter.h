#pragma once

#include <string>

#include "conversion/message_boxes.h"

namespace folimor {

// Everything the program shows in boxes: the message boxes, the general error report, and
// whether boxes stand in front of other programs' windows (the end-of-run report does).
// Texts are UTF-8.
class MessagePresenter : public MessageBoxes {
 public:
  // The general error report: caption the application title, stop icon, OK; a "." is added
  // to a message whose last character sorts after "." in byte order.
  virtual void ShowErrorReport(const std::string& message) = 0;
  // While on, boxes stay on top of other programs' windows.
  virtual void KeepInFront(bool on) = 0;
};

inline constexpr const char* kApplicationTitle = "Folimor ver1.1";

}  // namespace folimor
