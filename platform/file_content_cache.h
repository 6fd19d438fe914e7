#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_identity.h"

namespace folimor {

// One file's bytes as last read, read again only once the file has changed: a book's pages all
// read the same template, which seldom changes while they are written.  A change shows as another
// inode, size, modification or status-change time; a file changed so soon after it was read
// that the system's clock may not tell the two apart is read again each time until it is older.
class FileContentCache {
  struct Version {
    FileIdentity file;
    off_t size;
    std::int64_t modified;  // nanoseconds since 1970
    std::int64_t changed;
    bool operator==(const Version& other) const;
  };

 public:
  // Nanoseconds since 1970, now.
  using Clock = std::function<std::int64_t()>;

  FileContentCache() = default;
  // A cache that tells the time of each read by `now`.
  explicit FileContentCache(Clock now) : now_(std::move(now)) {}

  // What check() found at one path, for read() to take.
  class Snapshot {
   public:
    // True when the path named an existing regular file (a symbolic link is followed).
    bool exists() const { return version_.has_value(); }
    // The file found; nothing when there was none.
    std::optional<FileIdentity> file() const;
    const std::string& path() const { return path_; }

   private:
    friend class FileContentCache;
    std::string path_;
    std::optional<Version> version_;
  };

  // Looks at `path` now.  Throws IoError for a path that holds a NUL byte, which no file can have.
  static Snapshot check(const std::string& path);

  // The bytes of the file that `found` names; reads them when they may have changed since they
  // were last read, or when `found` found no file.  Throws IoError.
  const std::string& read(const Snapshot& found);

 private:
  static std::int64_t SystemClockNow();

  Clock now_ = SystemClockNow;
  std::string cachedPath_;
  std::optional<Version> cached_;  // the version of cachedBytes_, when it can be told apart
  std::string cachedBytes_;
};

}  // namespace folimor
