#include "conversion/line_rules.h"

namespace folimor {

LineRules::LineRules(const TPatternList& rules) {
  ruleForLine_.fill(-1);
  for (int index = rules.Count() - 1; index >= 0; --index) {
    const TPattern& rule = rules.PatternAt(index);
    if (rule.Kind == PatternKind::LineText) ruleForLine_[rule.Line] = index;
  }
  for (std::size_t line = 1; line < ruleForLine_.size(); ++line) {
    if (ruleForLine_[line] < 0) continue;
    if (firstRuledLine_ == 0) firstRuledLine_ = line;
    lastRuledLine_ = line;
  }
}

int LineRules::ruleFor(std::size_t lineNumber) const {
  // Line 0 names no source line: lines count from 1.
  if (lineNumber == 0 || lineNumber >= ruleForLine_.size()) return -1;
  return ruleForLine_[lineNumber];
}

}  // namespace folimor
