#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

#include "app/file_dialog_runner.h"

namespace folimor::testing {

// Stands in for the user at the file dialogs: records how each dialog was set up when it came up,
// and answers from a queue (a chosen path, or anything done with the real dialog); once the
// queue is empty, every dialog is cancelled.
struct ScriptedFileDialogs : FileDialogRunner {
  struct Setup {
    QString dialog;  // the dialog's name
    QString title;
    QString defaultSuffix;
    QStringList nameFilters;
    QString selectedNameFilter;  // as the dialog shows it
    QString folder;
    QString fileName;  // the file name box
    QFileDialog::FileMode fileMode;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::Options options;
    bool resizable;
  };
  using Answer = std::function<std::optional<std::string>(QFileDialog&)>;

  std::optional<std::string> run(QFileDialog& dialog) override {
    shown.push_back(setupOf(dialog));
    if (answers.empty()) return std::nullopt;
    const Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer(dialog);
  }

  void choose(const std::string& path) {
    answers.push_back([path](QFileDialog&) { return std::optional<std::string>(path); });
  }

  static Setup setupOf(const QFileDialog& dialog) {
    const auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return {dialog.objectName(),
            dialog.windowTitle(),
            dialog.defaultSuffix(),
            dialog.nameFilters(),
            dialog.selectedNameFilter(),
            dialog.directory().absolutePath(),
            fileName ? fileName->text() : QStringLiteral("(no file name box)"),
            dialog.fileMode(),
            dialog.acceptMode(),
            dialog.options(),
            dialog.isSizeGripEnabled() && dialog.minimumSize() != dialog.maximumSize()};
  }

  // How each dialog was set up, in order.
  std::vector<Setup> shown;
  // Answers for the next dialogs, in order.
  std::deque<Answer> answers;
};

}  // namespace folimor::testing
