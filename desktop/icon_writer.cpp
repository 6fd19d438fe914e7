// Writes the program's icon, drawn from the window's picture, into a hicolor icon theme folder:
// FOLDER/NxN/apps/folimor.png for each size N given.
// Usage: folimor_icon_writer FOLDER SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <iostream>

#include "app/headless.h"
#include "app/window_picture.h"

namespace {

// The pages and the arrow lie above this row of the picture, the program's name below it.
constexpr int kNameBandTop = 132;
// Below this size the name's letters are a few pixels high, only noise, so it is left out.
constexpr int kSmallestSizeWithName = 48;

// The picture on a transparent square: scaled down to fit, or at its own size, centred, where the
// square is larger, so that its pixels stay sharp.
QImage IconOfSize(const QImage& picture, int size) {
  const QImage source =
      size < kSmallestSizeWithName ? picture.copy(0, 0, picture.width(), kNameBandTop) : picture;
  const QImage fitted =
      source.width() <= size && source.height() <= size
          ? source
          : source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
  return icon;
}

}  // namespace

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
  const QImage picture = folimor::WindowPicture();
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = folder.filePath(sizeFolder + QStringLiteral("/folimor.png"));
    if (size <= 0 || !folder.mkpath(sizeFolder) || !IconOfSize(picture, size).save(file)) {
      std::cerr << "folimor_icon_writer: cannot write the " << argv[i] << " px icon\n";
      return 1;
    }
  }
  return 0;
}
