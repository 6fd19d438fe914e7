#pragma once

#include <string>

namespace folimor {

enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// Button set bits and result codes of ShowMessageBox.
enum MessageButtons : int { mbYes = 1, mbNo = 2, mbOK = 4 };
enum MessageResult : int { mrOk = 1, mrClosed = 2, mrYes = 6, mrNo = 7 };

// The tool's modal message box: text (UTF-8), kind and buttons in, the chosen button's code out.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) = 0;
};

}  // namespace folimor
