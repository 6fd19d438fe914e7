#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/model_characters.h"
#include "fuzz/support/model_paths.h"

namespace folimor::fuzz {

struct ModelRule {
  std::string label;
  std::uint8_t kind;  // 0: by source line, 1: fixed text, others never applied
  std::uint8_t line;
  std::string text;
};

// The settings of one conversion; the rules in the rule list's order.
struct ModelSettings {
  std::string body;
  std::string prev;
  std::string next;
  std::string pageNumber;
  std::vector<ModelRule> rules;
};

// The lines of a text without their breaks: a line ends at CR LF, CR or LF; a line break at the
// very end starts no further line.
std::vector<std::string> ModelLines(std::string_view text);

// The lines of a source: it ends at its first Ctrl-Z; a line ends at CR LF, CR or LF; a line break
// at the very end starts no further line.
std::vector<std::string> ModelSourceLines(std::string_view source);

// `text` as a page holds it: each of its lines (split as a source's lines, with no Ctrl-Z rule)
// followed by CR LF.
std::string ModelPageText(std::string_view text);

// The page that a template and a source give: each source line into its line rule's label or
// into the body; then the fixed texts; then the neighbours' names, the page number and the body.
// Every replacement works on the page as it stands and is followed by making it page text again.
std::string ModelPage(std::string_view templateText, std::string_view source,
                      const ModelSettings& settings, const ModelPageNames& names,
                      CharacterForm form);

}  // namespace folimor::fuzz
