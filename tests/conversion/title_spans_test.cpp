#include "conversion/title_spans.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

// Beside each page, the same page with "@" on each byte inside a title and "." on some outside.
TEST(TitleSpansTest, HoldsTheTextOfEveryTitleElementOnly) {
  const struct {
    std::string page, inside;
  } cases[] = {
      {"<html><title>ab</title>c", "<html><title>@@</title>."},
      {"<TITLE lang=ja>a</Title>", "<TITLE lang=ja>@</Title>"},
      {"<title>a</title><p>b<title>c", "<title>@</title><p>.<title>@"},
      {"<titles>a</titles>", "<titles>.</titles>"},
      {"<title\r\n>a</title >", "<title\r\n>@</title >"},
      {"<title", "......"},
      {"a<title>", ".<title>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_EQ(c.page.size(), c.inside.size());
    const TitleSpans titles(c.page);
    for (std::size_t pos = 0; pos < c.page.size(); ++pos) {
      if (c.inside[pos] == '@' || c.inside[pos] == '.') {
        EXPECT_EQ(titles.holds(pos), c.inside[pos] == '@') << pos;
      }
    }
  }
}

}  // namespace
}  // namespace folimor
