#include "app/desktop_identity.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QFileDialog>
#include <QImage>

#include "app/error_report.h"
#include "app/message_box_dialog.h"
#include "app/program_icon.h"
#include "app/run_progress_box.h"

namespace folimor {
namespace {

QImage IconShown(const QWidget& widget, int size) {
  return widget.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Title bars and task lists show Folimor's icon for every box and dialog, not a generic one.
TEST(DesktopIdentityTest, EveryBoxAndDialogShowsTheProgramsIcon) {
  PresentToTheDesktop();
  EXPECT_EQ(QApplication::desktopFileName(), "folimor");

  MessageBoxDialog box(
      ContentOfMessageBox("以下 1 個のﾌｧｲﾙを作成しました。", MessageKind::Information, mbOK));
  MessageBoxDialog errorReport(ContentOfErrorReport({"ディスクがいっぱいです", {}}));
  RunProgressBox progress(nullptr, std::chrono::steady_clock::now);
  QFileDialog picker;
  for (const QWidget* dialog :
       std::initializer_list<const QWidget*>{&box, &errorReport, &progress, &picker}) {
    SCOPED_TRACE(dialog->metaObject()->className());
    for (const int size : {16, 32, 48}) {
      EXPECT_EQ(IconShown(*dialog, size),
                ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32));
    }
  }
}

}  // namespace
}  // namespace folimor
