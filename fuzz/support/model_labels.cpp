/*
 * Finds and replaces a label in text whose characters may take several bytes. The search steps
 * character by character and returns positions; the replacing function stitches its result from
 * the pieces between them.
 */
#include "fuzz/support/model_labels.h"

namespace folimor::fuzz {

std::vector<std::size_t> ModelFindLabel(std::string_view text, std::string_view label,
                                        CharacterForm form) {
  std::vector<std::size_t> occurrences;
  // An empty label would match without moving `pos`, so the loop would never end.
  if (label.empty()) return occurrences;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text.substr(pos, label.size()) == label) {
      occurrences.push_back(pos);
      // Occurrences never overlap: "aa" in "aaa" is found at 0 only.
      pos += label.size();
    } else {
      pos += ModelCharacterLength(text, pos, form);
    }
  }
  return occurrences;
}

std::string ModelReplaceLabel(std::string_view text, std::string_view label,
                              std::string_view replacement, CharacterForm form) {
  std::string result;
  std::size_t copied = 0;
  for (const std::size_t pos : ModelFindLabel(text, label, form)) {
    result.append(text.substr(copied, pos - copied));
    result.append(replacement);
    copied = pos + label.size();
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace folimor::fuzz
