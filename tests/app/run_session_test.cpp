#include "app/run_session.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/current_folder.h"
#include "platform/io_error.h"
#include "platform/program_location.h"
#include "tests/app/recording_page_opener.h"
#include "tests/app/recording_presenter.h"
#include "tests/support/current_folder.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"
#include "tests/support/run_report.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using Outcome = RunSession::StartOutcome;
using testing::FakePreferenceControls;
using testing::FakeSettingsEditors;
using testing::RecordingPageOpener;
using testing::RecordingPresenter;
using testing::ReportOf;
using testing::WriteSettingsInUse;

// One program's worth of collaborators around a run session.
struct Program {
  Program(const CodePage& codePage, const Collator& collator)
      : editors(collator), session(codePage, collator, editors, preferences, presenter, opener) {}

  FakeSettingsEditors editors;
  FakePreferenceControls preferences;
  RecordingPresenter presenter;
  RecordingPageOpener opener;
  RunSession session;
};

// A book folder that also holds the program: the program's path, its settings file in use
// (default.wqz, naming a template that exists) and the book's sources all lie in one folder.
// Start-up changes the current folder, so the test's own is restored at the end.
class RunSessionTest : public ::testing::Test {
 protected:
  std::string programPath() const { return folder.file("folimor"); }

  // Writes the sources and gives their full paths.
  std::vector<std::string> sources(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
      if (!folder.exists(name)) folder.write(name, "A line of " + name + "\r\n");
      paths.push_back(folder.file(name));
    }
    return paths;
  }

  // Starts as the window would, both end-of-run options ticked (no preferences file yet).
  void startInteractive(Program& program) {
    ASSERT_EQ(program.session.startUp(programPath(), {}), Outcome::ShowWindow);
    ASSERT_TRUE(program.presenter.errorReports.empty());
    ASSERT_TRUE(program.preferences.reportTicked());
    ASSERT_TRUE(program.preferences.browserTicked());
  }

  testing::TempFolder folder;
  CodePage codePage{"UTF-8"};
  Collator collator{codePage, "en_US.UTF-8"};
  Program program{codePage, collator};

 private:
  testing::CurrentFolder testsOwnFolder_;
};

TEST_F(RunSessionTest, ReportListsEveryCreatedPageInCollationOrderAndOpensTheFirst) {
  struct Case {
    std::vector<std::string> dropped;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {{"b01.txt", "A02.txt", "a01.txt"}, {"a01.html", "A02.html", "b01.html"}},
      {{"p9.txt", "p10.txt"}, {"p10.html", "p9.html"}},
      {{"ch01.txt", "ch02.TXT", "ch01.txt"}, {"ch01.html", "ch01.html", "ch02.html"}},
  };
  WriteSettingsInUse(folder);
  startInteractive(program);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed.front());
    program.presenter.events.clear();
    program.presenter.boxes.clear();
    program.opener.opened.clear();

    program.session.dropRun(sources(c.dropped));

    const std::string report = ReportOf(folder.files(c.listed));
    EXPECT_EQ(program.presenter.events,
              (std::vector<std::string>{"front on", "box: " + report, "front off"}));
    ASSERT_EQ(program.presenter.boxes.size(), 1u);
    EXPECT_EQ(program.presenter.boxes[0].kind, MessageKind::Information);
    EXPECT_EQ(program.presenter.boxes[0].buttons, mbOK);
    EXPECT_EQ(program.opener.opened, folder.files({c.listed.front()}));
    EXPECT_TRUE(program.session.processedFiles().empty());
    for (const std::string& page : c.listed) EXPECT_TRUE(folder.exists(page)) << page;
  }
}

TEST_F(RunSessionTest, EndOfRunOptionsDecideReportAndBrowser) {
  struct Case {
    bool report;
    bool browser;
    std::vector<std::string> events;
    std::vector<std::string> opened;
  };
  const std::string report = ReportOf(folder.files({"ch01.html", "ch02.html"}));
  const std::vector<std::string> boxShown = {"front on", "box: " + report, "front off"};
  const Case cases[] = {
      {true, true, boxShown, folder.files({"ch01.html"})},
      {false, true, {}, folder.files({"ch02.html"})},  // the first page converted
      {true, false, boxShown, {}},
      {false, false, {}, {}},
  };
  WriteSettingsInUse(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "report " << c.report << ", browser " << c.browser);
    Program fresh(codePage, collator);
    startInteractive(fresh);
    fresh.preferences.setReportTicked(c.report);
    fresh.preferences.setBrowserTicked(c.browser);

    fresh.session.dropRun(sources({"ch02.txt", "ch01.txt"}));

    EXPECT_EQ(fresh.presenter.events, c.events);
    EXPECT_EQ(fresh.opener.opened, c.opened);
    EXPECT_TRUE(fresh.session.processedFiles().empty());
  }
}

TEST_F(RunSessionTest, RubyOptionFromThePreferencesServesBatchAndDropAlike) {
  const std::string typed = "<html>漢字《かんじ》<BR>\r\n</html>\r\n";
  const std::string ruby =
      "<html><ruby>漢字<rp>（</rp><rt>かんじ</rt><rp>）</rp></ruby><BR>\r\n</html>\r\n";
  const struct {
    const char* preferences;
    bool batch;
    std::string page;
  } cases[] = {
      {"", true, typed},
      {"", false, typed},
      {"[Option]\r\nAozoraRuby=0\r\n", false, typed},
      {"[Option]\r\nAozoraRuby=1\r\n", true, ruby},
      {"[Option]\r\nAozoraRuby=1\r\n", false, ruby},
  };
  WriteSettingsInUse(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.preferences << (c.batch ? "batch" : "drop"));
    folder.write("folimor.ini", c.preferences);
    folder.write("ch01.txt", "漢字《かんじ》\r\n");
    Program fresh(codePage, collator);
    if (c.batch) {
      EXPECT_EQ(fresh.session.startUp(programPath(), {"ch01.txt"}), Outcome::BatchFinished);
    } else {
      EXPECT_EQ(fresh.session.startUp(programPath(), {}), Outcome::ShowWindow);
      fresh.session.dropRun({folder.file("ch01.txt")});
    }
    EXPECT_TRUE(fresh.presenter.errorReports.empty());
    EXPECT_EQ(folder.read("ch01.html"), c.page);
  }
}

TEST_F(RunSessionTest, MissingTemplateWarnsForEachFileAndFinishesNothing) {
  startInteractive(program);  // no settings file: no template

  program.session.dropRun(sources({"ch01.txt", "ch02.txt"}));

  const std::string warning = "box: 雛形ﾌｧｲﾙを指定して下さい。";
  EXPECT_EQ(program.presenter.events, (std::vector<std::string>{warning, warning}));
  for (const RecordingPresenter::Box& box : program.presenter.boxes) {
    EXPECT_EQ(box.kind, MessageKind::Warning);
    EXPECT_EQ(box.buttons, mbOK);
  }
  EXPECT_TRUE(program.opener.opened.empty());
  EXPECT_FALSE(folder.exists("ch01.html"));
}

TEST_F(RunSessionTest, ErrorEndsTheDropRunAndLeavesNothingForTheNextRun) {
  WriteSettingsInUse(folder);
  startInteractive(program);

  program.session.dropRun(sources({"ch01.txt", "nonumber.txt", "ch03.txt"}));

  EXPECT_EQ(program.presenter.errorReports.size(), 1u);
  EXPECT_TRUE(program.presenter.boxes.empty());
  EXPECT_TRUE(program.opener.opened.empty());
  EXPECT_TRUE(folder.exists("ch01.html"));
  EXPECT_FALSE(folder.exists("ch03.html"));
  EXPECT_TRUE(program.session.processedFiles().empty());

  program.session.dropRun(sources({"ch05.txt"}));

  ASSERT_EQ(program.presenter.boxes.size(), 1u);
  EXPECT_EQ(program.presenter.boxes[0].text, ReportOf(folder.files({"ch05.html"})));
  EXPECT_EQ(program.opener.opened, folder.files({"ch05.html"}));
}

TEST_F(RunSessionTest, AnyFailureReachesTheErrorReportAsAJapaneseMessage) {
  const std::pair<std::exception_ptr, std::string> cases[] = {
      {std::make_exception_ptr(Error("ディスクがいっぱいです")), "ディスクがいっぱいです"},
      {std::make_exception_ptr(std::bad_alloc()), "メモリが不足しています"},
      {std::make_exception_ptr(std::length_error("basic_string::_M_create")),
       "メモリが不足しています"},
      {std::make_exception_ptr(std::out_of_range("vector::_M_range_check")),
       "予期しないエラーが発生しました"},
      {std::make_exception_ptr(42), "予期しないエラーが発生しました"},
  };
  WriteSettingsInUse(folder);
  startInteractive(program);
  for (const auto& [failure, message] : cases) {
    program.presenter.errorReports.clear();
    program.presenter.boxFailure = failure;

    program.session.dropRun(sources({"ch01.txt"}));

    EXPECT_EQ(program.presenter.errorReports, std::vector<std::string>{message});
  }
}

TEST_F(RunSessionTest, EmptyArgumentsCountAsNone) {
  WriteSettingsInUse(folder);

  EXPECT_EQ(program.session.startUp(programPath(), {"", ""}), Outcome::ShowWindow);

  EXPECT_TRUE(program.presenter.events.empty());
  EXPECT_EQ(CurrentFolder(), folder.path());
}

TEST_F(RunSessionTest, BatchConvertsArgumentsRelativeToTheProgramFolder) {
  WriteSettingsInUse(folder);
  sources({"ch01.txt", "ch02.txt"});
  folder.write("notes.md", "not a page");

  EXPECT_EQ(program.session.startUp(programPath(), {"", "ch02.txt", "notes.md", "ch01.txt"}),
            Outcome::BatchFinished);

  EXPECT_EQ(program.presenter.errorReports, std::vector<std::string>{});
  ASSERT_EQ(program.presenter.boxes.size(), 1u);
  EXPECT_EQ(program.presenter.boxes[0].text, ReportOf({"ch01.html", "ch02.html"}));
  EXPECT_EQ(program.opener.opened, std::vector<std::string>{"ch01.html"});
  EXPECT_TRUE(folder.exists("ch01.html"));
  EXPECT_TRUE(folder.exists("ch02.html"));
}

TEST_F(RunSessionTest, ErrorEndsTheBatchWithoutFinishingTheRun) {
  WriteSettingsInUse(folder);

  EXPECT_EQ(
      program.session.startUp(programPath(), sources({"ch01.txt", "nonumber.txt", "ch03.txt"})),
      Outcome::BatchFailed);

  EXPECT_EQ(program.presenter.errorReports.size(), 1u);
  EXPECT_TRUE(program.presenter.boxes.empty());
  EXPECT_TRUE(program.opener.opened.empty());
  // The page before the error is in place with its new text; nothing else is left behind.
  EXPECT_EQ(folder.read("ch01.html"), "<html>A line of ch01.txt<BR>\r\n</html>\r\n");
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"ch01.txt", "ch01.html", "nonumber.txt",
                                                     "ch03.txt", "template.html", "default.wqz"}));
}

// A folder given as input stands for the ".txt" files directly inside it, in report order.
TEST_F(RunSessionTest, AFolderArgumentOrDropConvertsTheTextFilesDirectlyInIt) {
  WriteSettingsInUse(folder);
  for (const char* name : {"book/ch02.txt", "book/ch01.TXT", "book/notes.md", "book/.hidden.txt",
                           "book/sub/ch03.txt", "book/dir.txt/ch04.txt"}) {
    folder.write(name, "text\r\n");
  }
  const std::string created =
      ReportOf({folder.file("book/ch01.html"), folder.file("book/ch02.html")});

  Program batch(codePage, collator);
  EXPECT_EQ(batch.session.startUp(programPath(), {"book"}), Outcome::BatchFinished);
  ASSERT_EQ(batch.presenter.boxes.size(), 1u);
  EXPECT_EQ(batch.presenter.boxes[0].text, ReportOf({"book/ch01.html", "book/ch02.html"}));

  startInteractive(program);
  program.session.dropRun({folder.file("book")});
  ASSERT_EQ(program.presenter.boxes.size(), 1u);
  EXPECT_EQ(program.presenter.boxes[0].text, created);
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"book", "template.html", "default.wqz"}));
  EXPECT_FALSE(folder.exists("book/sub/ch03.html"));
  EXPECT_FALSE(folder.exists("book/dir.txt/ch04.html"));
  EXPECT_FALSE(folder.exists("book/.hidden.html"));
  EXPECT_FALSE(folder.exists("book/notes.html"));
}

TEST_F(RunSessionTest, ProgramFolderThatCannotBeMadeCurrentEndsStartUpAndClosingWritesNothing) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
  };
  const Case cases[] = {{{}, Outcome::ShowWindow}, {{"ch01.txt"}, Outcome::BatchFailed}};
  WriteSettingsInUse(folder);
  sources({"ch01.txt"});
  ChangeCurrentFolder(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.size());
    Program fresh(codePage, collator);

    EXPECT_EQ(fresh.session.startUp(folder.file("missing/folimor"), c.arguments), c.outcome);
    fresh.session.writePreferencesAtClose();

    EXPECT_EQ(fresh.presenter.errorReports, std::vector<std::string>{IoError::messageFor(2)});
    EXPECT_TRUE(fresh.presenter.boxes.empty());
    EXPECT_EQ(CurrentFolder(), folder.path());
    EXPECT_FALSE(folder.exists("ch01.html"));
    EXPECT_FALSE(folder.exists("missing"));
    EXPECT_FALSE(folder.exists("folimor.ini"));
  }
}

TEST_F(RunSessionTest, ClosingWritesThePreferencesBesideTheProgram) {
  WriteSettingsInUse(folder);
  startInteractive(program);
  program.preferences.setReportTicked(false);

  program.session.writePreferencesAtClose();

  const std::string written = folder.read("folimor.ini");
  EXPECT_NE(written.find("FinishAndReport=0"), std::string::npos) << written;
  EXPECT_NE(written.find("WqzFileName=" + folder.file("default.wqz")), std::string::npos)
      << written;
  EXPECT_TRUE(program.presenter.errorReports.empty());
}

TEST_F(RunSessionTest, BadSettingsFileAtStartUpIsReported) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
  };
  const Case cases[] = {{{}, Outcome::ShowWindow}, {{"ch01.txt"}, Outcome::BatchFailed}};
  WriteSettingsInUse(folder, "<html>%BODY%</html>",
                     "[PatternList]\r\nName=%TITLE%\r\nValue=abc,1,\r\n");
  sources({"ch01.txt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.size());
    Program fresh(codePage, collator);

    EXPECT_EQ(fresh.session.startUp(programPath(), c.arguments), c.outcome);

    EXPECT_EQ(fresh.presenter.errorReports, std::vector<std::string>{"'abc' は数値ではありません"});
    EXPECT_FALSE(folder.exists("ch01.html"));
  }
}

}  // namespace
}  // namespace folimor
