#include <signal.h>
#include <sys/inotify.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/folder_events.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

constexpr int kChapters = 2000;
constexpr int kKills = 5;
// What a run does to the book's folder: files made, written, renamed and removed.
constexpr uint32_t kFolderChanges =
    IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

class KilledRunTest : public ::testing::Test {
 protected:
  KilledRunTest() {
    for (int number = 1; number <= kChapters; ++number) {
      arguments_.push_back(
          disk_.folder().write("book/" + ChapterName(number, ".txt"), ChapterText(number, 2500)));
    }
  }

  void putOldPages() const {
    for (int number = 1; number <= kChapters; ++number) {
      disk_.folder().write("book/" + ChapterName(number, ".html"), OldPageText(number, 5000));
    }
  }

  std::vector<std::string> readPages() const {
    std::vector<std::string> pages;
    for (int number = 1; number <= kChapters; ++number) {
      pages.push_back(disk_.folder().read("book/" + ChapterName(number, ".html")));
    }
    return pages;
  }

  std::string book() const { return disk_.folder().file("book"); }

  // A disk in memory keeps a dozen runs of thousands of pages quick; what a kill may leave is
  // the same on any disk.
  const SmallDisk disk_{256 * 1024 * 1024};
  const ProgramFolder program_;
  std::vector<std::string> arguments_;
};

// A run over thousands of existing pages is killed at a random point of its progress, a few
// times over: each page must then be its old text or its new text, whole, and the next run must
// finish the book and leave nothing else in its folder.
TEST_F(KilledRunTest, EveryPageIsOldOrNewAndTheNextRunLeavesNoTemporaryFile) {
  if (!disk_.mounted()) GTEST_SKIP() << disk_.whyNotMounted();
  putOldPages();
  FolderEvents wholeRun(book(), kFolderChanges);
  const auto child = program_.start(arguments_);
  const long changesOfAWholeRun = wholeRun.countUntilEnd(*child);
  ASSERT_EQ(child->wait().exitCode, 0);
  ASSERT_GT(changesOfAWholeRun, 1);
  const std::vector<std::string> newPages = readPages();

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> killPoint(1, changesOfAWholeRun - 1);
  int killed = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const long changes = killPoint(random);
    SCOPED_TRACE("killed after " + std::to_string(changes) + " changes");
    putOldPages();
    FolderEvents events(book(), kFolderChanges);
    const auto interrupted = program_.start(arguments_);
    events.waitFor(changes, *interrupted);
    interrupted->kill();
    killed += interrupted->wait().signal == SIGKILL;

    const std::vector<std::string> pages = readPages();
    std::vector<std::string> broken;
    for (int index = 0; index < kChapters; ++index) {
      if (pages[index] != newPages[index] && pages[index] != OldPageText(index + 1, 5000)) {
        broken.push_back(ChapterName(index + 1, ".html") + ": " + PageSummary(pages[index]));
      }
    }
    EXPECT_TRUE(broken.empty()) << broken.size() << " pages neither old nor new, the first "
                                << broken.front();

    const ChildResult next = program_.run(arguments_);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(FolderEntries(book()), BookEntries(kChapters));
    EXPECT_TRUE(readPages() == newPages);
  }
  EXPECT_GT(killed, 0) << "every run ended before its kill";
}

}  // namespace
}  // namespace folimor::testing
