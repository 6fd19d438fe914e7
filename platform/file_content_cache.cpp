#include "platform/file_content_cache.h"

#include <chrono>
#include <cstdint>

#include "platform/input_file.h"
#include "platform/system_path.h"

namespace folimor {

namespace {

// How much older than the moment a file is read its last change must be for a later change to
// show in its times: file systems stamp times with a clock that ticks in milliseconds.
constexpr std::int64_t kClockGrainNanoseconds = 100'000'000;

// A time of the file system's, in nanoseconds since 1970.
template <typename Time>
std::int64_t Nanoseconds(const Time& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

bool FileContentCache::Version::operator==(const Version& other) const {
  return file == other.file && size == other.size && modified == other.modified &&
         changed == other.changed;
}

std::int64_t FileContentCache::SystemClockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<FileIdentity> FileContentCache::Snapshot::file() const {
  if (!version_) return std::nullopt;
  return version_->file;
}

FileContentCache::Snapshot FileContentCache::check(const std::string& path) {
  Snapshot found;
  found.path_ = path;
  struct stat status;
  if (stat(SystemPath(path), &status) != 0 || !S_ISREG(status.st_mode)) return found;
  found.version_ = Version{IdentityOf(status), status.st_size, Nanoseconds(status.st_mtim),
                           Nanoseconds(status.st_ctim)};
  return found;
}

const std::string& FileContentCache::read(const Snapshot& found) {
  const std::string& path = found.path_;
  const std::optional<Version>& version = found.version_;
  if (version && cached_ && path == cachedPath_ && *cached_ == *version) return cachedBytes_;
  const std::int64_t readStart = now_();
  cached_.reset();
  cachedPath_ = path;
  cachedBytes_ = InputFile(path).readAll();
  // Bytes read while the file may still be changing within one tick of the clock are not kept.
  const std::int64_t settled = readStart - kClockGrainNanoseconds;
  if (version && version->modified < settled && version->changed < settled) cached_ = version;
  return cachedBytes_;
}

}  // namespace folimor
