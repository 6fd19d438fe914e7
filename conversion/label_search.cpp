#include "conversion/label_search.h"

#include <functional>

namespace folimor {

std::vector<std::size_t> FindLabel(std::string_view text, std::string_view label,
                                   const CodePage& codePage) {
  std::vector<std::size_t> occurrences;
  if (label.empty()) return occurrences;
  const bool everyByteStartsCharacter = codePage.family() == CodePageFamily::SingleByte;
  const std::boyer_moore_searcher searcher(label.begin(), label.end());
  std::size_t characterStart = 0;  // a known character boundary, never behind the search
  std::size_t searchFrom = 0;
  for (;;) {
    const auto match = searcher(text.begin() + searchFrom, text.end()).first;
    if (match == text.end()) break;
    const std::size_t pos = static_cast<std::size_t>(match - text.begin());
    if (!everyByteStartsCharacter) {
      while (characterStart < pos) characterStart += codePage.characterLength(text, characterStart);
    }
    if (everyByteStartsCharacter || characterStart == pos) {
      occurrences.push_back(pos);
      characterStart = searchFrom = pos + label.size();
    } else {
      // The match begins inside the character before `characterStart`: go on from there.
      searchFrom = characterStart;
    }
  }
  return occurrences;
}

}  // namespace folimor
