#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/message_boxes.h"

namespace folimor {

// Everything one box shows; the dialog and the terminal form present the same content.
struct MessageBoxContent {
  QString caption;
  MessageKind kind;  // chooses the icon
  QString text;      // line breaks as "\n"
  int buttons;       // mbYes | mbNo | mbOK
};

// The content of a ShowMessageBox call: the kind's caption ("警告", "エラー", "情報", "確認"),
// the text with its line breaks made "\n", and the buttons (OK alone when none is asked for).
MessageBoxContent ContentOfMessageBox(const std::string& text, MessageKind kind, int buttons);

// `utf8` with each CR LF, CR and LF made one "\n".
QString TextWithLineBreaks(std::string_view utf8);

// The result code of the button Enter chooses: OK if present, else Yes, else No.
int DefaultResult(int buttons);

}  // namespace folimor
