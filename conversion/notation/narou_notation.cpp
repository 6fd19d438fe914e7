/*
 * Sets the tighter limits of the site that also takes readings in parentheses, and leaves the
 * parsing to the reader it shares with the other site.
 */
#include "conversion/notation/narou_notation.h"

#include "conversion/notation/site_notation.h"

namespace folimor {

std::unique_ptr<TextNotation> MakeNarouNotation(const CodePage& codePage) {
  constexpr SiteRules kRules{.maxBase = 10,
                             .maxReading = 10,
                             .repeatMarkIsKanji = false,
                             .parentheses = true,
                             .doubleBrackets = false};
  return MakeSiteNotation(kRules, codePage);
}

}  // namespace folimor
