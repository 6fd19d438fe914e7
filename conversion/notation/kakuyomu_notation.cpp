/*
 * Sets one site's limits and switches as compile-time constants and passes them to the reader that
 * the other site's notation also uses, which does all the parsing.
 */
#include "conversion/notation/kakuyomu_notation.h"

#include "conversion/notation/site_notation.h"

namespace folimor {

std::unique_ptr<TextNotation> MakeKakuyomuNotation(const CodePage& codePage) {
  constexpr SiteRules kRules{.maxBase = 20,
                             .maxReading = 50,
                             .repeatMarkIsKanji = true,
                             .parentheses = false,
                             .doubleBrackets = true};
  return MakeSiteNotation(kRules, codePage);
}

}  // namespace folimor
