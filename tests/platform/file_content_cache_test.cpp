#include "platform/file_content_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/io_error.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::MakeFifo;
using testing::TempFolder;

TEST(FileContentCacheTest, ExistingFileMeansARegularFile) {
  const TempFolder folder;
  folder.write("a.txt", "");
  EXPECT_TRUE(FileContentCache::check(folder.file("a.txt")).exists());
  EXPECT_FALSE(FileContentCache::check(folder.prefix()).exists());
  EXPECT_FALSE(FileContentCache::check(folder.file("missing.txt")).exists());
  EXPECT_FALSE(FileContentCache::check(MakeFifo(folder.file("fifo.html"))).exists());
  EXPECT_FALSE(FileContentCache::check("/dev/null").exists());
  EXPECT_THROW(FileContentCache::check(folder.file("a.txt") + std::string(1, '\0')), IoError);
}

// Puts the modification time back where it was, as a copy keeping times would.
void KeepModificationTime(const std::string& path, const std::function<void()>& change) {
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  change();
  const decltype(before.st_mtim) times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileContentCacheTest, ReadsAgainWhateverChangedTheFile) {
  const TempFolder folder;
  const std::string path = folder.file("template.html");
  const struct {
    const char* name;
    bool aged;  // read first when its last change is long past, so that the bytes are kept
    std::function<void()> change;
  } cases[] = {
      {"same size, at once", false, [&] { folder.write("template.html", "new"); }},
      {"same size, times kept", true,
       [&] { KeepModificationTime(path, [&] { folder.write("template.html", "new"); }); }},
      {"replaced by another file", true,
       [&] {
         folder.write("other.html", "new");
         std::rename(folder.file("other.html").c_str(), path.c_str());
       }},
      {"grown", true, [&] { folder.write("template.html", "old and new"); }},
  };
  for (const auto& c : cases) {
    folder.write("template.html", "old");
    if (c.aged) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    FileContentCache cache;
    FileContentCache::Snapshot found = FileContentCache::check(path);
    ASSERT_TRUE(found.exists());
    EXPECT_EQ(cache.read(found), "old") << c.name;
    c.change();
    found = FileContentCache::check(path);
    ASSERT_TRUE(found.exists());
    EXPECT_EQ(cache.read(found), folder.read("template.html")) << c.name;
  }
}

std::int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// File systems with coarse timestamps (vfat, and ext4 on Debian 12's kernel, which stamps with
// the clock tick) give a file changed twice within one tick the same times both times: bytes read
// within a tick of the file's last change are not kept, so that the second change is seen.
TEST(FileContentCacheTest, BytesReadWithinAClockTickOfTheLastChangeAreReadAgain) {
  constexpr std::int64_t kTick = 100'000'000;
  const TempFolder folder;
  const std::string path = folder.file("template.html");
  const struct {
    const char* name;
    bool modifiedLongAgo;  // only the status-change time is recent
    std::int64_t readAfterChange;
    bool readAgain;
  } cases[] = {
      {"within the tick", false, kTick / 2, true},
      {"at exactly one tick", false, kTick, true},
      {"past the tick", false, kTick + 1, false},
      {"status changed within the tick", true, kTick / 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("template.html", "old");
    if (c.modifiedLongAgo) {
      const struct timespec longAgo[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    }
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    const std::int64_t lastChange =
        std::max(Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim));
    FileContentCache cache([&] { return lastChange + c.readAfterChange; });
    const FileContentCache::Snapshot found = FileContentCache::check(path);
    ASSERT_EQ(cache.read(found), "old");

    // The same version again, as a coarse clock would stamp a second change.
    folder.write("template.html", "new");
    EXPECT_EQ(cache.read(found), c.readAgain ? "new" : "old");
  }
}

}  // namespace
}  // namespace folimor
