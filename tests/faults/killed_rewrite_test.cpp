#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/strace.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

// The calls that change a file, and the program's start, whose process is the main thread's.
constexpr const char* kChangingCalls =
    "execve,openat,write,pwrite64,fsync,fdatasync,fallocate,ftruncate,rename,renameat,renameat2,"
    "unlink,unlinkat";

// One call of the main thread: its name and how many calls of that name came up to it, as
// strace's "when=" counts them.
using Step = std::pair<std::string, int>;

// The steps of the main thread from the opening of `file` for the rewrite to the last call that
// concerns `file`, its recovery copy or `stateFolder` itself.
std::vector<Step> RewriteSteps(const std::string& log, const std::string& file,
                               const std::string& stateFolder) {
  std::vector<TracedCall> calls = ReadTrace(log);
  if (calls.empty()) return {};
  const pid_t main = calls.front().process;
  std::erase_if(calls, [main](const TracedCall& call) { return call.process != main; });
  std::vector<Step> steps;
  std::map<std::string, int> counts;
  std::size_t lastConcerning = 0;
  bool started = false;
  for (const TracedCall& call : calls) {
    const int count = ++counts[call.name];
    started = started ||
              (call.name == "openat" && call.line.find('"' + file + '"') != std::string::npos &&
               call.line.find("O_RDWR") != std::string::npos);
    if (!started || call.name == "execve") continue;
    steps.emplace_back(call.name, count);
    if (call.line.find(file) != std::string::npos || call.line.find(".copy") != std::string::npos ||
        call.line.find(".partial") != std::string::npos ||
        call.line.find(stateFolder + ">") != std::string::npos) {
      lastConcerning = steps.size();
    }
  }
  steps.resize(lastConcerning);
  return steps;
}

// A book folder that takes no new file, whose files nobody may rewrite in place, and the
// program, which nobody runs.  Root passes every permission, so the programs run as nobody.
class KilledRewriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "running the program as another user needs root";
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
    if (const std::string why = WhyStraceCannotRun(); !why.empty()) GTEST_SKIP() << why;
    user_ = {nobody->pw_uid, nobody->pw_gid};
    program_.openTo(user_);
    chmod(work_.path().c_str(), 0755);
    other_ = work_.write("other/ch01.txt", "Another book\r\n");
    chown(work_.file("other").c_str(), user_.uid, user_.gid);
    source_ = work_.write("book/ch01.txt", ChapterText(1, 500));
  }

  // Puts `text` into `file` in the book, for nobody to rewrite; the folder then takes no new file.
  void putOld(const std::string& file, const std::string& text) const {
    chmod(book().c_str(), 0755);
    WriteBytes(file, text);
    chown(file.c_str(), user_.uid, user_.gid);
    chmod(book().c_str(), 0555);
  }

  // Runs `command` as nobody under `strace`.
  ChildResult runTraced(const Wrapper& strace, const std::vector<std::string>& command) const {
    std::vector<std::string> line = strace.command;
    line.insert(line.begin() + 1, {"-u", "nobody"});
    line.insert(line.end(), command.begin(), command.end());
    std::vector<std::string> variables = program_.environment();
    variables.insert(variables.end(), strace.environment.begin(), strace.environment.end());
    return ChildProgram(line.front(), {line.begin() + 1, line.end()}, work_.path(),
                        program_.runtimeFolder(), std::nullopt, variables)
        .wait();
  }

  // The next start of the program, as nobody, over a book far from the files under test.
  ChildResult nextStart() const { return program_.run({other_}, user_); }

  std::string book() const { return work_.file("book/"); }

  ChildUser user_{};
  const ProgramFolder program_;
  const TempFolder work_;
  std::string other_;
  std::string source_;
};

// A file that is rewritten in place is killed at each system call of the rewrite in turn, a
// page by the program and a settings file and the preferences by the code that the window saves
// them with.  After the next start of the program, which puts back what a killed rewrite left,
// each must be its old text or its new text, whole, and nothing of the killed run may be left in
// the state folder.  Without the recovery copy, a kill after the new bytes and before the file
// is cut to their length leaves the new text on the old one's tail.
TEST_F(KilledRewriteTest, EveryFileIsOldOrNewAndWholeAfterTheNextStart) {
  const struct {
    const char* name;
    std::string file;
    std::string oldText;  // longer than the new, so that a half rewrite shows
    std::vector<std::string> command;
  } targets[] = {
      {"page",
       book() + "ch01.html",
       OldPageText(1, 6000),
       {program_.folder().file("folimor"), source_}},
      {"settings file",
       book() + "novel.wqz",
       "[Pattern]\r\nModelFile=/" + std::string(6000, 'm') + "\r\nBody=%BODY%\r\n",
       {FOLIMOR_SAVE_HELPER, "settings", book() + "novel.wqz"}},
      {"preferences",
       book() + "folimor.ini",
       "[Status]\r\nModelFileDir=/" + std::string(6000, 'm') + "\r\n",
       {FOLIMOR_SAVE_HELPER, "preferences", book() + "folimor.ini"}},
  };
  for (const auto& target : targets) {
    SCOPED_TRACE(target.name);
    putOld(target.file, target.oldText);
    const TempFolder logs;
    const ChildResult whole = runTraced(Tracing(logs.file("log"), kChangingCalls), target.command);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const std::string newText = ReadBytes(target.file);
    ASSERT_NE(newText, target.oldText);
    const std::vector<Step> steps =
        RewriteSteps(logs.file("log"), target.file, program_.stateFolder());
    ASSERT_GE(steps.size(), 4u) << "the rewrite was not found in the trace";

    std::set<std::string> stepsKilledAt;
    for (const auto& [call, count] : steps) {
      const std::string step = call + " #" + std::to_string(count);
      SCOPED_TRACE("killed at " + step);
      putOld(target.file, target.oldText);
      const ChildResult killed =
          runTraced(Injecting(call + ":signal=KILL:when=" + std::to_string(count)), target.command);
      if (killed.signal == SIGKILL || killed.exitCode == 128 + SIGKILL) stepsKilledAt.insert(step);

      const ChildResult next = nextStart();
      EXPECT_EQ(next.exitCode, 0) << next.err;
      const std::string text = ReadBytes(target.file);
      EXPECT_TRUE(text == target.oldText || text == newText) << PageSummary(text);
      EXPECT_EQ(FolderEntries(program_.stateFolder()), std::set<std::string>{});
    }
    EXPECT_EQ(stepsKilledAt.size(), steps.size()) << "some steps ended no run";
  }
}

// A page whose rewrite was killed half-way and which another file has replaced since is not
// overwritten with the old bytes: every start leaves the page and its recovery copy as they are
// and says so, naming both, until the user has seen to it.
TEST_F(KilledRewriteTest, AFileReplacedSinceIsLeftAloneAndEveryStartSaysSo) {
  const std::string page = book() + "ch01.html";
  putOld(page, OldPageText(1, 6000));
  const ChildResult killed =
      runTraced(Injecting("ftruncate:signal=KILL"), {program_.folder().file("folimor"), source_});
  ASSERT_TRUE(killed.signal == SIGKILL || killed.exitCode == 128 + SIGKILL) << killed.err;
  // Another file put in the page's place.
  work_.write("ch01.html", "the user's own page");
  std::filesystem::rename(work_.file("ch01.html"), page);

  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const ChildResult next = nextStart();
    std::set<std::string> copies = FolderEntries(program_.stateFolder());
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = program_.stateFolder() + "/" + *copies.begin();
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.err, "警告\n中断された書き換えの控え " + copy + " を " + page +
                            " に戻していません (別のﾌｧｲﾙに替わっています)\n");
    EXPECT_EQ(ReadBytes(page), "the user's own page");
  }
}

}  // namespace
}  // namespace folimor::testing
