#pragma once

#include <cstdint>
#include <string>

#include "platform/path_syntax.h"

namespace folimor {

// Page number, neighbours' page names and output path of one source.
struct TPageNames {
  std::int32_t Number = 0;
  std::string PrevName;
  std::string NextName;
  std::string OutputPath;
};

// Page naming from the number at the end of the base name.  Throws Error
// "'%s' は数値ではありません" when the base name ends in no number from 0 to 2147483647.
TPageNames MakePageNames(const std::string& expandedPath, const PathSyntax& syntax);

}  // namespace folimor
