#include "app/file_dialog_runner.h"

#include <QFile>
#include <QFileDialog>

namespace folimor {

std::optional<std::string> ModalFileDialogRunner::run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen.front()).toStdString();
}

std::optional<std::string> ChooseWithNewDialog(FileDialogRunner& runner, QWidget* parent,
                                               const char* name,
                                               const std::function<void(QFileDialog&)>& setUp) {
  QFileDialog dialog(parent);
  dialog.setObjectName(QString::fromLatin1(name));
  setUp(dialog);
  return runner.run(dialog);
}

}  // namespace folimor
