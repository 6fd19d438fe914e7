#include "conversion/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

using namespace std::string_literals;

const CodePage utf8("UTF-8");

TEST(PageTextTest, MakesEveryLineBreakCrLfAndKeepsNulBytes) {
  const struct {
    std::string templateText, page;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\rb", "a\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {"\n", "\r\n"},
      {"a\r", "a\r\n"},
      {"a\r\0b\nc"s, "a\r\n\0b\r\nc\r\n"s},
      {"\0abc"s, "\0abc\r\n"s},
  };
  for (const auto& c : cases) EXPECT_EQ(PageText(c.templateText, utf8).text(), c.page);
}

TEST(PageTextTest, ReplacesInThePageAsItStandsAndKeepsItPageText) {
  const struct {
    std::string page, label, replacement, result;
  } cases[] = {
      {"<X>X", "X", "a\nb", "<a\r\nb>a\r\nb\r\n"},
      {"aXb", "X", "\r", "a\r\nb\r\n"},
      {"aX\nb", "X", "\r", "a\r\n\r\nb\r\n"},
      {"aX", "X", "\r\n", "a\r\n\r\n"},
      {"X", "X", "", "\r\n"},
      {"a", "a", "aa", "aa\r\n"},
      {"aXbX\nc", "X", "1\0002"s, "a1\0002b1\0002\r\nc\r\n"s},
      {"a\nb", "\r\nb", "-", "a-\r\n"},
      {"aXb", "", "-", "aXb\r\n"},
      {"", "X", "-", ""},
  };
  for (const auto& c : cases) {
    PageText page(c.page, utf8);
    page.replaceLabel(c.label, c.replacement);
    EXPECT_EQ(page.text(), c.result) << c.page << " / " << c.label;
  }
}

}  // namespace
}  // namespace folimor
