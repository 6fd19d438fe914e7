#pragma once

#include <cstdint>
#include <string>

namespace folimor {

// How a rule's label is replaced.  Other values are kept, saved and loaded but never applied.
enum : std::uint8_t { pkLineText = 0, pkFixedText = 1 };

// One label rule.  Its label is the key under which it stands in the rule list.
struct TPattern {
  std::uint8_t Kind = pkLineText;  // pkLineText: by source line Line; pkFixedText: by Text
  std::uint8_t Line = 1;           // 1-based source line taken by a pkLineText rule
  std::string Text;                // replacement of a pkFixedText rule
};

}  // namespace folimor
