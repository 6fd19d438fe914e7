/*
 * Checks the buttons that choose a template, load settings and save settings, along with the
 * folders their dialogs open in. Most tests queue a scripted answer, click a button and compare
 * the fields, the rule labels, the files and the reports; a click without an answer cancels the
 * dialog and only records how it was set up. Others run real Qt dialogs and drive them by keyboard
 * from a timer. Loading moves the remembered settings folder, saving leaves it alone, and the
 * template folder is kept apart from both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/widgets/list_box.h"
#include "platform/current_folder.h"
#include "tests/app/window_fixture.h"
#include "tests/support/list_view_driver.h"

namespace folimor {
namespace {

using testing::Click;
using testing::ScriptedFileDialogs;
using testing::WindowTest;

// The dialogs hide the pattern in the last brackets, so the first entry is shown as "HTMLﾌｧｲﾙ"
// alone.
const QStringList kTemplateTypes = {"HTMLﾌｧｲﾙ (*.htm *.html)", "全てのﾌｧｲﾙ (*)"};
// The pattern is written twice because the last brackets are hidden: the user still sees "設定ﾌｧｲﾙ
// (*.wqz)".
const QStringList kSettingsTypes = {"設定ﾌｧｲﾙ (*.wqz) (*.wqz)"};

// A program folder whose preferences remember a folder for templates and one for settings files;
// the settings file in use, default.wqz, does not exist.
class WindowPickerTest : public WindowTest {
 protected:
  void SetUp() override {
    // The folders have to exist when a dialog opens, because a remembered folder that is gone is
    // replaced by the current one.
    std::filesystem::create_directories(folder_.file("templates"));
    std::filesystem::create_directories(folder_.file("settings"));
    std::filesystem::create_directories(folder_.file("other"));
    folder_.write("folimor.ini", "[Status]\r\nModelFileDir=" + folder_.file("templates") +
                                     "\r\nWqzFileDir=" + folder_.file("settings") + "\r\n");
    startActive();
  }

  // The folder in which the dialog behind `button` opens now; the dialog is cancelled.
  QString folderOpenedBy(const char* button) {
    Click(control(button));
    // The newest entry belongs to the click just made; the null string stands for no dialog at
    // all.
    return fileDialogs_.shown.empty() ? QString() : fileDialogs_.shown.back().folder;
  }

  // What the window shows of the conversion settings, the settings file in use included.
  std::vector<QString> settingsShown() const {
    // Gives the six boxes in the order listed, then the rule labels. Only the label of a rule is
    // included, so a change in its other values does not show here.
    std::vector<QString> shown;
    for (const char* box :
         {"edFormatFile", "edBody", "edPrev", "edNext", "edPage", "edWqzFileName"}) {
      shown.push_back(text(box));
    }
    const TPatternList& rules = window_->patternList();
    for (int index = 0; index < rules.Count(); ++index) {
      shown.push_back(QString::fromStdString(rules.LabelAt(index)));
    }
    return shown;
  }
};

TEST_F(WindowPickerTest, EachDialogIsSetUpAnewForItsUseAndCancellingChangesNothing) {
  // Filled so that the empty file name expected below proves that the dialog does not take over
  // the template in use.
  window_->setFieldText(SettingsField::ModelFile, folder_.file("templates/page.html"));
  window_->patternList().AddPattern("%A%", 0, 1, "");
  const std::vector<QString> before = settingsShown();
  // The template button stands first and last because it shares OpenDialog1 with the load button:
  // the last row shows that nothing of the loading setup stays behind.
  const struct {
    const char* button;
    const char* dialog;
    const char* title;
    const char* suffix;
    QStringList fileTypes;
    const char* firstTypeShown;
    QFileDialog::AcceptMode acceptMode;
    const char* folder;
  } cases[] = {
      {"SpeedButton1", "OpenDialog1", "開く", "htm", kTemplateTypes, "HTMLﾌｧｲﾙ",
       QFileDialog::AcceptOpen, "templates"},
      {"btLoad", "OpenDialog1", "読み込み", "wqz", kSettingsTypes, "設定ﾌｧｲﾙ (*.wqz)",
       QFileDialog::AcceptOpen, "settings"},
      {"btSave", "SaveDialog1", "保存", "wqz", kSettingsTypes, "設定ﾌｧｲﾙ (*.wqz)",
       QFileDialog::AcceptSave, "settings"},
      {"SpeedButton1", "OpenDialog1", "開く", "htm", kTemplateTypes, "HTMLﾌｧｲﾙ",
       QFileDialog::AcceptOpen, "templates"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.button);
    // Emptied for each case so that the count of one belongs to this click alone.
    fileDialogs_.shown.clear();
    Click(control(testCase.button));
    ASSERT_EQ(fileDialogs_.shown.size(), 1u);
    const ScriptedFileDialogs::Setup& setup = fileDialogs_.shown[0];
    EXPECT_EQ(setup.dialog, testCase.dialog);
    EXPECT_EQ(setup.title, testCase.title);
    EXPECT_EQ(setup.defaultSuffix, testCase.suffix);
    EXPECT_EQ(setup.nameFilters, testCase.fileTypes);
    // Reads as the user sees it, without the hidden pattern.
    EXPECT_EQ(setup.selectedNameFilter, testCase.firstTypeShown);
    EXPECT_EQ(setup.folder, path(testCase.folder));
    EXPECT_EQ(setup.fileName, "");
    EXPECT_EQ(setup.fileMode, QFileDialog::AnyFile);
    EXPECT_EQ(setup.acceptMode, testCase.acceptMode);
    EXPECT_EQ(setup.options, QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                                 QFileDialog::HideNameFilterDetails);
    EXPECT_TRUE(setup.resizable);
    EXPECT_EQ(settingsShown(), before);
  }
  EXPECT_FALSE(folder_.exists("default.wqz"));
  EXPECT_TRUE(presenter_.errorReports.empty());
}

TEST_F(WindowPickerTest, RememberedFolderThatIsGoneGivesWayToTheCurrentFolder) {
  // Removed after the start, so the check for the folder must happen when the dialog opens. The
  // settings folder still exists and is not affected.
  std::filesystem::remove(folder_.file("templates"));
  EXPECT_EQ(folderOpenedBy("SpeedButton1"), QString::fromStdString(CurrentFolder()));
  EXPECT_EQ(folderOpenedBy("btLoad"), path("settings"));
}

TEST_F(WindowPickerTest, ChosenTemplateIsShownAndItsFolderRemembered) {
  // The second and third files are never created: choosing a template asks only for a name. The
  // third lies directly in the root, whose folder must come out as "/" and not as an empty string.
  const struct {
    std::string chosen;
    QString folder;
  } cases[] = {
      {folder_.file("other/page.html"), path("other")},
      {folder_.file("other/missing page.htm"), path("other")},
      {"/page.html", "/"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.chosen);
    fileDialogs_.choose(testCase.chosen);
    Click(control("SpeedButton1"));
    EXPECT_EQ(text("edFormatFile"), QString::fromStdString(testCase.chosen));
    EXPECT_EQ(folderOpenedBy("SpeedButton1"), testCase.folder);
    // Choosing a template must not move the folder of the settings dialogs.
    EXPECT_EQ(folderOpenedBy("btLoad"), path("settings"));
  }
  EXPECT_EQ(text("edWqzFileName"), path("default.wqz"));
}

TEST_F(WindowPickerTest, SavingShowsTheFileThenWritesItAndKeepsTheSettingsFolder) {
  window_->setFieldText(SettingsField::ModelFile, "/books/page.html");
  window_->setFieldText(SettingsField::Body, "%BODY%");
  window_->patternList().AddPattern("%NOTE%", 1, 3, "Library, vol. 2");
  fileDialogs_.choose(folder_.file("other/book.wqz"));
  Click(control("btSave"));
  EXPECT_EQ(text("edWqzFileName"), path("other/book.wqz"));
  // Empty fields are still written with their keys, and the rule's text is quoted because its
  // comma would otherwise split it into two entries.
  EXPECT_EQ(folder_.read("other/book.wqz"),
            "[Pattern]\r\nModelFile=/books/page.html\r\nBody=%BODY%\r\nPrevHTML=\r\nNextHTML=\r\n"
            "PageNumber=\r\n[PatternList]\r\nName=%NOTE%\r\nValue=1,3,\"Library, vol. 2\"\r\n");
  // The file went to "other", yet both settings dialogs still open in "settings": saving does not
  // move the remembered folder.
  EXPECT_EQ(folderOpenedBy("btSave"), path("settings"));
  EXPECT_EQ(folderOpenedBy("btLoad"), path("settings"));

  // A folder where the file should go: the report, and the chosen file is the one in use.
  std::filesystem::create_directories(folder_.file("other/taken.wqz"));
  fileDialogs_.choose(folder_.file("other/taken.wqz"));
  Click(control("btSave"));
  // One report in all, so the successful save above made none.
  ASSERT_EQ(presenter_.errorReports.size(), 1u);
  EXPECT_EQ(presenter_.errorReports[0], folder_.file("other/taken.wqz") + " に書き込めません");
  // The field takes the chosen name before the writing is tried, so the name stays there after the
  // failure.
  EXPECT_EQ(text("edWqzFileName"), path("other/taken.wqz"));
  EXPECT_EQ(folderOpenedBy("btSave"), path("settings"));
}

TEST_F(WindowPickerTest, LoadingReplacesTheSettingsAndRemembersTheFilesFolder) {
  window_->patternList().AddPattern("%OLD%", 0, 1, "");
  // Selects the first row, which also brings %OLD% into the rule editor; both the selection and
  // the editor are checked after loading.
  QTest::mouseClick(control<ListBox>("lbPattern")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(control<ListBox>("lbPattern")->selectedRow(), 0);
  folder_.write("other/novel.wqz",
                "[Pattern]\r\nModelFile=/books/page.html\r\nBody=%BODY%\r\nPrevHTML=%PREV%\r\n"
                "NextHTML=%NEXT%\r\nPageNumber=%PAGE%\r\n[PatternList]\r\nName=%T%,%S%\r\n"
                "Value=0,1,,1,1,site\r\n");

  fileDialogs_.choose(folder_.file("other/novel.wqz"));
  Click(control("btLoad"));
  // %OLD% is gone, so loading replaces the rules instead of adding to them. The file lists %T%
  // before %S%, and the labels come out sorted.
  EXPECT_EQ(settingsShown(),
            (std::vector<QString>{"/books/page.html", "%BODY%", "%PREV%", "%NEXT%", "%PAGE%",
                                  path("other/novel.wqz"), "%S%", "%T%"}));
  EXPECT_EQ(control<ListBox>("lbPattern")->selectedRow(), -1);
  // The rule editor keeps what it showed.
  EXPECT_EQ(text("edLabelName"), "%OLD%");
  // Load and save share one remembered folder, which loading moves to "other"; the template folder
  // stays where it was.
  EXPECT_EQ(folderOpenedBy("btLoad"), path("other"));
  EXPECT_EQ(folderOpenedBy("btSave"), path("other"));
  EXPECT_EQ(folderOpenedBy("SpeedButton1"), path("templates"));

  // A name that does not exist gives empty settings and becomes the file in use.
  fileDialogs_.choose(folder_.file("missing.wqz"));
  Click(control("btLoad"));
  EXPECT_EQ(settingsShown(), (std::vector<QString>{"", "", "", "", "", path("missing.wqz")}));
  EXPECT_EQ(folderOpenedBy("btLoad"), QString::fromStdString(folder_.path()));
  EXPECT_TRUE(presenter_.errorReports.empty());
}

TEST_F(WindowPickerTest, BadSettingsFileKeepsWhatWasReadAndTheFileInUse) {
  // Split into threes, the values are 0,1,a for %A%, 0,x,b for %B% and 0,3,c for %C%. Reading
  // stops at the "x", so %C% is lost as well although its own values are good.
  folder_.write("other/bad.wqz",
                "[Pattern]\r\nModelFile=/books/page.html\r\nBody=%BODY%\r\n[PatternList]\r\n"
                "Name=%A%,%B%,%C%\r\nValue=0,1,a,0,x,b,0,3,c\r\n");
  window_->patternList().AddPattern("%OLD%", 0, 1, "");
  fileDialogs_.choose(folder_.file("other/bad.wqz"));
  Click(control("btLoad"));
  EXPECT_EQ(presenter_.errorReports, std::vector<std::string>{"'x' は数値ではありません"});
  // The old settings are already replaced when the error comes up: the fields and %A% are from the
  // bad file, while the name of the file in use stays the former one.
  EXPECT_EQ(settingsShown(), (std::vector<QString>{"/books/page.html", "%BODY%", "", "", "",
                                                   path("default.wqz"), "%A%"}));
  // A failed load does not move the remembered folder either.
  EXPECT_EQ(folderOpenedBy("btLoad"), path("settings"));
}

// What a real dialog showed when it came up.
struct DialogSeen {
  QString title;
  QStringList fileTypes;
  QString fileName;
};

// Answers a real dialog as the user does: types `name` into its file name box and presses Enter.
ScriptedFileDialogs::Answer TypeName(const QString& name, std::vector<DialogSeen>& seen) {
  return [name, &seen](QFileDialog& dialog) {
    // Queued before the dialog runs, because run() returns only once the dialog is finished; the
    // timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog, &seen, name] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* fileTypes = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(fileName, nullptr);
      ASSERT_NE(fileTypes, nullptr);
      // Taken before any typing, so the file name is what the dialog itself put there.
      DialogSeen view{dialog.windowTitle(), {}, fileName->text()};
      for (int index = 0; index < fileTypes->count(); ++index) {
        view.fileTypes << fileTypes->itemText(index);
      }
      seen.push_back(view);
      QTest::keyClicks(fileName, name);
      QTest::keyClick(fileName, Qt::Key_Return);
      // A dialog that stayed open would block the test for good, so it is rejected and counted as
      // a failure.
      if (!QTest::qWaitFor([&dialog] { return !dialog.isVisible(); })) {
        ADD_FAILURE() << "the dialog is still open";
        dialog.reject();
      }
    });
    return ModalFileDialogRunner().run(dialog);
  };
}

TEST_F(WindowPickerTest, RealDialogsGiveANameTypedWithoutExtensionTheirOwn) {
  std::vector<DialogSeen> seen;
  // The answers are used up in order, one for each of the three clicks below.
  fileDialogs_.answers = {TypeName("page", seen), TypeName("novel", seen), TypeName("fresh", seen)};
  Click(control("SpeedButton1"));
  // The typed "page" gets the default suffix "htm", though the file type also admits "html".
  EXPECT_EQ(text("edFormatFile"), path("templates/page.htm"));
  Click(control("btSave"));
  EXPECT_EQ(text("edWqzFileName"), path("settings/novel.wqz"));
  EXPECT_TRUE(folder_.exists("settings/novel.wqz"));
  Click(control("btLoad"));
  EXPECT_EQ(text("edWqzFileName"), path("settings/fresh.wqz"));
  // fresh.wqz does not exist, so loading it empties the fields, the template just chosen included.
  EXPECT_EQ(text("edFormatFile"), "");

  // The open dialog shows no name from its use before.
  EXPECT_EQ(seen.size(), 3u);
  const std::vector<QString> titles = {"開く", "保存", "読み込み"};
  const std::vector<QStringList> fileTypes = {
      {"HTMLﾌｧｲﾙ", "全てのﾌｧｲﾙ"}, {"設定ﾌｧｲﾙ (*.wqz)"}, {"設定ﾌｧｲﾙ (*.wqz)"}};
  for (std::size_t index = 0; index < seen.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(seen[index].title, titles[index]);
    EXPECT_EQ(seen[index].fileTypes, fileTypes[index]);
    EXPECT_EQ(seen[index].fileName, "");
  }
  EXPECT_TRUE(presenter_.errorReports.empty());
}

// Answers a real dialog as the user does when the name completion helps: types the name of a file
// in the dialog's folder, waits for the completion list to show it, and presses Enter.
ScriptedFileDialogs::Answer TypeCompletedName(const QString& name, bool& completionShown) {
  return [name, &completionShown](QFileDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog, &completionShown, name] {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(fileName, nullptr);
      ASSERT_NE(fileName->completer(), nullptr);
      // The list is a popup of its own, separate from the file name box, so it can be asked
      // whether it is visible.
      QAbstractItemView* completions = fileName->completer()->popup();
      // The folder is listed in the background; a name typed before that completes nothing.
      for (int attempt = 0; attempt < 20 && !completions->isVisible(); ++attempt) {
        // Without clearing, a second try would add the name to the first and match no file.
        fileName->clear();
        QTest::keyClicks(fileName, name);
        if (QTest::qWaitFor([completions] { return completions->isVisible(); }, 250)) break;
      }
      // Stored before Enter is pressed, since that key closes the list.
      completionShown = completions->isVisible();
      // An open list receives the key in place of the box, as it would from a user; otherwise the
      // box gets it.
      QTest::keyClick(completions->isVisible() ? static_cast<QWidget*>(completions) : fileName,
                      Qt::Key_Return);
      if (!QTest::qWaitFor([&dialog] { return !dialog.isVisible(); })) {
        ADD_FAILURE() << "the dialog is still open";
        dialog.reject();
      }
    });
    return ModalFileDialogRunner().run(dialog);
  };
}

TEST_F(WindowPickerTest, FirstClickAfterADialogThatCompletedANameIsTaken) {
  // Completion offers only what is in the folder, so both files must exist before the dialogs
  // open.
  folder_.write("templates/page.html", "<html></html>");
  folder_.write("settings/novel.wqz", "");
  const struct {
    const char* button;
    const char* name;
    QString chosen;
  } uses[] = {
      {"SpeedButton1", "page.html", path("templates/page.html")},
      {"btLoad", "novel.wqz", path("settings/novel.wqz")},
      {"btSave", "novel.wqz", path("settings/novel.wqz")},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.button);
    bool completionShown = false;
    // Replaces the queue with a single answer, which the next click uses up; the click on the save
    // button further down finds none and is cancelled.
    fileDialogs_.answers = {TypeCompletedName(use.name, completionShown)};
    Click(control(use.button));
    EXPECT_TRUE(completionShown);
    // Wrapping the name in std::string compares the characters; two plain pointers would be
    // compared by address.
    EXPECT_EQ(
        use.button == std::string("SpeedButton1") ? text("edFormatFile") : text("edWqzFileName"),
        use.chosen);

    // One click on 保存 brings its dialog up (and cancels it).
    fileDialogs_.shown.clear();
    QWidget* save = control("btSave");
    // A single click with no second try: if anything left from the completion list took it, no
    // dialog would be recorded.
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    EXPECT_EQ(fileDialogs_.shown.size(), 1u);
  }
  EXPECT_TRUE(presenter_.errorReports.empty());
}

TEST_F(WindowPickerTest, DetailColumnsFitTheirTexts) {
  // The only file in the folder; its 176 bytes give the size column a text to measure.
  folder_.write("settings/a book with a long name.wqz", std::string(176, 'x'));
  QTreeView* details = nullptr;
  std::vector<int> cut;
  fileDialogs_.answers = {[&details, &cut](QFileDialog& dialog) -> std::optional<std::string> {
    // Shown without a modal loop, so the answer can measure the view itself and then close the
    // dialog.
    dialog.show();
    details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!details || !files) return std::nullopt;
    const QModelIndex listed = files->index(dialog.directory().absolutePath());
    // The model lists the folder in the background; the single file's row shows that it is done.
    if (!QTest::qWaitFor([&] { return files->rowCount(listed) == 1; })) return std::nullopt;
    // Lets the view handle the events of the new row before its columns are measured.
    QApplication::processEvents();
    // The view cuts a text that does not fit between the cell's margins.
    const int margins =
        2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
    // Starts at 1 to leave out the name column, which may be cut for a long file name.
    for (int column = 1; column < details->header()->count(); ++column) {
      const QModelIndex cell = files->index(0, column, listed);
      const int textWidth = details->fontMetrics().horizontalAdvance(cell.data().toString());
      if (details->visualRect(cell).width() < textWidth + margins) cut.push_back(column);
    }
    dialog.reject();
    return std::nullopt;
  }};
  Click(control("btLoad"));
  // Stays null if the answer never ran or found no tree view, in which case an empty `cut` would
  // prove nothing.
  ASSERT_NE(details, nullptr);
  // Holds the numbers of the columns that are too narrow, so a failure names them.
  EXPECT_EQ(cut, std::vector<int>{});
}

}  // namespace
}  // namespace folimor
