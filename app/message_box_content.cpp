#include "app/message_box_content.h"

namespace folimor {

namespace {

constexpr int kAllButtons = mbYes | mbNo | mbOK;

QString CaptionOfKind(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QStringLiteral("警告");
    case MessageKind::Error:
      return QStringLiteral("エラー");
    case MessageKind::Information:
      return QStringLiteral("情報");
    case MessageKind::Confirmation:
      return QStringLiteral("確認");
  }
  return QString();
}

}  // namespace

QString TextWithLineBreaks(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

MessageBoxContent ContentOfMessageBox(const std::string& text, MessageKind kind, int buttons) {
  const int shown = buttons & kAllButtons;
  return {CaptionOfKind(kind), kind, TextWithLineBreaks(text), shown != 0 ? shown : int{mbOK}};
}

int DefaultResult(int buttons) {
  if (buttons & mbOK) return mrOk;
  if (buttons & mbYes) return mrYes;
  return mrNo;
}

}  // namespace folimor
