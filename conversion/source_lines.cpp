#include "conversion/source_lines.h"

namespace folimor {

std::vector<std::string_view> SplitSourceLines(std::string_view source) {
  source = source.substr(0, source.find('\x1A'));
  std::vector<std::string_view> lines;
  std::size_t lineStart = 0;
  for (;;) {
    const std::size_t lineEnd = source.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string_view::npos) break;
    lines.push_back(source.substr(lineStart, lineEnd - lineStart));
    const bool crLf = source.compare(lineEnd, 2, "\r\n") == 0;
    lineStart = lineEnd + (crLf ? 2 : 1);
  }
  if (lineStart < source.size()) lines.push_back(source.substr(lineStart));
  return lines;
}

}  // namespace folimor
