// Writes the program's icon, drawn from the window's picture, into a hicolor icon theme folder:
// FOLDER/NxN/apps/folimor.png for each size N given.
// Usage: folimor_icon_writer FOLDER SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <iostream>

#include "app/headless.h"
#include "app/program_icon.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "usage: folimor_icon_writer FOLDER SIZE...\n";
    return 2;
  }
  // The picture's name is drawn with the system's fonts, which need the application object; no
  // display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  folimor::KeepQtNoticesOffTheTerminal();
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = folder.filePath(sizeFolder + QStringLiteral("/folimor.png"));
    if (size <= 0 || !folder.mkpath(sizeFolder) || !folimor::ProgramIconImage(size).save(file)) {
      std::cerr << "folimor_icon_writer: cannot write the " << argv[i] << " px icon\n";
      return 1;
    }
  }
  return 0;
}
