#pragma once

#include <string>
#include <string_view>

#include "platform/expected.h"
#include "platform/run_lock.h"

namespace folimor {

// A new file of this process's own, made beside the file it is to replace.  It is removed when
// the object goes, unless it has taken its target's place by then.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path);
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Open until close().
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Closes the file: 0, or the errno of a close that failed (a write-back error, on some file
  // systems).
  int close();

  // Renames the file over `target`: 0, after which nothing is left to remove, or the errno of the
  // rename.
  int renameOver(const std::string& target);

 private:
  int fd_;
  std::string path_;
  bool removeAtEnd_ = true;
};

// Creates ".<name>.<run id>-<8 hex digits>.tmp" in `folder` (empty for the current folder, else
// ending with "/"), the name cut short where the whole would be too long, and notes the folder
// with the run.  The mode is 0666 less the umask.
Expected<TemporaryFile> CreateTemporaryFile(RunLock& run, const std::string& folder,
                                            const std::string& name);

// True when `name` is, in every part, that of a temporary file made by the run `runId`.
bool IsTemporaryFileOf(std::string_view name, std::string_view runId);

}  // namespace folimor
