#include "settings/ini_document.h"

#include <algorithm>
#include <utility>

#include "platform/ascii_text.h"

namespace folimor {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreak = "\r\n";

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view written, std::string_view wanted) {
  return EqualIgnoringAsciiCase(TrimBlanks(written), TrimBlanks(wanted));
}

bool FirstNonBlankIs(std::string_view line, char c) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  return first != std::string_view::npos && line[first] == c;
}

std::optional<std::string_view> SectionNameOf(std::string_view line) {
  if (!FirstNonBlankIs(line, '[')) return std::nullopt;
  const std::string_view afterBracket = line.substr(line.find('[') + 1);
  return afterBracket.substr(0, afterBracket.find(']'));
}

// Position of the "=" of a key line.
std::optional<std::size_t> EqualsSignOf(std::string_view line) {
  if (FirstNonBlankIs(line, '[') || FirstNonBlankIs(line, ';')) return std::nullopt;
  const std::size_t equalsSign = line.find('=');
  if (equalsSign == std::string_view::npos) return std::nullopt;
  return equalsSign;
}

bool IsKeyLine(std::string_view line) { return EqualsSignOf(line).has_value(); }

bool IsKey(std::string_view line, std::string_view key) {
  const auto equalsSign = EqualsSignOf(line);
  return equalsSign && SameName(line.substr(0, *equalsSign), key);
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) { splitLines(); }

std::string_view IniDocument::contentOf(const Line& line) const {
  return std::string_view(text_).substr(line.begin, line.end - line.begin);
}

std::optional<IniDocument::SectionLines> IniDocument::findSection(std::string_view section) const {
  for (std::size_t header = 0; header < lines_.size(); ++header) {
    const auto name = SectionNameOf(contentOf(lines_[header]));
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = header + 1;
    while (end < lines_.size() && !SectionNameOf(contentOf(lines_[end]))) ++end;
    return SectionLines{header, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionLines& lines,
                                                std::string_view key) const {
  for (std::size_t index = lines.header + 1; index < lines.end; ++index) {
    if (IsKey(contentOf(lines_[index]), key)) return index;
  }
  return std::nullopt;
}

std::optional<std::string_view> IniDocument::value(std::string_view section,
                                                   std::string_view key) const {
  const auto lines = findSection(section);
  if (!lines) return std::nullopt;
  const auto index = findKey(*lines, key);
  if (!index) return std::nullopt;
  const std::string_view line = contentOf(lines_[*index]);
  return line.substr(*EqualsSignOf(line) + 1);
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  std::string keyLine;
  keyLine.append(key).append("=").append(value).append(kLineBreak);

  const auto lines = findSection(section);
  if (!lines) {
    std::string addition;
    if (!lines_.empty() && lines_.back().next == lines_.back().end) addition = kLineBreak;
    addition.append("[").append(section).append("]").append(kLineBreak).append(keyLine);
    splice(text_.size(), text_.size(), addition);
    return;
  }
  if (const auto index = findKey(*lines, key)) {
    splice(lines_[*index].begin, lines_[*index].next, keyLine);
    return;
  }
  std::size_t lastKeyLine = lines->header;
  for (std::size_t index = lines->header + 1; index < lines->end; ++index) {
    if (IsKeyLine(contentOf(lines_[index]))) lastKeyLine = index;
  }
  const Line& before = lines_[lastKeyLine];
  if (before.next == before.end) keyLine.insert(0, kLineBreak);
  splice(before.next, before.next, keyLine);
}

void IniDocument::splice(std::size_t from, std::size_t to, std::string_view replacement) {
  text_.replace(from, to - from, replacement);
  splitLines();
}

void IniDocument::splitLines() {
  lines_.clear();
  std::size_t begin = text_.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  while (begin < text_.size()) {
    const std::size_t end = std::min(text_.find_first_of("\r\n", begin), text_.size());
    std::size_t next = std::min(end + 1, text_.size());
    if (next < text_.size() && text_[end] == '\r' && text_[next] == '\n') ++next;
    lines_.push_back({begin, end, next});
    begin = next;
  }
}

}  // namespace folimor
