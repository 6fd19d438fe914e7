#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/path_syntax.h"

namespace folimor {

// Page number, neighbours' page names and output path of one source.
struct TPageNames {
  std::int32_t Number = 0;
  std::string PrevName;
  std::string NextName;
  std::string OutputPath;
};

// A base name that ends in a page number, taken apart: what comes before the number, and the
// number (0 to 2147483647).
struct NumberedName {
  std::string_view prefix;
  std::int32_t number = 0;
};

// `baseName` taken apart; nothing when it ends in no page number.
std::optional<NumberedName> NumberedNameOf(std::string_view baseName, const CodePage& codePage);

// Page naming from the number at the end of the base name.  Throws Error
// "'%s' は数値ではありません" when the base name ends in no number from 0 to 2147483647.
TPageNames MakePageNames(const std::string& expandedPath, const PathSyntax& syntax);

}  // namespace folimor
