/*
 * Checks the text of a page: every CR, LF or CR LF becomes CR LF, a last line without a break gets
 * one, and NUL bytes stay. PageText is tested on whole templates and on replacing labels.
 * PageTextBuilder is then fed the same text in pieces, which must give the result that normalizing
 * it whole gives, wherever the cuts fall.
 */
#include "conversion/page_text.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/page_text_builder.h"

namespace folimor {
namespace {

using namespace std::string_literals;

const CodePage kUtf8("UTF-8");

// LF followed by CR is two breaks, since only CR LF is a pair. An empty text stays empty and gets
// no closing break. The s suffix keeps the NUL bytes, at which a plain literal would end.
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
  for (const auto& c : cases) EXPECT_EQ(PageText(c.templateText, kUtf8).text(), c.page);
}

// Labels are searched in the normalized page, so "\r\nb" is found in a page given as "a\nb".
// Replacements are normalized too but not searched again: "a" replaced by "aa" ends there. A lone
// CR put before the page's own CR LF stays a break of its own and gives two.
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
    PageText page(c.page, kUtf8);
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
      // Starting at the first cut makes the middle piece empty at times, which must not lose a CR
      // waiting for its LF.
      for (std::size_t second = first; second <= text.size(); ++second) {
        StringSink page;
        PageTextBuilder builder(page);
        builder.put(std::string_view(text).substr(0, first));
        builder.put(std::string_view(text).substr(first, second - first));
        builder.put(std::string_view(text).substr(second));
        // Only here can the builder know that no more text follows and close the last line, so the
        // text is compared afterwards.
        builder.finish();
        EXPECT_EQ(page.text(), whole)
            << testing::PrintToString(text) << " cut at " << first << " and " << second;
      }
    }
  }
}

// The page's own text between labels is page text already: put as such, it gives what put()
// gives, whatever a replacement before or after it ends or starts with.
TEST(PageTextTest, PageTextPiecesJoinTheirNeighboursAsAnyText) {
  // Normalized, this is 17 bytes with a double break in the middle. The pieces cut from it can
  // start with the LF or end with the CR of a pair.
  const std::string page = NormalizedPageText("ab\ncd\r\n\nef\rg");
  const std::string neighbours[] = {"", "x", "\r", "\n", "x\r"};
  for (std::size_t from = 0; from <= page.size(); ++from) {
    for (std::size_t to = from; to <= page.size(); ++to) {
      for (const std::string& before : neighbours) {
        for (const std::string& after : neighbours) {
          const std::string_view piece = std::string_view(page).substr(from, to - from);
          StringSink expected;
          StringSink actual;
          // Both builders get the same three texts and differ only in the call for the middle one.
          // With "\r" before a piece that starts with LF, the two must join into one break in
          // either builder.
          PageTextBuilder plain(expected);
          PageTextBuilder known(actual);
          plain.put(before);
          known.put(before);
          plain.put(piece);
          known.putPageText(piece);
          plain.put(after);
          known.put(after);
          plain.finish();
          known.finish();
          EXPECT_EQ(actual.text(), expected.text())
              << testing::PrintToString(std::string(piece)) << " between "
              << testing::PrintToString(before) << " and " << testing::PrintToString(after);
        }
      }
    }
  }
}

}  // namespace
}  // namespace folimor
