#pragma once

#include <string_view>

#include "platform/file_replacement.h"
#include "platform/replacement_target.h"

namespace folimor {

// Rewrites an existing regular file where it stands, for a folder that refuses new files.  The
// space for `contents` is reserved first, and the old bytes are written back when a write still
// fails, so that the old file survives any failure here.  Where neither can be made sure of, the
// file is left alone and the rewrite refused (WriteFailure::Create).  On the disk when it returns.
WriteResult RewriteInPlace(const ReplacementTarget& target, std::string_view contents);

}  // namespace folimor
