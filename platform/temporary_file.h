#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/run_lock.h"

namespace folimor {

// A new file of this process's own, made beside the file it is to replace.
struct TemporaryFile {
  int fd;
  std::string path;
};

// Creates ".<name>.<run id>-<8 hex digits>.tmp" in `folder` (empty for the current folder, else
// ending with "/"), the name cut short where the whole would be too long, and notes the folder
// with the run.  The mode is 0666 less the umask.  Nothing, with errno set, when the folder
// refuses.
std::optional<TemporaryFile> CreateTemporaryFile(RunLock& run, const std::string& folder,
                                                 const std::string& name);

// True when `name` is, in every part, that of a temporary file made by the run `runId`.
bool IsTemporaryFileOf(std::string_view name, std::string_view runId);

}  // namespace folimor
