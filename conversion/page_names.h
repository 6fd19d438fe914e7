#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/path_syntax.h"
#include "platform/directory_lookup.h"

namespace folimor {

// Page number, neighbours' page names and output path of one source.
struct TPageNames {
  std::int32_t Number = 0;
  std::string PrevName;
  std::string NextName;
  std::string OutputPath;
};

// Replaces each component below the root by the name its directory entry is stored under;
// components that cannot be looked up, and everything under them, stay as written.  Never fails.
std::string ExpandLongPathName(const std::string& path, const PathSyntax& syntax,
                               DirectoryLookup& lookup);

// True when the first character of `text` is a digit '0' to '9'.
bool IsDigitChar(std::string_view text);

// Page naming from the number at the end of the base name.  Throws Error
// "'%s' は数値ではありません" when the base name ends in no number from 0 to 2147483647.
TPageNames MakePageNames(const std::string& expandedPath, const PathSyntax& syntax);

}  // namespace folimor
