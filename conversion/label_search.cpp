#include "conversion/label_search.h"

#include <cstring>

namespace folimor {

std::vector<std::size_t> FindLabel(std::string_view text, std::string_view label,
                                   const CodePage& codePage) {
  std::vector<std::size_t> occurrences;
  // memmem must not be given a text without bytes: its view may hold no pointer at all.
  if (label.empty() || label.size() > text.size()) return occurrences;
  std::size_t knownStart = 0;  // a character start at or before every later match
  std::size_t searchFrom = 0;
  for (;;) {
    const void* match =
        memmem(text.data() + searchFrom, text.size() - searchFrom, label.data(), label.size());
    if (match == nullptr) break;
    const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(match) - text.data());
    knownStart = codePage.characterStartAt(text, pos, knownStart);
    if (knownStart == pos) {
      occurrences.push_back(pos);
      knownStart = searchFrom = pos + label.size();
    } else {
      searchFrom = pos + 1;
    }
  }
  return occurrences;
}

}  // namespace folimor
