#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_identity.h"

namespace folimor {

// One file's bytes as last read, read again only once the file has changed: a book's pages all
// read the same template, which seldom changes while they are written.  A change shows as another
// inode, size, modification or status-change time; a file changed so soon after it was read
// that the system's clock may not tell the two apart is read again each time until it is older.
class FileContentCache {
 public:
  // True when `path` names an existing regular file (a symbolic link is followed).  What it finds
  // stands until the next call, for read().  Throws IoError for a path that holds a NUL byte,
  // which no file can have.
  bool isExistingFile(const std::string& path);

  // The file that the last isExistingFile found; nothing when it found none.
  std::optional<FileIdentity> existingFile() const;

  // The bytes of `path`, which the last isExistingFile found; reads them when they may have
  // changed since they were last read.  Throws IoError.
  const std::string& read(const std::string& path);

 private:
  struct Version {
    FileIdentity file;
    off_t size;
    std::int64_t modified;  // nanoseconds since 1970
    std::int64_t changed;
    bool operator==(const Version& other) const;
  };

  std::string checkedPath_;
  std::optional<Version> checked_;  // what isExistingFile found at checkedPath_
  std::string cachedPath_;
  std::optional<Version> cached_;  // the version of cachedBytes_, when it can be told apart
  std::string cachedBytes_;
};

}  // namespace folimor
