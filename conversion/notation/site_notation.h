#pragma once

#include <cstddef>
#include <memory>

#include "conversion/notation/notation.h"

namespace folimor {

// The ruby rules a web-novel site publishes for its authors.  Both sites take "｜" or "|" before
// the base and the reading in "《》"; without a bar, "《》" takes the run of kanji right before it;
// a bar right before "《" keeps the "《" as text and goes.  A base or reading longer than its limit
// stays as typed.
struct SiteRules {
  std::size_t maxBase;     // characters
  std::size_t maxReading;  // characters
  bool repeatMarkIsKanji;  // whether 々 counts as a kanji for a base without a bar
  bool parentheses;     // "(…)" and "（…）" of kana alone are readings too ("|(" keeps them)
  bool doubleBrackets;  // "《《X》》" puts emphasis dots on X
};

// A notation that follows `rules`; body lines also get their short digit runs and "!?" upright.
std::unique_ptr<TextNotation> MakeSiteNotation(const SiteRules& rules, const CodePage& codePage);

}  // namespace folimor
