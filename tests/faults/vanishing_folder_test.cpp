#include <sys/inotify.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/folder_events.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

// A run over a first folder and then a large second one; the second is taken away as soon as
// the run reaches it.  The run must end with an error report, not a crash, and the first
// folder's pages must be in place with their new text.
TEST(VanishingFolder, TheRunReportsAnErrorAndThePagesWrittenBeforeStay) {
  constexpr int kEarlyChapters = 3;
  constexpr int kLateChapters = 2000;
  // A disk in memory keeps the run quick; any folder shows the fault.
  const SmallDisk disk(64 * 1024 * 1024);
  std::vector<std::string> arguments;
  for (int number = 1; number <= kEarlyChapters; ++number) {
    arguments.push_back(
        disk.folder().write("early/" + ChapterName(number, ".txt"), ChapterText(number, 300)));
  }
  for (int number = 1; number <= kLateChapters; ++number) {
    arguments.push_back(
        disk.folder().write("late/" + ChapterName(number, ".txt"), ChapterText(number, 300)));
  }
  const ProgramFolder program;
  FolderEvents lateFolder(disk.folder().file("late"), IN_OPEN | IN_CREATE);

  const auto child = program.start(arguments);
  ASSERT_TRUE(lateFolder.waitFor(1, *child)) << "the run ended before it reached the folder";
  std::filesystem::rename(disk.folder().file("late"), disk.folder().file("gone"));
  std::filesystem::remove_all(disk.folder().file("gone"));
  const ChildResult result = child->wait();

  ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  const std::string error = ReportedError(result);
  const bool sourceMissing = error == "ファイルが見つかりません.";
  const bool pageRefused = error.rfind("ファイル " + disk.folder().file("late/"), 0) == 0 &&
                           error.ends_with(" を作成できません.");
  EXPECT_TRUE(sourceMissing || pageRefused) << result.err;
  for (int number = 1; number <= kEarlyChapters; ++number) {
    const std::string page = disk.folder().read("early/" + ChapterName(number, ".html"));
    EXPECT_TRUE(IsWrittenPage(page, number)) << PageSummary(page);
  }
  EXPECT_EQ(FolderEntries(disk.folder().file("early")), BookEntries(kEarlyChapters));
}

}  // namespace
}  // namespace folimor::testing
