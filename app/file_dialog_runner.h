#pragma once

#include <optional>
#include <string>

class QFileDialog;

namespace folimor {

// Shows a file dialog that the window has set up and gives back the user's choice.
class FileDialogRunner {
 public:
  virtual ~FileDialogRunner() = default;
  // The chosen path as code-page bytes; nothing when the dialog was cancelled.
  virtual std::optional<std::string> run(QFileDialog& dialog) = 0;
};

// Shows the dialog modally: while it is open, the program's other windows take no input.
class ModalFileDialogRunner : public FileDialogRunner {
 public:
  std::optional<std::string> run(QFileDialog& dialog) override;
};

}  // namespace folimor
