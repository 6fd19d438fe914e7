#include <signal.h>
#include <sys/inotify.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/folder_events.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

constexpr int kChapters = 2500;

// A logout, Ctrl-C or `kill` in the middle of a run of thousands of pages, once the first batch
// is in place: the run ends at once with status 1 and a line naming the signal, the pages in
// place keep their new text, the others their old, and not one of the batch's temporary files
// stays behind to be published with the folder.
TEST(StopSignal, EndsTheRunCleanlyWithNoTemporaryFileLeft) {
  const ProgramFolder program;
  const struct {
    int signal;
    const char* line;
  } signals[] = {{SIGTERM, "処理を中断しました (SIGTERM)\n"},
                 {SIGINT, "処理を中断しました (SIGINT)\n"},
                 {SIGHUP, "処理を中断しました (SIGHUP)\n"}};
  for (const auto& s : signals) {
    SCOPED_TRACE(s.line);
    const SmallDisk disk(64 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    std::vector<std::string> sources;
    for (int number = 1; number <= kChapters; ++number) {
      sources.push_back(
          disk.folder().write("book/" + ChapterName(number, ".txt"), ChapterText(number, 2000)));
      disk.folder().write("book/" + ChapterName(number, ".html"), OldPageText(number, 1000));
    }
    const std::string book = disk.folder().file("book");
    FolderEvents created(book, IN_CREATE);

    const auto child = program.start(sources);
    // The first batch of 1,000 and some of the second.
    ASSERT_TRUE(created.waitFor(1200, *child)) << "the run ended before the signal";
    child->kill(s.signal);
    const ChildResult result = child->wait();

    ASSERT_TRUE(result.exited) << "ended by signal " << result.signal;
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, s.line);
    EXPECT_EQ(FolderEntries(book), BookEntries(kChapters));
    int newPages = 0;
    for (int number = 1; number <= kChapters; ++number) {
      const std::string page = disk.folder().read("book/" + ChapterName(number, ".html"));
      if (IsWrittenPage(page, number)) {
        ++newPages;
      } else {
        EXPECT_TRUE(page == OldPageText(number, 1000)) << number << ": " << PageSummary(page);
      }
    }
    EXPECT_GE(newPages, 1000);
    EXPECT_LT(newPages, kChapters);
  }
}

}  // namespace
}  // namespace folimor::testing
