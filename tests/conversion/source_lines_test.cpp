#include "conversion/source_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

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
      {" \ta <&> \0b"s, {" \ta <&> \0b"sv}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitSourceLines(c.source), c.lines) << c.source;
  }
}

}  // namespace
}  // namespace folimor
