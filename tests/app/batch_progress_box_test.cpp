#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/batch_work.h"
#include "app/run_progress_box.h"
#include "tests/app/window_fixture.h"
#include "tests/support/run_report.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::RecordingPageOpener;
using testing::WatchingPresenter;

// Batch work with a display ("Open with" on a whole book) shows the drop's progress box, on its
// own, since there is no window, and its ｷｬﾝｾﾙ stops the run; the report then says so.
TEST(BatchProgressBoxTest, TheBoxComesUpAfterHalfASecondAndItsCancelStopsTheRun) {
  const testing::TempFolder programFolder;
  testing::WriteSettingsInUse(programFolder);
  std::vector<std::string> sources, pages;
  for (const std::string name : {"p1", "p2", "p3", "p4", "p5"}) {
    programFolder.write("book/" + name + ".txt", "Text of " + name + "\r\n");
    sources.push_back(programFolder.file("book/" + name + ".txt"));
    pages.push_back(programFolder.file("book/" + name + ".html"));
  }
  const CodePage codePage{"UTF-8"};
  const Collator collator{codePage, "C"};
  WatchingPresenter presenter;
  RecordingPageOpener opener;
  const testing::ScopedCurrentFolder restoredAfterwards;
  // Each look at the clock finds it 200 ms later: at the third source the run has lasted 600 ms.
  std::chrono::steady_clock::time_point now;
  RunProgressBox box(nullptr, [&now] { return now += std::chrono::milliseconds(200); });
  box.begin();
  std::vector<QString> shown;
  std::vector<bool> boxUpWithReport;
  presenter.whileShown_ = [&] { boxUpWithReport.push_back(box.isVisible()); };
  // The box's first chance to take a click comes as it shows, before the third source.
  QTimer::singleShot(0, &box, [&] {
    shown.push_back(box.findChild<QLabel*>("count")->text() + " | " +
                    box.findChild<QLabel*>("source")->text());
    QTest::mouseClick(box.findChild<QPushButton*>("cancel"), Qt::LeftButton);
  });

  EXPECT_EQ(RunBatchWork(codePage, collator, presenter, opener, box, programFolder.file("folimor"),
                         {programFolder.file("book")}),
            RunSession::StartOutcome::BatchFinished);

  EXPECT_EQ(shown, std::vector<QString>{"ﾌｧｲﾙを変換しています… 2 / 5 | " +
                                        QString::fromStdString(sources[2])});
  EXPECT_TRUE(programFolder.exists("book/p3.html"));
  EXPECT_FALSE(programFolder.exists("book/p4.html"));
  ASSERT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(presenter.boxes[0].text,
            testing::ReportOf({pages[0], pages[1], pages[2]}) + "\r\nｷｬﾝｾﾙしました。");
  EXPECT_EQ(boxUpWithReport, std::vector<bool>{false});
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace folimor
