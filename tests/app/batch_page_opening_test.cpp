#include <gtest/gtest.h>

#include <QUrl>

#include "app/batch_work.h"
#include "app/desktop_page_opener.h"
#include "tests/app/recording_presenter.h"
#include "tests/app/recording_url_handler.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::RecordingPresenter;
using testing::RecordingUrlHandler;

// A batch run takes relative arguments from the program's folder; the desktop, which does not
// share that current folder, is handed the page's whole path.
TEST(BatchPageOpeningTest, RelativeArgumentOpensItsPageByItsWholePath) {
  const testing::TempFolder programFolder;
  programFolder.write("folimor.ini", "[Option]\r\nFinishAndBrowser=1\r\n");
  testing::WriteSettingsInUse(programFolder);
  programFolder.write("book/ch01.txt", "First page\r\n");
  const CodePage codePage{"UTF-8"};
  const Collator collator{codePage, "C"};
  RecordingPresenter presenter;
  DesktopPageOpener opener;
  RecordingUrlHandler desktop("file");
  NoRunProgress progress;
  const testing::ScopedCurrentFolder restoredAfterwards;

  EXPECT_EQ(RunBatchWork(codePage, collator, presenter, opener, progress,
                         programFolder.file("folimor"), {"book/ch01.txt"}),
            RunSession::StartOutcome::BatchFinished);
  ASSERT_EQ(desktop.opened().size(), 1);
  EXPECT_EQ(desktop.opened().front(),
            QUrl::fromLocalFile(QString::fromStdString(programFolder.file("book/ch01.html"))));
}

}  // namespace
}  // namespace folimor
