/*
 * Checks what the window does as it comes up and as it closes. A test first lays out preferences
 * and settings files in a temporary program folder, then calls start(), which reads them, and
 * compares the controls, the reported errors and the files left on disk. The order matters: a file
 * meant to shape the start must be written before start(). Closing the window is what writes the
 * preferences, so those tests look at the disk only after close(). The batch test skips start()
 * and calls RunBatchWork directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScreen>

#include "app/batch_work.h"
#include "app/widgets/radio_group.h"
#include "tests/app/window_fixture.h"
#include "tests/support/environment_variables.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using Outcome = RunSession::StartOutcome;
using testing::WindowTest;

class WindowLifecycleTest : public WindowTest {
 protected:
  // Reads the labels through the view's model, so the result is what the list displays and in its
  // display order, not the order of the settings file.
  std::vector<std::string> listedLabels() const {
    const QAbstractItemModel* model = control<QListView>("lbPattern")->model();
    std::vector<std::string> labels;
    for (int row = 0; row < model->rowCount(); ++row) {
      labels.push_back(model->index(row, 0).data().toString().toStdString());
    }
    return labels;
  }

  // The value lines of a preferences file, in the order they stand.
  std::vector<std::string> preferenceLines() const {
    std::vector<std::string> lines;
    // With "[Option]\r\nNotation=1\r\n" the first pass ends at 8 and drops the section name, the
    // second runs from 10 to 20 and keeps "Notation=1", and start then becomes 22, the size, which
    // ends the loop.
    std::string contents = folder_.read("folimor.ini");
    std::size_t start = 0;
    while (start < contents.size()) {
      std::size_t end = contents.find("\r\n", start);
      // A last line without a line end runs to the end of the contents; start then lands past the
      // size and the loop stops.
      if (end == std::string::npos) end = contents.size();
      const std::string line = contents.substr(start, end - start);
      // Section names hold no '=', so callers compare keys and values but not the section they
      // stand in.
      if (line.find('=') != std::string::npos) lines.push_back(line);
      start = end + 2;
    }
    return lines;
  }
};

TEST_F(WindowLifecycleTest, StartUpShowsTheWindowWithThePreferencesAndTheSettingsInUse) {
  folder_.write("folimor.ini", "[Status]\r\nModelFileDir=" + folder_.file("templates") +
                                   "\r\nWqzFileDir=" + folder_.file("settings") +
                                   "\r\n[Option]\r\nFinishAndReport=0\r\nFinishAndBrowser=1\r\n"
                                   "WqzFileName=" +
                                   folder_.file("book.wqz") +
                                   "\r\nNotation=1\r\nSourceEncoding=EUC-JP\r\nMakeContents=1\r\n");
  // Each name takes three entries of Value: %TITLE% gets 0, 1 and "x", %AUTHOR% gets 1, 1 and
  // "Someone".
  folder_.write("book.wqz", "[Pattern]\r\nModelFile=" + folder_.file("page.html") +
                                "\r\nBody=%BODY%\r\nPrevHTML=%PREV%\r\nNextHTML=%NEXT%\r\n"
                                "PageNumber=%PAGE%\r\n[PatternList]\r\nName=%TITLE%,%AUTHOR%\r\n"
                                "Value=0,1,x,1,1,Someone\r\n");
  start();

  EXPECT_TRUE(presenter_.errorReports.empty());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Folimor ver1.1"));
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(window_->acceptDrops());
  // The window is centred on the whole screen, not on the area left over by panels and task bars.
  EXPECT_EQ(window_->frameGeometry().center(), window_->screen()->geometry().center());

  EXPECT_FALSE(control<QCheckBox>("cbReport")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("cbBrowser")->isChecked());
  // The notation is stored as a number that matches the position in the box, while the character
  // set below is stored by name.
  EXPECT_EQ(control<QComboBox>("coNotation")->currentText(), QStringLiteral("青空文庫"));
  EXPECT_EQ(control<QComboBox>("coEncoding")->currentText(), QStringLiteral("EUC-JP"));
  EXPECT_TRUE(control<QCheckBox>("cbContents")->isChecked());
  EXPECT_EQ(text("edWqzFileName"), path("book.wqz"));
  // No page.html is written in this test, so the path is shown without the file having to exist.
  EXPECT_EQ(text("edFormatFile"), path("page.html"));
  EXPECT_EQ(text("edBody"), "%BODY%");
  EXPECT_EQ(text("edPrev"), "%PREV%");
  EXPECT_EQ(text("edNext"), "%NEXT%");
  EXPECT_EQ(text("edPage"), "%PAGE%");
  // The file names %TITLE% first; the list shows the labels sorted, so %AUTHOR% leads.
  EXPECT_EQ(listedLabels(), (std::vector<std::string>{"%AUTHOR%", "%TITLE%"}));
  EXPECT_FALSE(control<QListView>("lbPattern")->selectionModel()->hasSelection());
  // The rule editor keeps its design state.
  EXPECT_EQ(text("edLabelName"), "");
  EXPECT_EQ(text("edLine"), "1");
  EXPECT_EQ(control<RadioGroup>("rgRep")->itemIndex(), 0);
}

TEST_F(WindowLifecycleTest, StartUpErrorIsReportedAndTheWindowShownAllTheSame) {
  // Without preferences, default.wqz in the program folder is the settings file in use. The second
  // entry of its only rule is "x" where a number belongs, which causes the report.
  folder_.write("default.wqz",
                "[Pattern]\r\nBody=%BODY%\r\n[PatternList]\r\nName=%A%\r\n"
                "Value=0,x,\r\n");
  start();
  EXPECT_EQ(presenter_.errorReports, (std::vector<std::string>{"'x' は数値ではありません"}));
  EXPECT_TRUE(window_->isVisible());
  // The body mark stands before the bad rule in the file and survives the error.
  EXPECT_EQ(text("edBody"), "%BODY%");
}

TEST_F(WindowLifecycleTest, BatchWorkNeverShowsAWindowNorWritesThePreferences) {
  NoRunProgress progress;
  // The second argument names a file that this test does not create, and the batch still counts as
  // finished.
  const Outcome outcome = RunBatchWork(codePage_, collator_, presenter_, opener_, progress,
                                       programPath(), {"", folder_.file("notes.doc")});
  EXPECT_EQ(outcome, Outcome::BatchFinished);
  const QWidgetList windows = QApplication::topLevelWidgets();
  // This also holds when there are no top-level widgets at all, so it does not depend on whether a
  // window object was made.
  EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                           [](const QWidget* window) { return window->isVisible(); }));
  EXPECT_FALSE(folder_.exists("folimor.ini"));
}

TEST_F(WindowLifecycleTest, ClosingHidesTheWindowAndWritesThePreferencesAsTheyStand) {
  start();
  control<QCheckBox>("cbReport")->setChecked(false);
  // Without the key in the preferences the notation starts at none.
  EXPECT_EQ(control<QComboBox>("coNotation")->currentIndex(), 0);
  control<QComboBox>("coNotation")->setCurrentIndex(1);
  // The character-set choice starts at 自動判別 too.
  EXPECT_EQ(control<QComboBox>("coEncoding")->currentIndex(), 0);
  // The second entry of the box is the one written below as "locale".
  control<QComboBox>("coEncoding")->setCurrentIndex(1);
  // Off until the user ticks it.
  EXPECT_FALSE(control<QCheckBox>("cbContents")->isChecked());
  control<QCheckBox>("cbContents")->setChecked(true);
  // close() returns true only if the window accepted the close event.
  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(presenter_.errorReports.empty());
  // The whole list is compared, so a key that is added, dropped or moved fails the test. Both
  // folders fall back to the program folder, and default.wqz is named although this test never
  // creates it.
  EXPECT_EQ(preferenceLines(), (std::vector<std::string>{
                                   "ModelFileDir=" + folder_.path(),
                                   "WqzFileDir=" + folder_.path(),
                                   "FinishAndReport=0",
                                   "FinishAndBrowser=1",
                                   "WqzFileName=" + folder_.file("default.wqz"),
                                   "Notation=1",
                                   "SourceEncoding=locale",
                                   "MakeContents=1",
                               }));
}

// In a shared program folder (here one that holds the marker file) the window reads and writes
// the preferences in the user's configuration folder, and leaves the program's folder alone.
TEST_F(WindowLifecycleTest,
       ClosingWritesThePreferencesInTheUsersFolderWhereTheProgramFolderIsShared) {
  // Declared before the variables so that it is destroyed after them: the folder outlives the
  // setting that points to it.
  const testing::TempFolder configuration;
  testing::EnvironmentVariables variables({"XDG_CONFIG_HOME"});
  // Must be set before start(), which looks up the user's configuration folder through it.
  variables.set("XDG_CONFIG_HOME", configuration.path());
  // An empty marker file is enough to make the program folder count as shared.
  folder_.write("per-user-data", "");
  folder_.write("default.wqz", "[Pattern]\r\nBody=%TEXT%\r\n");
  const std::string folder = configuration.file("folimor");
  configuration.write("folimor/folimor.ini", "[Option]\r\nFinishAndBrowser=0\r\n");

  start();
  // The preferences in the user's folder are the ones in force: without the key the box would be
  // ticked, as the value 1 written by the closing test above shows.
  EXPECT_FALSE(control<QCheckBox>("cbBrowser")->isChecked());
  EXPECT_EQ(control<QLineEdit>("edBody")->text(), "%TEXT%");
  EXPECT_TRUE(window_->close());

  EXPECT_TRUE(presenter_.errorReports.empty());
  EXPECT_FALSE(folder_.exists("folimor.ini"));
  const std::string written = configuration.read("folimor/folimor.ini");
  // Only the lines that tell the two folders apart are looked for. The line end is part of each
  // search, so a longer value that merely begins the same way does not match.
  for (const std::string& line :
       std::vector<std::string>{"ModelFileDir=" + folder + "\r\n", "FinishAndBrowser=0\r\n",
                                "WqzFileName=" + folder + "/default.wqz\r\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << written;
  }
  // The test wrote this file only in the program folder, so the window itself must have put the
  // copy in the user's folder.
  EXPECT_EQ(configuration.read("folimor/default.wqz"), "[Pattern]\r\nBody=%TEXT%\r\n");
}

TEST_F(WindowLifecycleTest, ClosingWithAnUnwritablePreferencesFileReportsAndClosesAllTheSame) {
  // The obstacle is placed after the start, so only the writing at close meets it.
  start();
  // A folder in the preferences file's place cannot be replaced by a file.
  folder_.write("folimor.ini/keep", "");
  std::vector<bool> visibleWhileReported;
  // Notes at the moment of each report whether the window is still on screen; looking after
  // close() could not tell the order.
  presenter_.whileShown_ = [&] { visibleWhileReported.push_back(window_->isVisible()); };

  EXPECT_TRUE(window_->close());
  ASSERT_EQ(presenter_.errorReports.size(), 1u);
  EXPECT_NE(presenter_.errorReports[0].find("に書き込めません"), std::string::npos)
      << presenter_.errorReports[0];
  // One entry, false: the window was already hidden when the single report came up.
  EXPECT_EQ(visibleWhileReported, std::vector<bool>{false});
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace folimor
