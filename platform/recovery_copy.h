#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_identity.h"
#include "platform/run_lock.h"

namespace folimor {

// The old bytes of a file that a run rewrites in place, kept in the run's state folder until the
// new bytes are on the disk, so that a later start can put them back should the rewrite not
// finish.  A copy is written as "<run id>-<8 hex digits>.partial" and renamed to ".copy" once it
// is whole and on the disk: only a ".copy" is ever put back.

struct SavedCopy {
  std::string path;
  int posixErrno = 0;
  bool ok() const { return posixErrno == 0; }
};

// Saves `oldBytes`, what the file `file` at `filePath` (no link) holds, as a recovery copy of
// `run`, on the disk when this returns.  Refused (EACCES) where the run holds no lock, since
// another start could not tell whether the rewrite still goes on.
SavedCopy SaveRecoveryCopy(const RunLock& run, const std::string& filePath,
                           const FileIdentity& file, std::string_view oldBytes);

// Removes a recovery copy once the rewrite it guards is on the disk; the removal reaches the
// disk too, so that a power cut cannot bring the copy back over the new bytes.
void RemoveRecoveryCopy(const std::string& copyPath);

struct RecoveryCopyContents {
  std::string filePath;
  FileIdentity file;
  std::string oldBytes;
};

// What the recovery copy at `copyPath` holds; nothing when it cannot be read or is no copy.
std::optional<RecoveryCopyContents> ReadRecoveryCopy(const std::string& copyPath);

// A name in the state folder that belongs to a run's recovery copy.
struct CopyName {
  std::string runId;
  bool finished;  // ".copy"; false for a ".partial" that never became one
};

// The run and state of the copy that `name` names; nothing for any other name.
std::optional<CopyName> ParseCopyName(std::string_view name);

}  // namespace folimor
