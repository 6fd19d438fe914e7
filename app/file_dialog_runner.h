#pragma once

#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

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

// One use of a file dialog: a new dialog named `name` over `parent`, set up by `setUp`, shown by
// `runner`, and destroyed before the choice is handed back.  A dialog kept for the next use
// keeps its name completion's popup too, which then swallows the first click on the window.
std::optional<std::string> ChooseWithNewDialog(FileDialogRunner& runner, QWidget* parent,
                                               const char* name,
                                               const std::function<void(QFileDialog&)>& setUp);

}  // namespace folimor
