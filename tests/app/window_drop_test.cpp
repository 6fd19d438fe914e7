#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/run_progress_box.h"

#include "tests/app/window_fixture.h"
#include "tests/support/run_report.h"
#include "tests/support/settings_in_use.h"

namespace folimor {
namespace {

using testing::WindowTest;

// The cursor the application shows over its windows: the override, if any.
std::optional<Qt::CursorShape> OverrideCursor() {
  if (const QCursor* cursor = QApplication::overrideCursor()) return cursor->shape();
  return std::nullopt;
}

// A program folder that also holds a book: a template and the settings file in use that names
// it.  Without a preferences file both end-of-run options are ticked.
class WindowDropTest : public WindowTest {
 protected:
  void SetUp() override {
    testing::WriteSettingsInUse(folder_, "<p>%BODY%</p>");
    // Each look at the clock finds it `tick_` later; time stands still unless a test says so.
    services_.clock = [this] { return now_ += tick_; };
    startActive();
  }

  // Writes the sources and gives their URLs.
  QList<QUrl> sources(const std::vector<std::string>& names) const {
    QList<QUrl> urls;
    for (const std::string& name : names) {
      folder_.write(name, "Text of " + name + "\r\n");
      urls.push_back(QUrl::fromLocalFile(QString::fromStdString(folder_.file(name))));
    }
    return urls;
  }

  std::chrono::steady_clock::time_point now_;
  std::chrono::milliseconds tick_{0};
};

TEST_F(WindowDropTest, DroppedFilesAreConvertedReportedAndTheFirstPageOpened) {
  std::vector<std::optional<Qt::CursorShape>> cursorWhileOpening, cursorWhileShown;
  opener_.whileOpening_ = [&] { cursorWhileOpening.push_back(OverrideCursor()); };
  presenter_.whileShown_ = [&] { cursorWhileShown.push_back(OverrideCursor()); };

  EXPECT_TRUE(dropOn("edBody", sources({"ch02.txt", "ch01.txt"})));

  EXPECT_NE(folder_.read("ch01.html").find("<p>Text of ch01.txt<BR>"), std::string::npos);
  EXPECT_NE(folder_.read("ch02.html").find("<p>Text of ch02.txt<BR>"), std::string::npos);
  EXPECT_TRUE(presenter_.errorReports.empty());
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, testing::ReportOf(folder_.files({"ch01.html", "ch02.html"})));
  EXPECT_EQ(presenter_.boxes[0].kind, MessageKind::Information);
  EXPECT_EQ(opener_.opened, std::vector<std::string>{folder_.file("ch01.html")});
  // The wait cursor shows while the run works, but not over its boxes nor after it.
  EXPECT_EQ(cursorWhileOpening, (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor}));
  EXPECT_EQ(cursorWhileShown, (std::vector<std::optional<Qt::CursorShape>>{std::nullopt}));
  EXPECT_EQ(OverrideCursor(), std::nullopt);
}

TEST_F(WindowDropTest, DroppedPathsArriveWhole) {
  const std::string deepFolder = std::string(120, 'd') + "/" + std::string(120, 'e') + "/本 の 頁";
  const QList<QUrl> urls = sources({deepFolder + "/p01.txt"});
  ASSERT_GT(folder_.file(deepFolder + "/p01.txt").size(), 254u);
  EXPECT_TRUE(dropOn("lbPattern", urls));
  EXPECT_TRUE(folder_.exists(deepFolder + "/p01.html"));
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, testing::ReportOf(folder_.files({deepFolder + "/p01.html"})));
}

TEST_F(WindowDropTest, ErrorEndsTheDropRunAndTheWindowStaysUsable) {
  EXPECT_TRUE(dropOn("edLine", sources({"p1.txt", "notes.txt", "p3.txt"})));
  EXPECT_EQ(presenter_.errorReports,
            std::vector<std::string>{"'' は数値ではありません\n変換中のﾌｧｲﾙ: " +
                                     folder_.file("notes.txt")});
  EXPECT_TRUE(folder_.exists("p1.html"));
  EXPECT_FALSE(folder_.exists("p3.html"));
  EXPECT_TRUE(presenter_.boxes.empty());
  EXPECT_TRUE(opener_.opened.empty());
  EXPECT_EQ(OverrideCursor(), std::nullopt);

  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(dropOn("rgRep", sources({"p3.txt"})));
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, testing::ReportOf(folder_.files({"p3.html"})));
}

TEST_F(WindowDropTest, WhileARunShowsItsReportTheWindowTakesNoDropAndStaysOpen) {
  std::vector<bool> droppedWhileShown, closedWhileShown;
  presenter_.whileShown_ = [&] {
    if (!droppedWhileShown.empty()) return;
    droppedWhileShown.push_back(dropOn("edBody", sources({"ch09.txt"})));
    closedWhileShown.push_back(window_->close());
  };
  EXPECT_TRUE(dropOn("edBody", sources({"ch01.txt"})));
  EXPECT_EQ(droppedWhileShown, std::vector<bool>{false});
  EXPECT_EQ(closedWhileShown, std::vector<bool>{false});
  EXPECT_FALSE(folder_.exists("ch09.html"));
  EXPECT_FALSE(folder_.exists("folimor.ini"));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(presenter_.boxes.size(), 1u);
}

// The sources are only read: a source application that saw its files "moved" would remove them.
TEST_F(WindowDropTest, DropIsTakenAsACopyAndNeverAsAMove) {
  const struct {
    const char* name;
    Qt::DropActions offered;
    Qt::KeyboardModifiers held;
    Qt::DropAction taken;
  } cases[] = {
      {"copy", Qt::CopyAction, Qt::NoModifier, Qt::CopyAction},
      {"copy or move, Shift held", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier,
       Qt::CopyAction},
      {"move or link", Qt::MoveAction | Qt::LinkAction, Qt::NoModifier, Qt::LinkAction},
      {"move only", Qt::MoveAction, Qt::NoModifier, Qt::IgnoreAction},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    presenter_.boxes.clear();
    QMimeData mimeData;
    mimeData.setUrls(sources({"ch01.txt"}));
    std::filesystem::remove(folder_.file("ch01.html"));

    EXPECT_EQ(dropActionOn("edBody", mimeData, testCase.offered, testCase.held), testCase.taken);

    const bool taken = testCase.taken != Qt::IgnoreAction;
    EXPECT_EQ(folder_.exists("ch01.html"), taken);
    EXPECT_EQ(presenter_.boxes.size(), taken ? 1u : 0u);
    EXPECT_TRUE(folder_.exists("ch01.txt"));
  }
}

TEST_F(WindowDropTest, OnlyLocalFilesAreTaken) {
  QMimeData text;
  text.setText(folder_.file("ch01.txt").c_str());
  EXPECT_FALSE(dropOn("edBody", text));
  EXPECT_FALSE(dropOn("edBody", {QUrl("https://example.org/ch01.txt")}));

  QList<QUrl> mixed = sources({"ch01.txt"});
  mixed.prepend(QUrl("https://example.org/ch02.txt"));
  EXPECT_TRUE(dropOn("edBody", mixed));
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, testing::ReportOf(folder_.files({"ch01.html"})));
  EXPECT_EQ(control<QLineEdit>("edBody")->text(), "%BODY%");
}

// What the progress box showed each time it came up.
class ProgressBoxWatch : public QObject {
 public:
  explicit ProgressBoxWatch(RunProgressBox* box) : box_(box) { box_->installEventFilter(this); }
  std::vector<QString> shown_;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      shown_.push_back(box_->findChild<QLabel*>("count")->text() + " | " +
                       box_->findChild<QLabel*>("source")->text());
    }
    return false;
  }

 private:
  RunProgressBox* box_;
};

TEST_F(WindowDropTest, ProgressBoxComesUpOnlyOnceARunHasLastedHalfASecond) {
  auto* box = window_->findChild<RunProgressBox*>("progressBox");
  ASSERT_NE(box, nullptr);
  const struct {
    std::chrono::milliseconds tick;
    std::vector<QString> shown;
  } cases[] = {
      // Begin, then one look per source: 5 x 90 ms stay under half a second.
      {std::chrono::milliseconds(90), {}},
      // At the third source 600 ms have passed: it shows, and stays up to date.
      {std::chrono::milliseconds(200),
       {"ﾌｧｲﾙを変換しています… 2 / 5 | " + QString::fromStdString(folder_.file("p3.txt"))}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.tick.count());
    tick_ = testCase.tick;
    ProgressBoxWatch watch(box);
    std::vector<bool> boxUpWithReport;
    presenter_.whileShown_ = [&] { boxUpWithReport.push_back(box->isVisible()); };
    presenter_.boxes.clear();
    EXPECT_TRUE(dropOn("edBody", sources({"p1.txt", "p2.txt", "p3.txt", "p4.txt", "p5.txt"})));
    EXPECT_EQ(watch.shown_, testCase.shown);
    EXPECT_EQ(boxUpWithReport, std::vector<bool>{false});
    ASSERT_EQ(presenter_.boxes.size(), 1u);
    EXPECT_EQ(
        presenter_.boxes[0].text,
        testing::ReportOf(folder_.files({"p1.html", "p2.html", "p3.html", "p4.html", "p5.html"})));
  }
}

TEST_F(WindowDropTest, CancellingStopsAfterThePageBeingWrittenAndReportsThePagesWritten) {
  auto* box = window_->findChild<RunProgressBox*>("progressBox");
  ASSERT_NE(box, nullptr);
  tick_ = std::chrono::milliseconds(200);
  // The box's first chance to take a click comes as it shows, before the third source.
  QTimer::singleShot(0, box, [box] {
    auto* cancel = box->findChild<QPushButton*>("cancel");
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  EXPECT_TRUE(dropOn("edBody", sources({"p1.txt", "p2.txt", "p3.txt", "p4.txt", "p5.txt"})));
  EXPECT_TRUE(folder_.exists("p3.html"));
  EXPECT_FALSE(folder_.exists("p4.html"));
  EXPECT_FALSE(folder_.exists("p5.html"));
  EXPECT_TRUE(presenter_.errorReports.empty());
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(
      presenter_.boxes[0].text,
      testing::ReportOf(folder_.files({"p1.html", "p2.html", "p3.html"})) + "\r\nｷｬﾝｾﾙしました。");
  EXPECT_EQ(opener_.opened, std::vector<std::string>{folder_.file("p1.html")});
  EXPECT_FALSE(box->isVisible());

  // The next run is not stopped.
  tick_ = std::chrono::milliseconds(0);
  presenter_.boxes.clear();
  EXPECT_TRUE(dropOn("edBody", sources({"p4.txt", "p5.txt"})));
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, testing::ReportOf(folder_.files({"p4.html", "p5.html"})));
}

}  // namespace
}  // namespace folimor
