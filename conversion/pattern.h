#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace folimor {

// How a rule's label is replaced, stored in settings files as its number.  A rule may hold any
// other number a settings file gave it: such a rule is kept, saved and loaded but never applied.
enum class PatternKind : std::uint8_t { LineText = 0, FixedText = 1 };

// The highest source line a rule can take: TPattern::Line holds one byte.
constexpr std::size_t kHighestRuleLine = std::numeric_limits<std::uint8_t>::max();

// One label rule.  Its label is the key under which it stands in the rule list.
struct TPattern {
  PatternKind Kind = PatternKind::LineText;  // LineText: by source line Line; FixedText: by Text
  std::uint8_t Line = 1;                     // 1-based source line taken by a LineText rule
  std::string Text;                          // replacement of a FixedText rule
};

}  // namespace folimor
