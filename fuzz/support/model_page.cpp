/*
 * Builds a page from a template and a source by replacing labels one after another. The source is
 * cut into lines; a line with a rule goes straight into the page, the others collect in the body.
 * Because each replacement searches the page left by the one before, the order of the steps shapes
 * the result.
 */
#include "fuzz/support/model_page.h"

#include "fuzz/support/model_labels.h"

namespace folimor::fuzz {

namespace {

// The rule that takes source line `number`: the first line rule in list order for it.
const ModelRule* LineRuleFor(const ModelSettings& settings, std::size_t number) {
  for (const ModelRule& rule : settings.rules) {
    if (rule.kind == 0 && rule.line == number) return &rule;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> ModelLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] == '\r' || text[pos] == '\n') {
      // Empty lines are kept: "a\n\nb" gives "a", "" and "b".
      lines.push_back(line);
      line.clear();
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    } else {
      line += text[pos];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> ModelSourceLines(std::string_view source) {
  // Without a Ctrl-Z, find gives npos and substr keeps the whole source.
  return ModelLines(source.substr(0, source.find('\x1A')));
}

std::string ModelPageText(std::string_view text) {
  std::string page;
  for (const std::string& line : ModelLines(text)) page += line + "\r\n";
  return page;
}

std::string ModelPage(std::string_view templateText, std::string_view source,
                      const ModelSettings& settings, const ModelPageNames& names,
                      CharacterForm form) {
  std::string page = ModelPageText(templateText);
  const auto replace = [&](std::string_view label, std::string_view replacement) {
    page = ModelPageText(ModelReplaceLabel(page, label, replacement, form));
  };

  std::string body;
  const std::vector<std::string> lines = ModelSourceLines(source);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (const ModelRule* rule = LineRuleFor(settings, index + 1)) {
      replace(rule->label, lines[index]);
    } else {
      body += lines[index] + "<BR>\r\n";
    }
  }
  for (const ModelRule& rule : settings.rules) {
    if (rule.kind == 1) replace(rule.label, rule.text);
  }
  replace(settings.prev, names.prevName);
  replace(settings.next, names.nextName);
  // `names.number` must hold a value here, so callers need a file name that gave a page number.
  replace(settings.pageNumber, std::to_string(*names.number));
  // The body goes in last, so the other labels are not replaced inside its text.
  replace(settings.body, body);
  return page;
}

}  // namespace folimor::fuzz
