#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/file_replacement.h"
#include "platform/in_place_rewrite.h"
#include "platform/replacement_target.h"
#include "platform/run_lock.h"
#include "tests/support/file_conditions.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ReadBytes;

// The permission bits of the file at `path`.
mode_t PermissionBits(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class FileReplacementTest : public ::testing::Test {
 protected:
  using Names = std::set<std::string>;
  testing::TempFolder folder_;
};

TEST_F(FileReplacementTest, NewFileGetsTheModeTheUmaskLeaves) {
  for (const mode_t mask : {022, 027, 077}) {
    const testing::Umask umask(static_cast<mode_t>(mask));
    const std::string page = folder_.file("page" + std::to_string(mask) + ".html");
    ASSERT_TRUE(ReplaceFileContents(page, "<p>").ok());
    EXPECT_EQ(ReadBytes(page), "<p>");
    EXPECT_EQ(PermissionBits(page), 0666 & ~mask) << mask;
  }
  EXPECT_EQ(folder_.entries(), (Names{"page18.html", "page23.html", "page63.html"}));
}

TEST_F(FileReplacementTest, ExistingFileKeepsItsModeAndGetsTheNewBytesOnly) {
  const testing::Umask umask(022);
  const std::string page = folder_.write("page.html", "old contents, longer than the new");
  chmod(page.c_str(), 0640);
  ASSERT_TRUE(ReplaceFileContents(page, "new").ok());
  EXPECT_EQ(ReadBytes(page), "new");
  EXPECT_EQ(PermissionBits(page), 0640u);
  ASSERT_TRUE(ReplaceFileContents(page, "").ok());
  EXPECT_EQ(std::filesystem::file_size(page), 0u);
  EXPECT_EQ(folder_.entries(), Names{"page.html"});
}

TEST_F(FileReplacementTest, ReplacesWhatSymbolicLinksPointTo) {
  folder_.write("real.html", "old");
  symlink("real.html", folder_.file("link.html").c_str());
  symlink(folder_.file("link.html").c_str(), folder_.file("chain.html").c_str());
  symlink("made.html", folder_.file("dangling.html").c_str());

  ASSERT_TRUE(ReplaceFileContents(folder_.file("chain.html"), "through two links").ok());
  ASSERT_TRUE(ReplaceFileContents(folder_.file("dangling.html"), "made").ok());

  EXPECT_TRUE(std::filesystem::is_symlink(folder_.file("link.html")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_.file("chain.html")));
  EXPECT_EQ(ReadBytes(folder_.file("real.html")), "through two links");
  EXPECT_EQ(ReadBytes(folder_.file("made.html")), "made");
}

// In a sticky folder that everyone may write to, a link that someone else planted where a file
// is to be written is not followed, as the kernel's protected_symlinks rule has it: the file it
// points to stays as it was.  Elsewhere, and for the user's or the folder owner's links, links
// are followed.
TEST_F(FileReplacementTest, ALinkThatSomeoneElsePlantedInASharedStickyFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "giving links and folders to other users needs root";
  constexpr uid_t kSomeone = 4711;
  constexpr uid_t kMe = 0;
  const struct {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"sticky, open to everyone, someone else's link", 01777, kMe, kSomeone, false},
      {"sticky, open to everyone, the folder owner's link", 01777, kSomeone, kSomeone, true},
      {"sticky, open to everyone, the user's own link", 01777, kSomeone, kMe, true},
      {"open to everyone, not sticky", 0777, kMe, kSomeone, true},
      {"sticky, open to its owner only", 01755, kMe, kSomeone, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempFolder shared;
    const std::string target = folder_.write("private.conf", "secret");
    const std::string link = shared.file("page.html");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown(shared.path().c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(chmod(shared.path().c_str(), c.folderMode), 0);

    const WriteResult result = ReplaceFileContents(link, "new");

    EXPECT_EQ(result.ok(), c.followed);
    EXPECT_EQ(ReadBytes(target), c.followed ? "new" : "secret");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    if (!c.followed) {
      EXPECT_EQ(result.failure, WriteFailure::Create);
      EXPECT_EQ(result.posixErrno, EACCES);
      EXPECT_EQ(testing::FolderEntries(shared.path()), Names{"page.html"});
    }
  }
}

TEST_F(FileReplacementTest, FailuresToCreateLeaveEverythingAsItWas) {
  std::filesystem::create_directory(folder_.file("page.html"));
  folder_.write("page.html/inside.txt", "kept");
  // Writing into a pipe would block until a reader came; renaming over it would replace it.
  mkfifo(folder_.file("pipe.html").c_str(), 0666);
  const std::pair<std::string, int> cases[] = {
      {folder_.file("page.html"), EISDIR},
      {folder_.file("pipe.html"), EACCES},
      {folder_.file("missing/page.html"), ENOENT},
      {folder_.file("page.html/inside.txt/x.html"), ENOTDIR},
  };
  for (const auto& [path, posixErrno] : cases) {
    const WriteResult result = ReplaceFileContents(path, "new");
    EXPECT_EQ(result.failure, WriteFailure::Create) << path;
    EXPECT_EQ(result.posixErrno, posixErrno) << path;
  }
  EXPECT_EQ(ReadBytes(folder_.file("page.html/inside.txt")), "kept");
  EXPECT_EQ(folder_.entries(), (Names{"page.html", "pipe.html"}));
}

TEST_F(FileReplacementTest, WhereNoNewFileMayBeMadeTheOldOneIsRewritten) {
  const std::string page = folder_.write("page.html", "old contents, longer than the new");
  chmod(page.c_str(), 0604);
  WriteResult rewritten;
  WriteResult created;
  {
    const testing::NoNewFilesIn noNewFiles(folder_.prefix());
    if (!noNewFiles.active()) GTEST_SKIP() << "this file system keeps no folder from changing";
    rewritten = ReplaceFileContents(page, "new");
    created = ReplaceFileContents(folder_.file("other.html"), "new");
  }
  EXPECT_TRUE(rewritten.ok());
  EXPECT_EQ(ReadBytes(page), "new");
  EXPECT_EQ(PermissionBits(page), 0604u);
  EXPECT_EQ(created.failure, WriteFailure::Create);
  EXPECT_EQ(folder_.entries(), Names{"page.html"});
}

// A write that cannot finish keeps the old bytes, whether the page is replaced through a new
// file or, where the folder takes no new file, rewritten in place: there the new text that does
// not fit must not cut the old page short.
TEST_F(FileReplacementTest, AWriteThatCannotFinishKeepsTheOldBytes) {
  const std::string old = "old contents, longer than the new";
  std::string notRun;
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "rewritten in place" : "replaced through a new file");
    const std::string page = folder_.write("page.html", old);
    WriteResult result;
    {
      std::optional<testing::NoNewFilesIn> noNewFiles;
      if (inPlace && !noNewFiles.emplace(folder_.prefix()).active()) {
        notRun = "this file system keeps no folder from changing";
        continue;
      }
      const testing::FileSizeLimit limit(1024);
      result = ReplaceFileContents(page, std::string(4096, 'x'));
    }
    EXPECT_EQ(result.failure, WriteFailure::Write);
    EXPECT_EQ(result.posixErrno, EFBIG);
    EXPECT_EQ(ReadBytes(page), old);
    EXPECT_EQ(folder_.entries(), Names{"page.html"});
  }
  if (!notRun.empty()) GTEST_SKIP() << "the rewrite in place did not run: " << notRun;
}

// The old bytes go to a recovery copy on the disk before the first byte of the file changes, and
// the copy goes once the new bytes are on the disk.  Where no copy can be made, the file is left
// alone.
TEST_F(FileReplacementTest, ARewriteInPlaceMakesARecoveryCopyFirstOrIsRefused) {
  const std::string old(4000, 'o');
  const struct {
    const char* name;
    bool stateFolder;
    rlim_t fileSizeLimit;
    bool rewritten;
  } cases[] = {
      {"a recovery copy is made", true, RLIM_INFINITY, true},
      {"no state folder to make it in", false, RLIM_INFINITY, false},
      {"no room for the copy", true, 1024, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::TempFolder state;
    const std::string page = folder_.write("page.html", old);
    ReplacementTarget target;
    ASSERT_TRUE(ResolveReplacementTarget(page, target).ok());
    const RunLock run(c.stateFolder ? std::optional(state.prefix()) : std::nullopt);
    WriteResult result;
    {
      const testing::FileSizeLimit limit(c.fileSizeLimit);
      result = RewriteInPlace(run, target, "new");
    }
    EXPECT_EQ(result.ok(), c.rewritten);
    EXPECT_EQ(ReadBytes(page), c.rewritten ? "new" : old);
    if (!c.rewritten) {
      EXPECT_EQ(result.failure, WriteFailure::Create);
    }
    if (c.stateFolder) {
      EXPECT_EQ(state.entries(), Names{LockFileName(run.id())});
    }
  }
}

TEST_F(FileReplacementTest, AFileWithoutWritePermissionIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const std::string page = folder_.write("page.html", "protected");
  chmod(page.c_str(), 0444);
  const WriteResult result = ReplaceFileContents(page, "new");
  EXPECT_EQ(result.failure, WriteFailure::Create);
  EXPECT_EQ(result.posixErrno, EACCES);
  EXPECT_EQ(ReadBytes(page), "protected");
}

}  // namespace
}  // namespace folimor
