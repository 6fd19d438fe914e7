#include "app/desktop_identity.h"

#include <QApplication>

#include "app/program_icon.h"

namespace folimor {

void PresentToTheDesktop() {
  QApplication::setApplicationName(QStringLiteral("folimor"));
  QApplication::setDesktopFileName(QStringLiteral("folimor"));
  QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace folimor
