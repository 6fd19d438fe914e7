#include "app/error_report.h"

#include <string_view>

#include "app/application_title.h"
#include "app/message_presenter.h"
#include "platform/code_page.h"

namespace folimor {

std::string ErrorReportText(const std::string& message) {
  if (message.empty()) return message;
  static const CodePage kUtf8("UTF-8");
  const std::string_view lastCharacter =
      std::string_view(message).substr(kUtf8.lastCharacterStart(message));
  // string_view compares bytes as unsigned values, so every byte of a multi-byte character
  // sorts after ".".
  return lastCharacter > "." ? message + "." : message;
}

std::string SourceLineOfErrorReport(const std::string& source) { return "変換中のﾌｧｲﾙ: " + source; }

std::string ErrorReportText(const ErrorReport& report) {
  std::string text = ErrorReportText(report.message);
  if (!report.detail.empty()) text += "\r\n" + report.detail;
  return text;
}

MessageBoxContent ContentOfErrorReport(const ErrorReport& report) {
  return {QString::fromUtf8(kApplicationTitle), MessageKind::Error,
          TextWithLineBreaks(ErrorReportText(report)), mbOK};
}

}  // namespace folimor
