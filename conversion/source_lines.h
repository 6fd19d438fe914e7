#pragma once

#include <string_view>
#include <vector>

namespace folimor {

// The lines of a source text, without their line ends.  A line ends at CR, CR LF or a lone LF;
// the byte 1A (Ctrl-Z) ends the text; a line break at the very end starts no further line, so an
// empty text has no lines.  The views point into `source`.
std::vector<std::string_view> SplitSourceLines(std::string_view source);

}  // namespace folimor
