#include "conversion/title_spans.h"

#include "platform/ascii_text.h"

namespace folimor {

namespace {

constexpr std::string_view kStartTag = "<title";
constexpr std::string_view kEndTag = "</title";

// The first `tag` at or after `from`, in any letter case, followed by ">", "/" or a blank (so that
// "<titles>" is no title); npos when there is none.
std::size_t FindTag(std::string_view page, std::string_view tag, std::size_t from) {
  for (std::size_t pos = page.find('<', from); pos != std::string_view::npos;
       pos = page.find('<', pos + 1)) {
    if (!EqualIgnoringAsciiCase(page.substr(pos, tag.size()), tag)) continue;
    const std::size_t after = pos + tag.size();
    if (after == page.size()) return std::string_view::npos;
    const char next = page[after];
    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n') {
      return pos;
    }
  }
  return std::string_view::npos;
}

}  // namespace

TitleSpans::TitleSpans(std::string_view page) {
  std::size_t pos = 0;
  while ((pos = FindTag(page, kStartTag, pos)) != std::string_view::npos) {
    const std::size_t tagEnd = page.find('>', pos);
    if (tagEnd == std::string_view::npos) return;
    const std::size_t first = tagEnd + 1;
    const std::size_t end = FindTag(page, kEndTag, first);
    const std::size_t last = end == std::string_view::npos ? page.size() : end;
    spans_.emplace_back(first, last);
    pos = last;
  }
}

bool TitleSpans::holds(std::size_t pos) const {
  for (const auto& [first, last] : spans_) {
    if (pos >= first && pos < last) return true;
  }
  return false;
}

}  // namespace folimor
