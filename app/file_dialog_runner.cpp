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

}  // namespace folimor
