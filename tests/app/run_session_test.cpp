#include "app/run_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <new>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "conversion/contents_pages.h"
#include "platform/current_folder.h"
#include "platform/io_error.h"
#include "platform/program_location.h"
#include "tests/app/recording_page_opener.h"
#include "tests/app/recording_presenter.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"
#include "tests/support/run_report.h"
#include "tests/support/scoped_current_folder.h"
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
  std::string programPath() const { return folder_.file("folimor"); }

  // Writes the sources and gives their full paths.
  std::vector<std::string> sources(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
      if (!folder_.exists(name)) folder_.write(name, "A line of " + name + "\r\n");
      paths.push_back(folder_.file(name));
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

  testing::TempFolder folder_;
  CodePage codePage_{"UTF-8"};
  Collator collator_{codePage_, "en_US.UTF-8"};
  Program program_{codePage_, collator_};

 private:
  testing::ScopedCurrentFolder testsOwnFolder_;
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
  WriteSettingsInUse(folder_);
  startInteractive(program_);
  // One session for all: each report listing only its own run's pages shows that the run before
  // left nothing behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed.front());
    program_.presenter.events.clear();
    program_.presenter.boxes.clear();
    program_.opener.opened.clear();

    program_.session.dropRun(sources(c.dropped));

    const std::string report = ReportOf(folder_.files(c.listed));
    EXPECT_EQ(program_.presenter.events,
              (std::vector<std::string>{"front on", "box: " + report, "front off"}));
    ASSERT_EQ(program_.presenter.boxes.size(), 1u);
    EXPECT_EQ(program_.presenter.boxes[0].kind, MessageKind::Information);
    EXPECT_EQ(program_.presenter.boxes[0].buttons, mbOK);
    EXPECT_EQ(program_.opener.opened, folder_.files({c.listed.front()}));
    for (const std::string& page : c.listed) EXPECT_TRUE(folder_.exists(page)) << page;
  }
}

TEST_F(RunSessionTest, EndOfRunOptionsDecideReportAndBrowser) {
  struct Case {
    bool report;
    bool browser;
    std::vector<std::string> events;
    std::vector<std::string> opened;
  };
  const std::string report = ReportOf(folder_.files({"ch01.html", "ch02.html"}));
  const std::vector<std::string> boxShown = {"front on", "box: " + report, "front off"};
  const Case cases[] = {
      {true, true, boxShown, folder_.files({"ch01.html"})},
      {false, true, {}, folder_.files({"ch02.html"})},  // the first page converted
      {true, false, boxShown, {}},
      {false, false, {}, {}},
  };
  WriteSettingsInUse(folder_);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "report " << c.report << ", browser " << c.browser);
    Program fresh(codePage_, collator_);
    startInteractive(fresh);
    fresh.preferences.setReportTicked(c.report);
    fresh.preferences.setBrowserTicked(c.browser);

    fresh.session.dropRun(sources({"ch02.txt", "ch01.txt"}));

    EXPECT_EQ(fresh.presenter.events, c.events);
    EXPECT_EQ(fresh.opener.opened, c.opened);

    // Whatever the options, the run left nothing behind for the next one.
    fresh.preferences.setReportTicked(true);
    fresh.preferences.setBrowserTicked(true);
    fresh.presenter.boxes.clear();
    fresh.session.dropRun(sources({"ch03.txt"}));
    ASSERT_EQ(fresh.presenter.boxes.size(), 1u);
    EXPECT_EQ(fresh.presenter.boxes[0].text, ReportOf(folder_.files({"ch03.html"})));
    EXPECT_EQ(fresh.opener.opened.back(), folder_.file("ch03.html"));
  }
}

TEST_F(RunSessionTest, WarningsOfARunThatMadeNoPageShowInOneWarningBox) {
  startInteractive(program_);

  program_.session.FinishRun({"一つ目: /a.txt", "二つ目: /b.txt"});

  ASSERT_EQ(program_.presenter.boxes.size(), 1u);
  EXPECT_EQ(program_.presenter.boxes[0].text, "一つ目: /a.txt\r\n二つ目: /b.txt");
  EXPECT_EQ(program_.presenter.boxes[0].kind, MessageKind::Warning);
  EXPECT_TRUE(program_.opener.opened.empty());
}

// A source whose character set cannot be named is converted as it is, and its warning ends the
// report, or, with the report off, shows in one warning box after the run; once per source.
TEST_F(RunSessionTest, WarningsOfADropEndTheReportOrShowInOneBox) {
  WriteSettingsInUse(folder_);
  folder_.write("ch01.txt", "\xA7\xFE\x81\xEEx\xC1\x9A\xF4\xB3");
  const std::string warning =
      "文字ｺｰﾄﾞを判別できないため、そのまま使います: " + folder_.file("ch01.txt");
  for (const bool report : {true, false}) {
    SCOPED_TRACE(report ? "report on" : "report off");
    Program fresh(codePage_, collator_);
    startInteractive(fresh);
    fresh.preferences.setReportTicked(report);

    fresh.session.dropRun(sources({"ch01.txt", "ch02.txt", "ch01.txt"}));

    ASSERT_EQ(fresh.presenter.boxes.size(), 1u);
    const std::string pages = ReportOf(folder_.files({"ch01.html", "ch01.html", "ch02.html"}));
    EXPECT_EQ(fresh.presenter.boxes[0].text, report ? pages + "\r\n" + warning : warning);
    EXPECT_EQ(fresh.presenter.boxes[0].kind,
              report ? MessageKind::Information : MessageKind::Warning);
    EXPECT_EQ(fresh.opener.opened, folder_.files({"ch01.html"}));
  }
}

TEST_F(RunSessionTest, NotationFromThePreferencesServesBatchAndDropAlike) {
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
      {"[Option]\r\nNotation=0\r\n", false, typed},
      {"[Option]\r\nNotation=1\r\n", true, ruby},
      {"[Option]\r\nNotation=1\r\n", false, ruby},
      {"[Option]\r\nAozoraRuby=1\r\n", true, ruby},
  };
  WriteSettingsInUse(folder_);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.preferences << (c.batch ? "batch" : "drop"));
    folder_.write("folimor.ini", c.preferences);
    folder_.write("ch01.txt", "漢字《かんじ》\r\n");
    Program fresh(codePage_, collator_);
    if (c.batch) {
      EXPECT_EQ(fresh.session.startUp(programPath(), {"ch01.txt"}), Outcome::BatchFinished);
    } else {
      EXPECT_EQ(fresh.session.startUp(programPath(), {}), Outcome::ShowWindow);
      fresh.session.dropRun({folder_.file("ch01.txt")});
    }
    EXPECT_TRUE(fresh.presenter.errorReports.empty());
    EXPECT_EQ(folder_.read("ch01.html"), c.page);
  }
}

// With the option on, a run that made pages ends with its folder's contents page, listed last in
// the report; the browser still opens the first page.  Off, nothing more is written.
TEST_F(RunSessionTest, ContentsPageEndsARunThatMadePagesInBatchAndDropAlike) {
  const std::string contents = std::string(kContentsMarker) +
                               "\r\n<html><a href=\"ch01.html\">ch01.html</a><BR>\r\n"
                               "<a href=\"ch02.html\">ch02.html</a><BR>\r\n</html>\r\n";
  const struct {
    const char* preferences;
    bool batch;
    bool madeContents;
  } cases[] = {
      {"[Option]\r\nMakeContents=1\r\n", true, true},
      {"[Option]\r\nMakeContents=1\r\n", false, true},
      {"", true, false},
      {"[Option]\r\nMakeContents=0\r\n", false, false},
  };
  WriteSettingsInUse(folder_);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.preferences << (c.batch ? "batch" : "drop"));
    folder_.write("folimor.ini", c.preferences);
    std::filesystem::remove(folder_.file("index.html"));
    const std::vector<std::string> run = sources({"ch02.txt", "ch01.txt"});
    Program fresh(codePage_, collator_);
    if (c.batch) {
      EXPECT_EQ(fresh.session.startUp(programPath(), run), Outcome::BatchFinished);
    } else {
      startInteractive(fresh);
      fresh.session.dropRun(run);
    }

    std::vector<std::string> listed = {"ch01.html", "ch02.html"};
    if (c.madeContents) listed.push_back("index.html");
    ASSERT_EQ(fresh.presenter.boxes.size(), 1u);
    EXPECT_EQ(fresh.presenter.boxes[0].text, ReportOf(folder_.files(listed)));
    EXPECT_EQ(fresh.opener.opened, folder_.files({"ch01.html"}));
    EXPECT_EQ(folder_.exists("index.html"), c.madeContents);
    if (c.madeContents) {
      EXPECT_EQ(folder_.read("index.html"), contents);
    }
  }
}

// The author's own index.html stays, with one warning line: on the run's lines in headless work,
// else at the end of the report, or in one warning box when the report is off.
TEST_F(RunSessionTest, AHandWrittenContentsPageIsKeptWithAWarning) {
  const struct {
    const char* what;
    bool headless;
    bool report;
  } cases[] = {
      {"headless batch", true, true},
      {"window, report on", false, true},
      {"window, report off", false, false},
  };
  WriteSettingsInUse(folder_);
  folder_.write("folimor.ini", "[Option]\r\nMakeContents=1\r\n");
  folder_.write("index.html", "<html>my own list</html>");
  const std::string warning =
      "手書きの index.html があるため目次を作りません: " + folder_.file("index.html");
  const std::string report = ReportOf(folder_.files({"ch01.html"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program fresh(codePage_, collator_);
    std::ostringstream runLines;
    if (c.headless) {
      fresh.session.writeRunLinesOn(runLines);
      EXPECT_EQ(fresh.session.startUp(programPath(), sources({"ch01.txt"})),
                Outcome::BatchFinished);
    } else {
      startInteractive(fresh);
      fresh.preferences.setReportTicked(c.report);
      fresh.session.dropRun(sources({"ch01.txt"}));
    }

    EXPECT_EQ(folder_.read("index.html"), "<html>my own list</html>");
    EXPECT_EQ(runLines.str(), c.headless ? warning + "\n" : "");
    std::vector<std::string> boxes;
    for (const auto& box : fresh.presenter.boxes) boxes.push_back(box.text);
    if (c.headless) {
      EXPECT_EQ(boxes, std::vector<std::string>{report});
    } else if (c.report) {
      EXPECT_EQ(boxes, std::vector<std::string>{report + "\r\n" + warning});
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{warning});
      EXPECT_EQ(fresh.presenter.boxes[0].kind, MessageKind::Warning);
    }
  }
}

// An error ends the run before its end: the contents page stays as the run before left it.
TEST_F(RunSessionTest, AnErrorMidRunLeavesThePreviousContentsPage) {
  WriteSettingsInUse(folder_);
  folder_.write("folimor.ini", "[Option]\r\nMakeContents=1\r\n");
  const std::string previous = std::string(kContentsMarker) + "\r\nthe previous list\r\n";
  folder_.write("index.html", previous);
  startInteractive(program_);

  program_.session.dropRun(sources({"ch01.txt", "nonumber.txt", "ch03.txt"}));

  EXPECT_EQ(program_.presenter.errorReports.size(), 1u);
  EXPECT_TRUE(folder_.exists("ch01.html"));
  EXPECT_EQ(folder_.read("index.html"), previous);
}

TEST_F(RunSessionTest, MissingTemplateWarnsForEachFileAndFinishesNothing) {
  startInteractive(program_);  // no settings file: no template

  program_.session.dropRun(sources({"ch01.txt", "ch02.txt"}));

  const std::string warning = "box: 雛形ﾌｧｲﾙを指定して下さい。";
  EXPECT_EQ(program_.presenter.events, (std::vector<std::string>{warning, warning}));
  for (const RecordingPresenter::Box& box : program_.presenter.boxes) {
    EXPECT_EQ(box.kind, MessageKind::Warning);
    EXPECT_EQ(box.buttons, mbOK);
  }
  EXPECT_TRUE(program_.opener.opened.empty());
  EXPECT_FALSE(folder_.exists("ch01.html"));
}

TEST_F(RunSessionTest, ErrorEndsTheDropRunAndLeavesNothingForTheNextRun) {
  WriteSettingsInUse(folder_);
  startInteractive(program_);

  program_.session.dropRun(sources({"ch01.txt", "nonumber.txt", "ch03.txt"}));

  EXPECT_EQ(program_.presenter.errorReports.size(), 1u);
  EXPECT_TRUE(program_.presenter.boxes.empty());
  EXPECT_TRUE(program_.opener.opened.empty());
  EXPECT_TRUE(folder_.exists("ch01.html"));
  EXPECT_FALSE(folder_.exists("ch03.html"));

  program_.session.dropRun(sources({"ch05.txt"}));

  ASSERT_EQ(program_.presenter.boxes.size(), 1u);
  EXPECT_EQ(program_.presenter.boxes[0].text, ReportOf(folder_.files({"ch05.html"})));
  EXPECT_EQ(program_.opener.opened, folder_.files({"ch05.html"}));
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
  WriteSettingsInUse(folder_);
  startInteractive(program_);
  for (const auto& [failure, message] : cases) {
    program_.presenter.errorReports.clear();
    program_.presenter.boxFailure = failure;

    program_.session.dropRun(sources({"ch01.txt"}));

    EXPECT_EQ(program_.presenter.errorReports, std::vector<std::string>{message});
  }
}

TEST_F(RunSessionTest, EmptyArgumentsCountAsNone) {
  WriteSettingsInUse(folder_);

  EXPECT_EQ(program_.session.startUp(programPath(), {"", ""}), Outcome::ShowWindow);

  EXPECT_TRUE(program_.presenter.events.empty());
  EXPECT_EQ(CurrentFolder(), folder_.path());
}

TEST_F(RunSessionTest, BatchConvertsArgumentsRelativeToTheProgramFolder) {
  WriteSettingsInUse(folder_);
  sources({"ch01.txt", "ch02.txt"});
  folder_.write("notes.md", "not a page");

  EXPECT_EQ(program_.session.startUp(programPath(), {"", "ch02.txt", "notes.md", "ch01.txt"}),
            Outcome::BatchFinished);

  EXPECT_EQ(program_.presenter.errorReports, std::vector<std::string>{});
  ASSERT_EQ(program_.presenter.boxes.size(), 1u);
  EXPECT_EQ(program_.presenter.boxes[0].text, ReportOf({"ch01.html", "ch02.html"}));
  EXPECT_EQ(program_.opener.opened, std::vector<std::string>{"ch01.html"});
  EXPECT_TRUE(folder_.exists("ch01.html"));
  EXPECT_TRUE(folder_.exists("ch02.html"));
}

TEST_F(RunSessionTest, ErrorEndsTheBatchWithoutFinishingTheRun) {
  WriteSettingsInUse(folder_);

  EXPECT_EQ(
      program_.session.startUp(programPath(), sources({"ch01.txt", "nonumber.txt", "ch03.txt"})),
      Outcome::BatchFailed);

  EXPECT_EQ(program_.presenter.errorReports.size(), 1u);
  EXPECT_TRUE(program_.presenter.boxes.empty());
  EXPECT_TRUE(program_.opener.opened.empty());
  // The page before the error is in place with its new text; nothing else is left behind.
  EXPECT_EQ(folder_.read("ch01.html"), "<html>A line of ch01.txt<BR>\r\n</html>\r\n");
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"ch01.txt", "ch01.html", "nonumber.txt",
                                                      "ch03.txt", "template.html", "default.wqz"}));
}

// A folder given as input stands for the ".txt" files directly inside it, in report order.
TEST_F(RunSessionTest, AFolderArgumentOrDropConvertsTheTextFilesDirectlyInIt) {
  WriteSettingsInUse(folder_);
  for (const char* name : {"book/ch02.txt", "book/ch01.TXT", "book/notes.md", "book/.hidden.txt",
                           "book/sub/ch03.txt", "book/dir.txt/ch04.txt"}) {
    folder_.write(name, "text\r\n");
  }
  const std::string created =
      ReportOf({folder_.file("book/ch01.html"), folder_.file("book/ch02.html")});

  Program batch(codePage_, collator_);
  EXPECT_EQ(batch.session.startUp(programPath(), {"book"}), Outcome::BatchFinished);
  ASSERT_EQ(batch.presenter.boxes.size(), 1u);
  EXPECT_EQ(batch.presenter.boxes[0].text, ReportOf({"book/ch01.html", "book/ch02.html"}));

  startInteractive(program_);
  program_.session.dropRun({folder_.file("book")});
  ASSERT_EQ(program_.presenter.boxes.size(), 1u);
  EXPECT_EQ(program_.presenter.boxes[0].text, created);
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"book", "template.html", "default.wqz"}));
  EXPECT_FALSE(folder_.exists("book/sub/ch03.html"));
  EXPECT_FALSE(folder_.exists("book/dir.txt/ch04.html"));
  EXPECT_FALSE(folder_.exists("book/.hidden.html"));
  EXPECT_FALSE(folder_.exists("book/notes.html"));
}

TEST_F(RunSessionTest, ProgramFolderThatCannotBeMadeCurrentEndsStartUpAndClosingWritesNothing) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
  };
  const Case cases[] = {{{}, Outcome::ShowWindow}, {{"ch01.txt"}, Outcome::BatchFailed}};
  WriteSettingsInUse(folder_);
  sources({"ch01.txt"});
  ChangeCurrentFolder(folder_.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.size());
    Program fresh(codePage_, collator_);

    EXPECT_EQ(fresh.session.startUp(folder_.file("missing/folimor"), c.arguments), c.outcome);
    fresh.session.writePreferencesAtClose();

    EXPECT_EQ(fresh.presenter.errorReports, std::vector<std::string>{IoError::messageFor(2)});
    EXPECT_TRUE(fresh.presenter.boxes.empty());
    EXPECT_EQ(CurrentFolder(), folder_.path());
    EXPECT_FALSE(folder_.exists("ch01.html"));
    EXPECT_FALSE(folder_.exists("missing"));
    EXPECT_FALSE(folder_.exists("folimor.ini"));
  }
}

TEST_F(RunSessionTest, ClosingWritesThePreferencesBesideTheProgram) {
  WriteSettingsInUse(folder_);
  startInteractive(program_);
  program_.preferences.setReportTicked(false);

  program_.session.writePreferencesAtClose();

  const std::string written = folder_.read("folimor.ini");
  EXPECT_NE(written.find("FinishAndReport=0"), std::string::npos) << written;
  EXPECT_NE(written.find("WqzFileName=" + folder_.file("default.wqz")), std::string::npos)
      << written;
  EXPECT_TRUE(program_.presenter.errorReports.empty());
}

TEST_F(RunSessionTest, BadSettingsFileAtStartUpIsReported) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
  };
  const Case cases[] = {{{}, Outcome::ShowWindow}, {{"ch01.txt"}, Outcome::BatchFailed}};
  WriteSettingsInUse(folder_, "<html>%BODY%</html>",
                     "[PatternList]\r\nName=%TITLE%\r\nValue=abc,1,\r\n");
  sources({"ch01.txt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.size());
    Program fresh(codePage_, collator_);

    EXPECT_EQ(fresh.session.startUp(programPath(), c.arguments), c.outcome);

    EXPECT_EQ(fresh.presenter.errorReports, std::vector<std::string>{"'abc' は数値ではありません"});
    EXPECT_FALSE(folder_.exists("ch01.html"));
  }
}

// Records the sources in the order the run takes them.
struct ConversionOrder : NoRunProgress {
  void converting(std::size_t, std::size_t, const std::string& source) override {
    sources.push_back(source);
  }
  std::vector<std::string> sources;
};

TEST_F(RunSessionTest, AFoldersSourcesAreConvertedInTheReportsOrder) {
  // Letter cases and numbers that byte order would sort otherwise, made in no order.
  std::vector<std::string> names;
  for (int number = 1; number <= 40; ++number) {
    names.push_back((number % 2 == 0 ? "part" : "Part") + std::to_string(number) + ".txt");
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(19));
  for (const std::string& name : names) folder_.write("book/" + name, "A line\r\n");
  WriteSettingsInUse(folder_);
  startInteractive(program_);
  ConversionOrder order;
  program_.session.setProgress(order);

  program_.session.dropRun({folder_.file("book")});

  ASSERT_EQ(order.sources.size(), names.size());
  std::vector<std::string> pages;
  for (const std::string& source : order.sources) {
    pages.push_back(source.substr(0, source.size() - 4) + ".html");
  }
  ASSERT_FALSE(program_.presenter.boxes.empty());
  EXPECT_EQ(program_.presenter.boxes.back().text, ReportOf(pages));
}

}  // namespace
}  // namespace folimor
