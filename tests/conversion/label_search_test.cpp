#include "conversion/label_search.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

TEST(LabelSearchTest, FindsWholeCharacterMatchesWithoutOverlap) {
  const CodePage utf8("UTF-8");
  const CodePage cp932("CP932");
  const CodePage latin1("ISO-8859-1");
  const std::string katakanaA = "\x83\x41";      // "ア" in CP932: its second byte is an "A"
  const std::string hiraganaA = "\xE3\x81\x82";  // "あ" in UTF-8
  const struct {
    const CodePage& codePage;
    std::string text, label;
    std::vector<std::size_t> found;
  } cases[] = {
      {utf8, "ababab", "ab", {0, 2, 4}},
      {utf8, "aaa", "aa", {0}},
      {utf8, "aaaa", "aa", {0, 2}},
      {utf8, "TITLE Title", "Title", {6}},
      {utf8, "abc", "", {}},
      {utf8, "ab", "abc", {}},
      {cp932, katakanaA + "A" + katakanaA, "A", {2}},
      {cp932, katakanaA + "AA", "AA", {2}},
      {cp932, "A" + katakanaA + katakanaA, katakanaA, {1, 3}},
      {cp932, "\x95\x5C\\", "\\", {2}},
      // "亜" (889F) is two lead-range bytes: characters pair up from the start.
      {cp932, "\x88\x9F\x88\x9F\x88\x9F", "\x9F\x88", {}},
      {cp932, "A\x88\x9F\x88\x9F", "\x88\x9F", {1, 3}},
      {latin1, katakanaA + "A", "A", {1, 2}},
      {utf8, "a" + hiraganaA + "b" + hiraganaA, hiraganaA, {1, 5}},
      {utf8, hiraganaA + hiraganaA, "\x81\x82", {}},
      {utf8, hiraganaA + "\x81\x82", "\x81\x82", {3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindLabel(c.text, c.label, c.codePage), c.found) << c.text << " / " << c.label;
  }
}

// EUC-JP and GB18030 mix characters of two, three and four bytes.
TEST(LabelSearchTest, FindsLabelsOnTheCharacterBoundariesOfMultiLengthSets) {
  const CodePage eucJp("EUC-JP");
  const CodePage gb18030("GB18030");
  const std::string kanji3 = "\x8F\xB0\xA1";  // a JIS X 0212 kanji: 8F and two bytes
  const std::string euro4 = "\x81\x30\x81\x30";
  const struct {
    const CodePage& codePage;
    std::string text, label;
    std::vector<std::size_t> found;
  } cases[] = {
      {eucJp, kanji3 + "%T%", "%T%", {3}},
      {eucJp, "\xA4\xA2" + kanji3 + "\xA4\xA2", "\xA4\xA2", {0, 5}},
      {eucJp, kanji3 + kanji3, "\xA1\x8F", {}},
      {eucJp, "\x8E\xB1\xA4\xA2", "\xB1\xA4", {}},
      {eucJp, "\xA4%T%", "%T%", {1}},  // a lead byte before ASCII stands alone
      {gb18030, euro4 + "x", "\x81\x30x", {}},
      {gb18030, euro4 + "%T%", "%T%", {4}},
      {gb18030, "\xB0\xA1" + euro4 + euro4, euro4, {2, 6}},
      {gb18030, "a" + euro4, "\x30", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindLabel(c.text, c.label, c.codePage), c.found)
        << c.codePage.charset() << ": " << c.text << " / " << c.label;
  }
}

// A view of no text holds no pointer; searching it must not hand that to the byte search (the
// sanitizer build reports it).
TEST(LabelSearchTest, ViewOfNoTextHoldsNoLabel) {
  EXPECT_TRUE(FindLabel(std::string_view(), "a", CodePage("UTF-8")).empty());
}

}  // namespace
}  // namespace folimor
