#pragma once

#include <string>

#include "app/message_box_dialog.h"

namespace folimor {

// The text of the general error report: `message` (UTF-8) with a "." added when it is not empty
// and its last character sorts after "." in byte order.  A message that ends in "." or ")"
// stays as it is; one that ends in a letter, a digit or a Japanese character gets the ".".
std::string ErrorReportText(const std::string& message);

// The general error report as a box: caption the application title, stop icon, OK.
MessageBoxContent ContentOfErrorReport(const std::string& message);

}  // namespace folimor
