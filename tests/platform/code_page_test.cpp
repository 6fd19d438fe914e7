#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace folimor {
namespace {

struct SplitCase {
  const char* what;
  const char* charset;
  std::string text;
  std::vector<std::size_t> characterLengths;
};

// The lengths met when walking the text from its start, character by character.
std::vector<std::size_t> Walk(const CodePage& codePage, std::string_view text) {
  std::vector<std::size_t> lengths;
  for (std::size_t pos = 0; pos < text.size(); pos += lengths.back()) {
    lengths.push_back(codePage.characterLength(text, pos));
  }
  return lengths;
}

TEST(CodePageTest, SplitsTextIntoCharactersFromEitherEnd) {
  const SplitCase cases[] = {
      {"CP932 character, then ASCII", "CP932", "\x82\xA0z", {2, 1}},
      {"CP932 trail byte 5C is no backslash", "CP932", "\x95\x5C\x5C", {2, 1}},
      {"CP932 lone lead byte at the end", "CP932", "a\x82", {1, 1}},
      {"CP932 half-width katakana is single", "CP932", "\xB1\x82\xA0", {1, 2}},
      {"CP932 trail bytes in the lead range", "CP932", "\x81\x81\x81\x81", {2, 2}},
      {"CP932 lead-range run of odd length", "CP932", "a\x81\x81\x81", {1, 2, 1}},
      {"CP932 A0 and FD lead nothing", "CP932", "\xA0\xFD", {1, 1}},
      {"GBK character with trail 5C",
       "GBK",
       "\x81\x5C"
       "a",
       {2, 1}},
      {"GBK FE leads, FF does not", "GBK", "\xFE\xA1\xFF", {2, 1}},
      {"UTF-8 two, three and four bytes",
       "UTF-8",
       "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80",
       {2, 3, 4}},
      {"UTF-8 overlong NUL", "UTF-8", "\xC0\x80", {1, 1}},
      {"UTF-8 overlong three-byte form", "UTF-8", "\xE0\x80\xAF", {1, 1, 1}},
      {"UTF-8 cut sequence", "UTF-8", "a\xE3\x81", {1, 1, 1}},
      {"UTF-8 stray continuation byte", "UTF-8", "\xE3\x81\x82\x81", {3, 1}},
      {"UTF-8 surrogate", "UTF-8", "\xED\xA0\x80", {1, 1, 1}},
      {"UTF-8 above U+10FFFF", "UTF-8", "\xF4\x90\x80\x80", {1, 1, 1, 1}},
      {"ISO-8859-1 high bytes", "ISO-8859-1", "\xE9\x82\xA0", {1, 1, 1}},
      {"EUC-JP three-byte form after 8F", "EUC-JP", "\x8F\xB0\xA1z", {3, 1}},
      {"EUC-JP three-byte form last", "EUC-JP", "a\x8F\xB0\xA1", {1, 3}},
      {"EUC-JP half-width katakana after 8E", "EUC-JP", "\x8E\xB1\xA4\xA2", {2, 2}},
      {"EUC-JP two-byte forms in a run", "EUC-JP", "\xA4\xA2\x8F\xB0\xA1\xA4\xA2", {2, 3, 2}},
      {"EUC-JP cut three-byte form", "EUC-JP", "\x8F\xB0z", {1, 1, 1}},
      {"EUC-JP lead before ASCII", "EUC-JP", "\xA4,", {1, 1}},
      {"EUC-JP C1 bytes stand alone", "EUC-JP", "\x81\x82", {1, 1}},
      {"GB18030 four-byte form", "GB18030", "\x81\x30\x81\x30z", {4, 1}},
      {"GB18030 four-byte form last", "GB18030", "\xB0\xA1\x90\x30\x81\x30", {2, 4}},
      {"GB18030 two-byte form with a digit", "GB18030", "\x81\x30\x41", {2, 1}},
      {"GB18030 cut four-byte form", "GB18030", "\x81\x30\x81", {2, 1}},
      {"Big5 pairs", "Big5", "\xA4\x40\xA4\xA4", {2, 2}},
      {"EUC-KR pairs",
       "EUC-KR",
       "\xB0\xA1"
       "a",
       {2, 1}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CodePage codePage(c.charset);
    EXPECT_EQ(Walk(codePage, c.text), c.characterLengths);
    const std::size_t lastStart =
        std::accumulate(c.characterLengths.begin(), c.characterLengths.end() - 1, std::size_t{0});
    EXPECT_EQ(codePage.lastCharacterStart(c.text), lastStart);
    // Every byte finds the start of its character, whichever earlier character start it is given.
    std::vector<std::size_t> starts(c.characterLengths.size());
    std::exclusive_scan(c.characterLengths.begin(), c.characterLengths.end(), starts.begin(),
                        std::size_t{0});
    for (std::size_t character = 0; character < starts.size(); ++character) {
      for (std::size_t pos = starts[character];
           pos < starts[character] + c.characterLengths[character]; ++pos) {
        for (std::size_t known = 0; known <= character; ++known) {
          EXPECT_EQ(codePage.characterStartAt(c.text, pos, starts[known]), starts[character])
              << "byte " << pos << " from " << starts[known];
        }
      }
    }
  }
}

TEST(CodePageTest, FamilyFollowsTheCharsetNameInAnySpelling) {
  const std::pair<const char*, CodePageFamily> cases[] = {
      {"UTF-8", CodePageFamily::Utf8},
      {"utf8", CodePageFamily::Utf8},
      {"SJIS", CodePageFamily::ShiftJis},
      {"Shift_JIS", CodePageFamily::ShiftJis},
      {"shift-jis", CodePageFamily::ShiftJis},
      {"cp932", CodePageFamily::ShiftJis},
      {"MS932", CodePageFamily::ShiftJis},
      {"Windows-31J", CodePageFamily::ShiftJis},
      {"GBK", CodePageFamily::OtherDoubleByte},
      {"CP936", CodePageFamily::OtherDoubleByte},
      {"GB2312", CodePageFamily::OtherDoubleByte},
      {"Big5", CodePageFamily::OtherDoubleByte},
      {"CP950", CodePageFamily::OtherDoubleByte},
      {"EUC-KR", CodePageFamily::OtherDoubleByte},
      {"euckr", CodePageFamily::OtherDoubleByte},
      {"CP949", CodePageFamily::OtherDoubleByte},
      {"EUC-JP", CodePageFamily::EucJp},
      {"ujis", CodePageFamily::EucJp},
      {"GB18030", CodePageFamily::Gb18030},
      {"EUC-TW", CodePageFamily::OtherDoubleByte},
      {"ISO-8859-1", CodePageFamily::SingleByte},
      {"KOI8-R", CodePageFamily::SingleByte},
      {"ANSI_X3.4-1968", CodePageFamily::SingleByte},
  };
  for (const auto& [charset, family] : cases) {
    EXPECT_EQ(CodePage(charset).family(), family) << charset;
  }
}

TEST(CodePageTest, ConvertsBothWaysThroughUtf8) {
  struct ConversionCase {
    const char* charset;
    std::string bytes;
    std::string utf8;
  };
  const ConversionCase cases[] = {
      // Half-width katakana and a character whose trail byte is 5C, then a real backslash.
      {"CP932", "\x90\x97\x8C\x60\xCC\xA7\xB2\xD9\x95\x5C\\~", "雛形ﾌｧｲﾙ表\\~"},
      {"SJIS", "\x87\x40\xFA\x40", "①ⅰ"},
      {"GBK", "\xD6\xD0\xCE\xC4", "中文"},
      {"ISO-8859-1", "caf\xE9", "café"},
      {"UTF-8", "表ﾌｧｲﾙ", "表ﾌｧｲﾙ"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.charset);
    const CodePage codePage(c.charset);
    EXPECT_EQ(codePage.toUtf8(c.bytes), c.utf8);
    EXPECT_EQ(codePage.fromUtf8(c.utf8), c.bytes);
  }
}

TEST(CodePageTest, BytesThatDoNotConvertBecomeReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  // 80 and A0 are unassigned in CP932; a lead byte at the end has no character.
  EXPECT_EQ(CodePage("CP932").toUtf8("a\x80\xA0\x82"),
            "a" + replacement + replacement + replacement);
  EXPECT_EQ(CodePage("UTF-8").toUtf8("a\xC0\x80\xE3\x81"),
            "a" + replacement + replacement + replacement + replacement);
  EXPECT_EQ(CodePage("CP932").fromUtf8("雪☃"), "\x90\xE1?");
  // JIS forms typed by an input method take the set's own character for them.
  EXPECT_EQ(CodePage("CP932").fromUtf8("〜−—"), "\x81\x60\x81\x7C\x81\x5C");
  // A yen sign is no backslash, so it cannot turn into a path delimiter.
  EXPECT_EQ(CodePage("CP932").fromUtf8("¥"), "?");
}

}  // namespace
}  // namespace folimor
