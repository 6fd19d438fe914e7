#pragma once

#include <optional>
#include <string>

namespace folimor {

// The character that JIS X 0213 places at plane-row-cell (plane 1 or 2, row and cell 1 to 94), in
// UTF-8 (one code point, or two where the standard gives a combining pair), as the system's
// EUC-JISX0213 converter (iconv) maps it; nothing where it names no character or the system has
// no such converter.
std::optional<std::string> JisX0213Character(int plane, int row, int cell);

}  // namespace folimor
