#include "platform/file_content_cache.h"

#include "platform/input_file.h"
#include "platform/system_path.h"

namespace folimor {

namespace {

// How much older than the moment a file is read its last change must be for a later change to
// show in its times: file systems stamp times with a clock that ticks in milliseconds.
constexpr long kClockGrainNanoseconds = 100'000'000;

bool EqualTimes(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool IsBefore(const timespec& time, const timespec& limit) {
  return time.tv_sec < limit.tv_sec ||
         (time.tv_sec == limit.tv_sec && time.tv_nsec < limit.tv_nsec);
}

timespec GrainBefore(timespec time) {
  time.tv_nsec -= kClockGrainNanoseconds;
  if (time.tv_nsec < 0) {
    time.tv_nsec += 1'000'000'000;
    --time.tv_sec;
  }
  return time;
}

}  // namespace

bool FileContentCache::Version::operator==(const Version& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         EqualTimes(modified, other.modified) && EqualTimes(changed, other.changed);
}

bool FileContentCache::isExistingFile(const std::string& path) {
  checkedPath_ = path;
  checked_.reset();
  struct stat status;
  if (stat(SystemPath(path), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  checked_ = Version{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  return true;
}

std::optional<FileIdentity> FileContentCache::existingFile() const {
  if (!checked_) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(checked_->device),
                      static_cast<std::uint64_t>(checked_->inode)};
}

const std::string& FileContentCache::read(const std::string& path) {
  const bool known = checked_ && path == checkedPath_;
  if (known && cached_ && path == cachedPath_ && *cached_ == *checked_) return cachedBytes_;
  timespec readStart{};
  clock_gettime(CLOCK_REALTIME, &readStart);
  cached_.reset();
  cachedPath_ = path;
  cachedBytes_ = InputFile(path).readAll();
  // Bytes read while the file may still be changing within one tick of the clock are not kept.
  const timespec settled = GrainBefore(readStart);
  if (known && IsBefore(checked_->modified, settled) && IsBefore(checked_->changed, settled)) {
    cached_ = checked_;
  }
  return cachedBytes_;
}

}  // namespace folimor
