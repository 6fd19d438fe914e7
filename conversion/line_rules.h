#pragma once

#include <array>
#include <cstddef>

#include "conversion/pattern_list.h"

namespace folimor {

// Which rule takes which source line: for each line number a rule can address (1 to
// kHighestRuleLine), the first line-text rule of the list with that number.
class LineRules {
 public:
  explicit LineRules(const TPatternList& rules);

  // Index in the list of the rule that takes source line `lineNumber` (from 1); -1 for none.
  int ruleFor(std::size_t lineNumber) const;
  // The lowest and the highest line number that a rule takes; 0 when no rule takes a line.
  std::size_t firstRuledLine() const { return firstRuledLine_; }
  std::size_t lastRuledLine() const { return lastRuledLine_; }

 private:
  std::array<int, kHighestRuleLine + 1> ruleForLine_;
  std::size_t firstRuledLine_ = 0;
  std::size_t lastRuledLine_ = 0;
};

}  // namespace folimor
