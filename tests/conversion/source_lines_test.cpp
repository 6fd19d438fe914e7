#include "conversion/source_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace folimor {
namespace {

std::vector<std::string_view> allLines(std::string_view source) {
  std::vector<std::string_view> lines;
  SourceLines walker(source);
  for (std::string_view line; walker.next(line);) lines.push_back(line);
  return lines;
}

TEST(SourceLinesTest, EndsLinesAtCrCrLfAndLoneLfUpToCtrlZ) {
  using namespace std::literals;
  const struct {
    std::string source;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"a\rb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\nb\r\n\r\n", {"a", "", "b", ""}},
      {"a\r\nb\x1A"
       "c\r\n",
       {"a", "b"}},
      {"a\r\n\x1A"
       "b",
       {"a"}},
      {"\x1A"
       "a",
       {}},
      {"", {}},
      {"\r\n", {""}},
      {"\r\r", {"", ""}},
      {"a\rb\rc\r\nd\ne\nf", {"a", "b", "c", "d", "e", "f"}},
      {" \ta <&> \0b"s, {" \ta <&> \0b"sv}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(allLines(c.source), c.lines) << c.source;
  }
}

}  // namespace
}  // namespace folimor
