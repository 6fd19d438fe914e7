#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/folder_events.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

constexpr const char* kUnshare = "/usr/bin/unshare";

// The names in `folder` that begin with a dot: the temporary files of runs.
std::set<std::string> HiddenEntries(const std::string& folder) {
  std::set<std::string> hidden;
  for (const std::string& name : FolderEntries(folder)) {
    if (name.starts_with('.')) hidden.insert(name);
  }
  return hidden;
}

// The processes below `process`, as /proc lists each one's children.
std::vector<pid_t> Descendants(pid_t process) {
  std::vector<pid_t> found;
  std::ifstream children("/proc/" + std::to_string(process) + "/task/" + std::to_string(process) +
                         "/children");
  for (pid_t child; children >> child;) {
    found.push_back(child);
    for (const pid_t below : Descendants(child)) found.push_back(below);
  }
  return found;
}

// A process ID that no process has here: a child's, once it has ended.
pid_t UnusedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A run in a PID namespace of its own (a container, a sandboxed app) is paused half-way through
// its first batch, under a process ID that no process has outside.  A second run over the same
// book must take it for the live run it is: its temporary files all survive, and once it goes on
// it finishes the book.
TEST(OtherRuns, ALiveRunInAnotherPidNamespaceKeepsItsTemporaryFiles) {
  if (geteuid() != 0) GTEST_SKIP() << "a PID namespace of its own needs root";
  if (access(kUnshare, X_OK) != 0) GTEST_SKIP() << "unshare is not installed";
  constexpr int kChapters = 1500;
  const SmallDisk disk(64 * 1024 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
  for (int number = 1; number <= kChapters; ++number) {
    disk.folder().write("book/" + ChapterName(number, ".txt"), ChapterText(number, 2000));
  }
  const std::string book = disk.folder().file("book");
  const ProgramFolder program;
  // The shell gives the program the ID after the one it sets, inside the namespace.
  const std::string lastProcessId = std::to_string(UnusedProcessId() - 1);
  FolderEvents created(book, IN_CREATE);
  const auto first = program.start(
      {book}, std::nullopt,
      {{kUnshare, "--pid", "--fork", "--mount-proc", "sh", "-c",
        "echo " + lastProcessId + " 2>/dev/null >/proc/sys/kernel/ns_last_pid; \"$@\"", "sh"},
       {}});
  ASSERT_TRUE(created.waitFor(300, *first)) << "the first run ended early: " << first->wait().err;
  const std::vector<pid_t> paused = Descendants(first->pid());
  for (const pid_t process : paused) kill(process, SIGSTOP);
  const std::set<std::string> firstRunsFiles = HiddenEntries(book);
  ASSERT_GE(firstRunsFiles.size(), 300u);
  ASSERT_LT(firstRunsFiles.size(), 1000u) << "the first batch was put in place before the pause";

  const ChildResult second = program.run({book});
  const std::set<std::string> hiddenAfterSecond = HiddenEntries(book);
  for (const pid_t process : paused) kill(process, SIGCONT);
  const ChildResult firstResult = first->wait();

  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(hiddenAfterSecond, firstRunsFiles);
  EXPECT_EQ(firstResult.exitCode, 0) << firstResult.err;
  EXPECT_EQ(FolderEntries(book), BookEntries(kChapters));
}

// Files that only look like temporary files (a user's own backup, another program's file), or
// belong to a run whose lock this machine cannot see (another user's, another machine's), are
// never removed.
TEST(OtherRuns, FilesThatOnlyLookLikeTemporaryFilesAreLeftAlone) {
  const TempFolder book;
  book.write("chapter01.txt", "A line\r\n");
  book.write("chapter01.html", "old");
  const std::set<std::string> lookAlikes = {
      ".chapter01.html.2024-backup01.tmp", ".chapter01.html.4711-0123abcd.tmp",
      ".chapter01.html.0123456789abcdef-0123abcd.tmp", ".chapter01.html.tmp"};
  for (const std::string& name : lookAlikes) book.write(name, "the user's");

  const ProgramFolder program;
  const ChildResult result = program.run({book.file("chapter01.txt")});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(HiddenEntries(book.path()), lookAlikes);
}

}  // namespace
}  // namespace folimor::testing
