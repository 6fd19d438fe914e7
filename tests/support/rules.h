#pragma once

#include <string>
#include <vector>

#include "conversion/pattern_list.h"

namespace folimor::testing {

// One entry of a rule list as a test writes it down.
struct Rule {
  std::string label;
  int kind;
  int line;
  std::string text;
};

// Adds `rules` to `list`, which sorts them by label.
inline void addRules(TPatternList& list, const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) list.AddPattern(rule.label, rule.kind, rule.line, rule.text);
}

}  // namespace folimor::testing
