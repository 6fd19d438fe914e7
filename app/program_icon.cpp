#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>

#include "app/window_picture.h"

namespace folimor {

namespace {

// The pages and the arrow lie above this row of the picture, the program's name below it.
constexpr int kNameBandTop = 132;
// Below this size the name's letters are a few pixels high, only noise, so it is left out.
constexpr int kSmallestSizeWithName = 48;

}  // namespace

QImage ProgramIconImage(int size) {
  const QImage picture = WindowPicture();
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

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace folimor
