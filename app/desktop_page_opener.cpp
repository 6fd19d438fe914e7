#include "app/desktop_page_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace folimor {

void DesktopPageOpener::openPage(const std::string& pagePath) {
  // A relative page lies under the current folder; the desktop is given the whole path, as it
  // does not share our current folder.
  const QString localPath =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(pagePath))).absoluteFilePath();
  QDesktopServices::openUrl(QUrl::fromLocalFile(localPath));
}

}  // namespace folimor
