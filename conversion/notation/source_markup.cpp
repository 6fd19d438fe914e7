/*
 * Measures the markup at a position of a line, so that a caller can step over it in one piece.
 * lengthAt goes by the first byte: "&" leads to ReferenceLength, "<" to the comment search or to
 * TagLength. inComment_ is the state kept between calls, so the lines of a text must come in
 * order.
 */
#include "conversion/notation/source_markup.h"

namespace folimor {

namespace {

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
// Counted from the "&" up to the ";", so a reference holds at most 31 bytes between the two.
constexpr std::size_t kLongestReference = 32;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

std::size_t TagLength(std::string_view line, std::size_t pos) {
  const std::size_t nameAt = pos + 1 + (pos + 1 < line.size() && line[pos + 1] == '/' ? 1 : 0);
  // The "<" of "a < b" has no letter after it and stays text; "</p>" has its name at 2 and its ">"
  // at 3, which gives 4.
  if (nameAt >= line.size() || !(IsAsciiLetter(line[nameAt]) || line[nameAt] == '!')) return 0;
  const std::size_t end = line.find('>', nameAt);
  return end == std::string_view::npos ? 0 : end + 1 - pos;
}

std::size_t ReferenceLength(std::string_view line, std::size_t pos) {
  std::size_t end = pos + 1;
  if (end < line.size() && line[end] == '#') ++end;
  const std::size_t nameAt = end;
  while (end < line.size() && IsAsciiAlnum(line[end]) && end - pos < kLongestReference) ++end;
  if (end == nameAt || end >= line.size() || line[end] != ';') return 0;
  return end + 1 - pos;
}

}  // namespace

std::size_t SourceMarkup::lengthAt(std::string_view line, std::size_t pos) {
  std::size_t commentFrom = pos;
  if (!inComment_) {
    if (line[pos] == '&') return ReferenceLength(line, pos);
    if (line[pos] != '<') return 0;
    if (line.substr(pos, kCommentOpen.size()) != kCommentOpen) return TagLength(line, pos);
    inComment_ = true;
    // The search starts past the opening, or the dashes of "<!-->" would close the comment they
    // open.
    commentFrom = pos + kCommentOpen.size();
  }
  const std::size_t close = line.find(kCommentClose, commentFrom);
  if (close == std::string_view::npos) return line.size() - pos;
  inComment_ = false;
  return close + kCommentClose.size() - pos;
}

}  // namespace folimor
