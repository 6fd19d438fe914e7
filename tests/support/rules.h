#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "conversion/pattern_list.h"

namespace folimor::testing {

// One entry of a rule list as a test writes it down and compares it.
struct Rule {
  std::string label;
  int kind;
  int line;
  std::string text;
  bool operator==(const Rule&) const = default;
};

// How a failed check shows a rule.
inline void PrintTo(const Rule& rule, std::ostream* out) {
  *out << "{'" << rule.label << "', " << rule.kind << ", " << rule.line << ", '" << rule.text
       << "'}";
}

// Adds `rules` to `list`, which sorts them by label.
inline void AddRules(TPatternList& list, const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) list.AddPattern(rule.label, rule.kind, rule.line, rule.text);
}

}  // namespace folimor::testing
