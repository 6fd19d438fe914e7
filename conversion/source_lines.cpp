#include "conversion/source_lines.h"

namespace folimor {

std::vector<std::string_view> SplitSourceLines(std::string_view source) {
  source = source.substr(0, source.find('\x1A'));
  std::vector<std::string_view> lines;
  std::size_t lineStart = 0;
  for (std::size_t pos = 0; pos < source.size(); ++pos) {
    const char c = source[pos];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(source.substr(lineStart, pos - lineStart));
    if (c == '\r' && pos + 1 < source.size() && source[pos + 1] == '\n') ++pos;
    lineStart = pos + 1;
  }
  if (lineStart < source.size()) lines.push_back(source.substr(lineStart));
  return lines;
}

}  // namespace folimor
