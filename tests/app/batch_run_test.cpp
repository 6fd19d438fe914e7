#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "tests/app/child_program.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ProgramResult;
using testing::RunProgram;
using testing::RunProgramOnTerminal;

// The built program copied into a folder of its own, with its preferences (pages are not opened
// in a browser), its settings file in use and a template beside it, and a small book below it.
// It is started as a user would start it on a machine without a display, from another folder.
class BatchRunTest : public ::testing::Test {
 protected:
  BatchRunTest() {
    std::filesystem::copy_file(FOLIMOR_EXECUTABLE, programFolder_.file("folimor"));
    programFolder_.write("folimor.ini", kPreferences);
    testing::WriteSettingsInUse(programFolder_);
    programFolder_.write("book/ch01.txt", "First page\r\n");
    programFolder_.write("book/ch02.txt", "Second page\r\n");
  }

  ProgramResult run(const std::vector<std::string>& arguments,
                    const std::string& standardOutputFile = {}) const {
    return RunProgram(programFolder_.file("folimor"), arguments, workFolder_.path(),
                      runtimeFolder_.path(), standardOutputFile);
  }

  std::string page(const std::string& name) const { return programFolder_.file("book/" + name); }

  static constexpr const char* kPreferences = "[Option]\r\nFinishAndBrowser=0\r\n";
  testing::TempFolder programFolder_;
  testing::TempFolder workFolder_;
  testing::TempFolder runtimeFolder_;
};

TEST_F(BatchRunTest, WritesThePagesPrintsTheReportAndLeavesThePreferences) {
  const ProgramResult result = run({page("ch02.txt"), page("ch01.txt")});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "情報\n以下 2 個のﾌｧｲﾙを作成しました。\n" + page("ch01.html") + "\n" +
                            page("ch02.html") + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(programFolder_.exists("book/ch01.html"));
  EXPECT_TRUE(programFolder_.exists("book/ch02.html"));
  EXPECT_EQ(programFolder_.read("folimor.ini"), kPreferences);
}

TEST_F(BatchRunTest, ErrorIsPrintedAndEndsTheBatchWithStatusOne) {
  programFolder_.write("book/contents.txt", "No page number\r\n");

  const ProgramResult result = run({page("ch01.txt"), page("contents.txt"), page("ch02.txt")});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Folimor ver1.1\n'' は数値ではありません.\n変換中のﾌｧｲﾙ: " +
                            page("contents.txt") + "\n");
  EXPECT_FALSE(programFolder_.exists("book/ch02.html"));
  EXPECT_EQ(programFolder_.read("folimor.ini"), kPreferences);
}

TEST_F(BatchRunTest, RelativeArgumentIsTakenFromTheProgramFolder) {
  const ProgramResult result = run({"book/ch01.txt"});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\nbook/ch01.html\n");
  EXPECT_TRUE(programFolder_.exists("book/ch01.html"));
  EXPECT_TRUE(std::filesystem::is_empty(workFolder_.path()));
}

// The error names the source as it was given: relative, or inside a folder given as the source.
TEST_F(BatchRunTest, ErrorNamesTheSourceAsTheUserGaveIt) {
  programFolder_.write("book/第01章.txt", "No page number\r\n");
  const struct {
    std::string argument;
    std::string named;
  } cases[] = {
      {"book/第01章.txt", "book/第01章.txt"},
      {"book", "book/第01章.txt"},
      {page("第01章.txt"), page("第01章.txt")},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.argument);
    const ProgramResult result = run({testCase.argument});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "Folimor ver1.1\n'' は数値ではありません.\n変換中のﾌｧｲﾙ: " + testCase.named + "\n");
  }
}

// On a terminal the run shows one line that it rewrites and wipes before the report; the
// tests above show that nothing of it reaches standard error when that is not a terminal.
TEST_F(BatchRunTest, OnATerminalAProgressLineIsShownAndWipedBeforeTheReport) {
  if (!testing::TerminalsAvailable()) GTEST_SKIP() << "no terminal can be had here (no /dev/pts)";
  const std::string terminal =
      RunProgramOnTerminal(programFolder_.file("folimor"), {page("ch01.txt"), page("ch02.txt")},
                           workFolder_.path(), runtimeFolder_.path());

  const std::string wipe = "\r\x1b[K";
  const std::string line = wipe + "変換中 0/2: " + page("ch01.txt");
  const std::string report = "情報\r\n以下 2 個のﾌｧｲﾙを作成しました。\r\n";
  EXPECT_EQ(terminal.find(line), 0u) << terminal;
  const std::size_t reportAt = terminal.find(report);
  ASSERT_NE(reportAt, std::string::npos) << terminal;
  EXPECT_EQ(terminal.rfind(wipe, reportAt), reportAt - wipe.size()) << terminal;
  EXPECT_TRUE(programFolder_.exists("book/ch02.html"));
}

// Each argument that gives nothing to convert is named on standard error, in its turn, and the
// run goes on: the status stays 0.
TEST_F(BatchRunTest, ArgumentsThatGiveNothingToConvertAreNamedOnStandardError) {
  programFolder_.write("book/notes.md", "Notes\r\n");
  std::filesystem::create_directories(programFolder_.file("empty"));
  programFolder_.write("drafts/old.TXT.bak", "Draft\r\n");
  // "-platform xcb" would make the program look for a display if it were taken as Qt's option.
  const ProgramResult result = run({"book/notes.md", "-platform", "xcb", page("ch01.txt"), "empty",
                                    programFolder_.file("drafts"), "mistyped-book"});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\n" + page("ch01.html") + "\n");
  EXPECT_EQ(result.err,
            "ﾃｷｽﾄﾌｧｲﾙ(.txt)ではないため処理しません: book/notes.md\n"
            "見つかりません: -platform\n"
            "見つかりません: xcb\n"
            "ﾃｷｽﾄﾌｧｲﾙ(.txt)がありません: empty\n"
            "ﾃｷｽﾄﾌｧｲﾙ(.txt)がありません: " +
                programFolder_.file("drafts") +
                "\n"
                "見つかりません: mistyped-book\n");
}

// A ".txt" source that is not converted because the template is missing has its warning already:
// no second line names it.  No page was made, which the status tells.
TEST_F(BatchRunTest, ATextFileWithoutItsTemplateIsNamedOnlyByTheWarning) {
  std::filesystem::remove(programFolder_.file("template.html"));

  const ProgramResult result = run({page("ch01.txt"), "book"});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  const std::string warning = "警告\n雛形ﾌｧｲﾙを指定して下さい。\n";
  EXPECT_EQ(result.err, warning + warning + warning);
}

// Sources are read in their own character set: a UTF-8 text under a Shift_JIS locale makes a
// Shift_JIS page, with a reference for the character Shift_JIS lacks.  Bytes whose set cannot be
// named are used as they are, with one warning line that names the source; the run succeeds.
TEST_F(BatchRunTest, SourcesAreReadInTheirOwnSetOrWithAWarning) {
  programFolder_.write("book/ch01.txt", "𠮷野家の牛丼\r\n");
  const ProgramResult underShiftJis =
      RunProgram(programFolder_.file("folimor"), {page("ch01.txt")}, workFolder_.path(),
                 runtimeFolder_.path(), {}, {{"LC_ALL", "ja_JP.SJIS"}});
  EXPECT_EQ(underShiftJis.exitCode, 0);
  EXPECT_EQ(underShiftJis.err, "");
  EXPECT_EQ(programFolder_.read("book/ch01.html"),
            "<html>&#x20BB7;\x96\xEC\x89\xC6\x82\xCC\x8B\x8D\x98\xA5<BR>\r\n</html>\r\n");

  const std::string undetectable = "\xA7\xFE\x81\xEEx\xC1\x9A\xF4\xB3";
  programFolder_.write("book/ch02.txt", undetectable);
  const ProgramResult result = run({page("ch02.txt")});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "文字ｺｰﾄﾞを判別できないため、そのまま使います: " + page("ch02.txt") + "\n");
  EXPECT_EQ(programFolder_.read("book/ch02.html"), "<html>" + undetectable + "<BR>\r\n</html>\r\n");
}

// A display that is named but does not open (a stale DISPLAY, a Wayland socket without Qt's
// plugin for it) leaves batch work headless: the pages are written, the boxes printed.
TEST_F(BatchRunTest, ADisplayThatDoesNotOpenLeavesBatchWorkHeadless) {
  for (const auto& [variable, value] : std::vector<std::pair<std::string, std::string>>{
           {"DISPLAY", ":65001"}, {"WAYLAND_DISPLAY", "folimor-no-such"}}) {
    SCOPED_TRACE(variable);
    std::filesystem::remove(page("ch01.html"));
    const ProgramResult result =
        RunProgram(programFolder_.file("folimor"), {page("ch01.txt")}, workFolder_.path(),
                   runtimeFolder_.path(), {}, {{variable, value}});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\n" + page("ch01.html") + "\n");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(programFolder_.exists("book/ch01.html"));
  }
}

// The window alone needs the display, and says so in one line when it does not open.
TEST_F(BatchRunTest, TheWindowWithADisplayThatDoesNotOpenSaysSoInOneLine) {
  const ProgramResult result = RunProgram(programFolder_.file("folimor"), {}, workFolder_.path(),
                                          runtimeFolder_.path(), {}, {{"DISPLAY", ":65001"}});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "画面を開けません (DISPLAY=:65001)。ﾌｧｲﾙを指定すると画面なしで変換します。\n");
  EXPECT_EQ(programFolder_.read("folimor.ini"), kPreferences);
}

TEST_F(BatchRunTest, AReportThatCannotBePrintedEndsTheBatchWithStatusOne) {
  const ProgramResult result = run({page("ch01.txt")}, "/dev/full");

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Folimor ver1.1\nストリームへの書き込みエラー.\n");
  EXPECT_TRUE(programFolder_.exists("book/ch01.html"));
}

// Named as a source, a device is refused at once: it is never read.
TEST_F(BatchRunTest, ADeviceAsASourceIsRefusedWithoutBeingRead) {
  std::filesystem::create_symlink("/dev/zero", programFolder_.file("book/ch03.txt"));

  const ProgramResult result = run({page("ch03.txt")});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "Folimor ver1.1\nファイルへのアクセスが拒否されました.\n変換中のﾌｧｲﾙ: " +
                            page("ch03.txt") + "\n");
  EXPECT_FALSE(programFolder_.exists("book/ch03.html"));
}

// Without a display there is no window to show, so a start with nothing to convert ends at once.
TEST_F(BatchRunTest, NothingToConvertWithoutADisplayPrintsTheUsageAndEndsWithOne) {
  const std::vector<std::vector<std::string>> commandLines = {{}, {""}, {"", ""}};
  for (const std::vector<std::string>& arguments : commandLines) {
    const ProgramResult result = run(arguments);

    EXPECT_EQ(result.exitCode, 1) << arguments.size();
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, UsageLine() + "\n");
  }
  EXPECT_EQ(programFolder_.read("folimor.ini"), kPreferences);
}

TEST_F(BatchRunTest, HelpAndVersionAloneAnswerOnStandardOutput) {
  const ProgramResult version = run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "Folimor ver1.1\n");
  EXPECT_EQ(version.err, "");

  for (const std::string option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const ProgramResult help = run({option});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("folimor FILE|FOLDER..."), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Preferences (report, browser, settings file in use): " +
                            programFolder_.file("folimor.ini") + "\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("Exit status: 0"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
  }
}

// Beside other arguments, "--help", "-h" and "--version" are file names like any other.
TEST_F(BatchRunTest, HelpOrVersionBesideFilesIsAFileName) {
  for (const std::string option : {"--help", "-h", "--version"}) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {option, "book/ch01.txt"}, {"book/ch01.txt", option}}) {
      const ProgramResult result = run(arguments);

      EXPECT_EQ(result.exitCode, 0);
      EXPECT_EQ(result.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\nbook/ch01.html\n");
      EXPECT_EQ(result.err, "見つかりません: " + option + "\n");
    }
  }
}

// Without a login session's runtime folder, and with the browser option on, Qt has notices of
// its own to give; the terminal still shows only the program's own lines.
TEST_F(BatchRunTest, StandardErrorHoldsOnlyTheProgramsOwnLines) {
  programFolder_.write("folimor.ini", "[Option]\r\nFinishAndReport=1\r\nFinishAndBrowser=1\r\n");
  const auto runWithoutSession = [this](const std::string& source) {
    return RunProgram(programFolder_.file("folimor"), {source}, workFolder_.path(), "");
  };

  const ProgramResult converted = runWithoutSession("book/ch01.txt");
  EXPECT_EQ(converted.exitCode, 0);
  EXPECT_EQ(converted.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\nbook/ch01.html\n");
  EXPECT_EQ(converted.err, "");

  programFolder_.write("book/contents.txt", "No page number\r\n");
  const ProgramResult failed = runWithoutSession("book/contents.txt");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.err,
            "Folimor ver1.1\n'' は数値ではありません.\n変換中のﾌｧｲﾙ: book/contents.txt\n");
}

}  // namespace
}  // namespace folimor
