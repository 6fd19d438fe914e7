#pragma once

#include <string>

#include "app/message_box_content.h"
#include "app/message_presenter.h"

namespace folimor {

// The text of the general error report: `message` (UTF-8) with a "." added when it is not empty
// and its last character sorts after "." in byte order.  A message that ends in "." or ")"
// stays as it is; one that ends in a letter, a digit or a Japanese character gets the ".".
std::string ErrorReportText(const std::string& message);

// The report's line that names the source an error happened in (UTF-8).
std::string SourceLineOfErrorReport(const std::string& source);

// The general error report's whole text: ErrorReportText of the message, then the detail, if
// any, on a second line.
std::string ErrorReportText(const ErrorReport& report);

// The general error report as a box: caption the application title, stop icon, OK.
MessageBoxContent ContentOfErrorReport(const ErrorReport& report);

}  // namespace folimor
