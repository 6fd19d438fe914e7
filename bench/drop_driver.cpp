// Builds the main window on the offscreen platform, as the program does, and drops every .txt
// file of a folder on it in one drop.  Prints the seconds the drop took as its last line.
// Run: drop_driver PROGRAM_PATH FOLDER   (the window reads PROGRAM_PATH.ini and its settings)
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include "app/desktop_page_opener.h"
#include "app/file_dialog_runner.h"
#include "app/headless.h"
#include "app/program_services.h"
#include "app/tfm_main.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace {

QList<QUrl> TextFileUrls(const QString& folder) {
  QList<QUrl> urls;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name))
    urls.append(QUrl::fromLocalFile(dir.absoluteFilePath(name)));
  return urls;
}

// Hands the drop to the window as the system does: a drag entering, then the drop.  True when
// the window took it.
bool DropOnWindow(QWidget& window, const QMimeData& files) {
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.windowHandle(), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.windowHandle(), &drop);
  return drop.isAccepted();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: drop_driver PROGRAM_PATH FOLDER\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);

  const folimor::CodePage codePage = folimor::CodePage::fromEnvironment();
  const std::unique_ptr<folimor::Collator> collator = folimor::Collator::fromEnvironment(codePage);
  const std::unique_ptr<folimor::MessagePresenter> presenter =
      folimor::MakeMessagePresenter(codePage);
  folimor::DesktopPageOpener opener;
  folimor::ModalFileDialogRunner fileDialogs;
  const folimor::ProgramServices services{codePage, *collator, *presenter, opener, fileDialogs};
  folimor::TfmMain window(services, argv[1]);

  QMimeData files;
  files.setUrls(TextFileUrls(QString::fromLocal8Bit(argv[2])));
  const auto start = std::chrono::steady_clock::now();
  const bool taken = DropOnWindow(window, files);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!taken) {
    std::cerr << "drop_driver: the window did not take the drop\n";
    return 1;
  }
  std::cout << took.count() << std::endl;
  return 0;
}
