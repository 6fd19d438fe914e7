#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

constexpr std::size_t kDiskSize = 512 * 1024;
const std::string kWriteError = "ストリームへの書き込みエラー.";

// The book's folder on `disk`: the sources with the given sizes and an old page for each.
std::string WriteBook(const SmallDisk& disk, const std::vector<std::size_t>& sourceSizes) {
  for (std::size_t index = 0; index < sourceSizes.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    disk.folder().write("book/" + ChapterName(number, ".txt"),
                        ChapterText(number, sourceSizes[index]));
    disk.folder().write("book/" + ChapterName(number, ".html"), OldPageText(number, 2000));
  }
  return disk.folder().file("book/");
}

TEST(PageWriteFaults, ADiskThatFillsKeepsTheFailingPageOldAndTheEarlierPagesNew) {
  struct Case {
    const char* name;
    std::size_t freeBytes;
    std::vector<std::size_t> sourceSizes;
    int failingChapter;
  };
  const Case cases[] = {
      {"full before the run", 0, {200, 200, 200}, 1},
      {"full half-way through a page", 16 * 1024, {200, 96 * 1024, 200}, 2},
  };
  const ProgramFolder program;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk(kDiskSize);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    const std::string book = WriteBook(disk, c.sourceSizes);
    disk.fillLeaving(c.freeBytes);

    const ChildResult result =
        program.run({book + ChapterName(1, ".txt"), book + ChapterName(2, ".txt"),
                     book + ChapterName(3, ".txt")});

    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReportedError(result), kWriteError) << result.err;
    for (int number = 1; number <= 3; ++number) {
      const std::string page = disk.folder().read("book/" + ChapterName(number, ".html"));
      if (number < c.failingChapter) {
        EXPECT_TRUE(IsWrittenPage(page, number)) << number;
      } else {
        EXPECT_TRUE(page == OldPageText(number, 2000)) << number << ": " << PageSummary(page);
      }
    }
    EXPECT_EQ(FolderEntries(book), BookEntries(3));
  }
}

// A page in a folder that takes no new files is rewritten in place; a disk too full for the new
// page must not cost the old one.  Its space is reserved before its first byte changes, so the
// rewrite is refused as a page that cannot be made, and the page never changes; without the
// reservation the disk would fill half-way through.  Root passes every permission, so the
// program runs as nobody.
TEST(PageWriteFaults, APageRewrittenInPlaceSurvivesADiskThatFills) {
  if (geteuid() != 0) GTEST_SKIP() << "running the program as another user needs root";
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
  const ChildUser user{nobody->pw_uid, nobody->pw_gid};
  struct Case {
    const char* name;
    std::size_t freeBytes;
    std::size_t sourceSize;
    bool fits;
  };
  const Case cases[] = {
      {"room for the new page", 64 * 1024, 8 * 1024, true},
      {"no room for the new page", 16 * 1024, 128 * 1024, false},
  };
  const ProgramFolder program;
  program.openTo(user);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk(kDiskSize);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    const std::string book = WriteBook(disk, {c.sourceSize});
    const std::string page = book + ChapterName(1, ".html");
    ASSERT_EQ(chown(page.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(chmod(book.c_str(), 0555), 0);
    disk.fillLeaving(c.freeBytes);

    const ChildResult result = program.run({book + ChapterName(1, ".txt")}, user);

    EXPECT_TRUE(result.exited);
    const std::string written = disk.folder().read("book/" + ChapterName(1, ".html"));
    if (c.fits) {
      EXPECT_EQ(result.exitCode, 0) << result.err;
      EXPECT_TRUE(IsWrittenPage(written, 1));
    } else {
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_TRUE(written == OldPageText(1, 2000)) << PageSummary(written);
      EXPECT_EQ(ReportedError(result), "ファイル " + page + " を作成できません.") << result.err;
    }
    EXPECT_EQ(FolderEntries(book), BookEntries(1));
  }
}

}  // namespace
}  // namespace folimor::testing
