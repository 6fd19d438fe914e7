#include "conversion/page_text.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/page_text_builder.h"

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

// A body or a long template reaches the page in pieces that may cut a line break in two.
TEST(PageTextTest, GivesTheSameTextWhereverThePiecesJoin) {
  const std::string texts[] = {"a\r\nb\r\n", "a\rb\nc", "a\n\rb", "\r\r\n\n", "ab\r", "\0\r\0\n"s};
  for (const std::string& text : texts) {
    const std::string whole = NormalizedPageText(text);
    for (std::size_t first = 0; first <= text.size(); ++first) {
      for (std::size_t second = first; second <= text.size(); ++second) {
        StringSink page;
        PageTextBuilder builder(page);
        builder.put(std::string_view(text).substr(0, first));
        builder.put(std::string_view(text).substr(first, second - first));
        builder.put(std::string_view(text).substr(second));
        builder.finish();
        EXPECT_EQ(page.text(), whole)
            << testing::PrintToString(text) << " cut at " << first << " and " << second;
      }
    }
  }
}

}  // namespace
}  // namespace folimor
