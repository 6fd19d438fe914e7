#pragma once

#include <string_view>

#include "platform/file_replacement.h"
#include "platform/replacement_target.h"
#include "platform/run_lock.h"

namespace folimor {

// Rewrites an existing regular file where it stands, for a folder that refuses new files.  Before
// its first byte changes, the space for `contents` is reserved and the old bytes are saved as a
// recovery copy of `run`, on the disk; the copy goes once the new bytes are on the disk.  A write
// that still fails puts the old bytes back at once; a killed one leaves the copy, which the next
// start puts back.  Where any of this cannot be made sure of, the file is left alone and the
// rewrite refused (WriteFailure::Create).  On the disk when it returns.
WriteResult RewriteInPlace(const RunLock& run, const ReplacementTarget& target,
                           std::string_view contents);

}  // namespace folimor
