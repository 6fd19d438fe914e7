#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/model_characters.h"

namespace folimor::fuzz {

// Where `label` occurs in `text`: walking the text character by character from its start, an
// occurrence is taken where the label's bytes begin, and the walk goes on right behind it.
std::vector<std::size_t> ModelFindLabel(std::string_view text, std::string_view label,
                                        CharacterForm form);

// `text` with every occurrence of `label` replaced by `replacement`.
std::string ModelReplaceLabel(std::string_view text, std::string_view label,
                              std::string_view replacement, CharacterForm form);

}  // namespace folimor::fuzz
