#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/file_replacement.h"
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
