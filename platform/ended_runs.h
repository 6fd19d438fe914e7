#pragma once

#include <string>
#include <vector>

namespace folimor {

// A file that an ended run was rewriting in place and that was not put back from its recovery
// copy: both are left as they are.
struct UnrestoredFile {
  std::string file;  // the file's whole path
  std::string copy;  // the recovery copy that keeps the file's old bytes
  bool replaced;     // another file stands at the file's path now
  int posixErrno;    // otherwise, why the file could not be opened or written
};

// Cleans up after every run in `stateFolder` (ending with "/") that is over, killed or cut off
// by a power cut: each file it was rewriting in place is put back from its recovery copy when it
// is still the file that was copied (same device and inode), and the temporary files it left in
// the folders it noted are removed.  Runs that still hold their locks are left alone.  Gives the
// files that were not put back.
std::vector<UnrestoredFile> CleanUpAfterEndedRuns(const std::string& stateFolder);

}  // namespace folimor
