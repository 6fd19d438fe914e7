#include "platform/ended_runs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/recovery_copy.h"
#include "platform/run_lock.h"
#include "platform/temporary_file.h"
#include "tests/platform/other_run.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using Names = std::set<std::string>;
using testing::OtherRun;

const std::string kOld = "the old page, longer than the new one\r\n";
// What a rewrite killed half-way leaves: the new text over the head of the old one.
const std::string kMixed = "the new\r\nage, longer than the new one\r\n";
const std::string kLongName = std::string(300, 'n') + ".html";

FileIdentity IdentityAt(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return IdentityOf(status);
}

class EndedRunsTest : public ::testing::Test {
 protected:
  EndedRunsTest() { page_ = book_.write("a.html", kOld); }

  // What a run killed while it rewrote the page in place, with pages waiting in two folders,
  // leaves behind.
  // The temporary files stay open in unfinished_, as nothing removes them at a kill.
  void killedMidRewrite(RunLock& run) {
    unfinished_.push_back(std::move(*CreateTemporaryFile(run, book_.prefix(), "b.html")));
    unfinished_.push_back(std::move(*CreateTemporaryFile(run, other_.prefix(), kLongName)));
    SaveRecoveryCopy(run, page_, IdentityAt(page_), kOld);
    testing::WriteOverStart(page_, "the new\r\n");
  }

  std::string stateFolder() const { return state_.prefix(); }

  testing::TempFolder state_;
  testing::TempFolder book_;
  testing::TempFolder other_;
  std::string page_;
  std::vector<TemporaryFile> unfinished_;
};

TEST_F(EndedRunsTest, AKilledRunsRewriteIsPutBackAndItsTemporaryFilesAloneAreRemoved) {
  const OtherRun killed(stateFolder(), OtherRun::Then::Ends,
                        [this](RunLock& run) { killedMidRewrite(run); });
  ASSERT_EQ(book_.read("a.html"), kMixed);
  ASSERT_EQ(book_.entries().size(), 2u);
  const std::string id = killed.id();
  // Names that only look like a run's temporary files, or belong to a run whose lock is nowhere.
  const Names lookAlikes = {".a.html.2024-backup01.tmp",
                            ".a.html." + id + "-0123ABCD.tmp",
                            ".a.html." + id + "-0123abc.tmp",
                            "a.html." + id + "-0123abcd.tmp",
                            ".a.html." + id + "-0123abcd.tmp~",
                            ".." + id + "-0123abcd.tmp",
                            ".a.html.0123456789abcdef-0123abcd.tmp",
                            ".a.html.4711-0123abcd.tmp"};
  for (const std::string& name : lookAlikes) book_.write(name, "not the run's");

  EXPECT_TRUE(CleanUpAfterEndedRuns(stateFolder()).empty());

  EXPECT_EQ(book_.read("a.html"), kOld);
  Names expected = lookAlikes;
  expected.insert("a.html");
  EXPECT_EQ(book_.entries(), expected);
  EXPECT_EQ(other_.entries(), Names{});
  EXPECT_EQ(state_.entries(), Names{});
}

TEST_F(EndedRunsTest, ARunThatGoesOnIsLeftAlone) {
  const OtherRun goesOn(stateFolder(), OtherRun::Then::GoesOn,
                        [this](RunLock& run) { killedMidRewrite(run); });
  const Names book = book_.entries();
  const Names state = state_.entries();

  EXPECT_TRUE(CleanUpAfterEndedRuns(stateFolder()).empty());

  EXPECT_EQ(book_.read("a.html"), kMixed);
  EXPECT_EQ(book_.entries(), book);
  EXPECT_EQ(other_.entries().size(), 1u);
  EXPECT_EQ(state_.entries(), state);
  EXPECT_EQ(state.size(), 2u) << "the lock and the recovery copy";
}

// A file that is no longer the one copied is never overwritten with the copy: both stay, and
// every start says so again until the user has seen to it.
TEST_F(EndedRunsTest, AFileThatIsNoLongerTheOneCopiedKeepsItsBytesAndTheCopyStays) {
  struct Case {
    const char* name;
    void (*change)(const testing::TempFolder& book);
    bool replaced;
    int posixErrno;
  };
  const Case cases[] = {
      {"another file renamed over it",
       [](const testing::TempFolder& book) {
         book.write("new.html", "another file");
         std::filesystem::rename(book.file("new.html"), book.file("a.html"));
       },
       true, 0},
      {"a link in its place",
       [](const testing::TempFolder& book) {
         book.write("elsewhere.html", "another file");
         std::filesystem::remove(book.file("a.html"));
         std::filesystem::create_symlink(book.file("elsewhere.html"), book.file("a.html"));
       },
       true, 0},
      {"removed",
       [](const testing::TempFolder& book) { std::filesystem::remove(book.file("a.html")); }, false,
       ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempFolder state;
    const testing::TempFolder book;
    const std::string page = book.write("a.html", kOld);
    const OtherRun killed(state.prefix(), OtherRun::Then::Ends, [&](RunLock& run) {
      SaveRecoveryCopy(run, page, IdentityAt(page), kOld);
    });
    c.change(book);
    const Names bookAfterChange = book.entries();
    const std::string bytesAfterChange = c.posixErrno == 0 ? book.read("a.html") : "";

    for (int start = 1; start <= 2; ++start) {
      const std::vector<UnrestoredFile> unrestored = CleanUpAfterEndedRuns(state.prefix());
      ASSERT_EQ(unrestored.size(), 1u) << "start " << start;
      EXPECT_EQ(unrestored[0].file, page);
      EXPECT_EQ(unrestored[0].replaced, c.replaced);
      EXPECT_EQ(unrestored[0].posixErrno, c.posixErrno);
      EXPECT_EQ(state.entries(), Names{unrestored[0].copy.substr(state.prefix().size())});
      EXPECT_EQ(ReadRecoveryCopy(unrestored[0].copy)->oldBytes, kOld);
    }
    EXPECT_EQ(book.entries(), bookAfterChange);
    if (c.posixErrno == 0) {
      EXPECT_EQ(book.read("a.html"), bytesAfterChange);
    }
  }
}

TEST_F(EndedRunsTest, ACopyThatWasNeverFinishedIsRemovedAndItsFileLeftAsItIs) {
  book_.write("a.html", "the file as the run found it");
  const OtherRun killed(stateFolder(), OtherRun::Then::Ends, [](RunLock& run) {
    testing::WriteBytes(run.stateFolder() + run.id() + "-0123abcd.partial", "folimor recovery");
  });

  EXPECT_TRUE(CleanUpAfterEndedRuns(stateFolder()).empty());

  EXPECT_EQ(book_.read("a.html"), "the file as the run found it");
  EXPECT_EQ(state_.entries(), Names{});
}

TEST(TemporaryFileTest, ALongNameIsCutButStillTellsWhoseItIs) {
  const testing::TempFolder folder;
  const testing::TempFolder state;
  RunLock run(state.prefix());
  for (const std::string& name : {std::string("a.html"), kLongName}) {
    const Expected<TemporaryFile> file = CreateTemporaryFile(run, folder.prefix(), name);
    ASSERT_TRUE(file) << name.size();
    const std::string fileName = file->path().substr(folder.prefix().size());
    EXPECT_LE(fileName.size(), 255u);
    EXPECT_TRUE(IsTemporaryFileOf(fileName, run.id())) << fileName;
    EXPECT_TRUE(fileName.starts_with("." + name.substr(0, 200))) << fileName;
  }
}

}  // namespace
}  // namespace folimor
