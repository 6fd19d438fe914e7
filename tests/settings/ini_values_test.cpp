#include "settings/ini_values.h"
#include "settings/list_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace folimor {
namespace {

using Items = std::vector<std::string>;

TEST(IniIntegerTest, AcceptsDecimalAndHexadecimalWithinThirtyTwoBits) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"0", 0},
      {"42", 42},
      {"   42", 42},
      {"+7", 7},
      {"-7", -7},
      {"00012", 12},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$FF", 255},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"$7FFFFFFF", kMax},
      {"$80000000", kMin},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"$00000000001", 1},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"4 ", std::nullopt},
      {"\t4", std::nullopt},
      {"4a", std::nullopt},
      {"1e3", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"$-1", std::nullopt},
      {"0x+1", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseIniInteger(text), expected);
  }
}

TEST(IniFlagTest, ZeroIsFalseAnyOtherIntegerTrueAnythingElseTheDefault) {
  EXPECT_EQ(WriteIniFlag(true), "1");
  EXPECT_EQ(WriteIniFlag(false), "0");
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"0", false}, {" -0", false}, {"$0", false},           {"1", true},
      {"2", true},  {"-1", true},   {"false", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadIniFlag(text, true), expected.value_or(true));
    EXPECT_EQ(ReadIniFlag(text, false), expected.value_or(false));
  }
}

class ListValueTest : public ::testing::Test {
 protected:
  CodePage utf8_{"UTF-8"};
  CodePage cp932_{"CP932"};
};

TEST_F(ListValueTest, WritesItemsQuotedOnlyWhereNeededAndReadsThemBack) {
  const std::vector<std::pair<Items, std::string>> cases = {
      {{}, ""},
      {{""}, "\"\""},
      {{"a"}, "a"},
      {{"a", "b"}, "a,b"},
      {{"%T%", "a=b;c", "日本語"}, "%T%,a=b;c,日本語"},
      {{"a b"}, "\"a b\""},
      {{"   "}, "\"   \""},
      {{"tab\there"}, "\"tab\there\""},
      {{"\x01"}, "\"\x01\""},
      {{"\x7F"}, "\x7F"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"\""}, "\"\"\"\""},
      {{"a,b"}, "\"a,b\""},
      {{"", "a"}, ",a"},
      // A trailing comma reads as no item: an empty last item is written in quotes.
      {{"", ""}, ",\"\""},
      {{"a", "", "b"}, "a,,b"},
      {{"\"first\"", "x", "last item"}, "\"\"\"first\"\"\",x,\"last item\""},
      {{"a", ""}, "a,\"\""},
  };
  for (const auto& [items, value] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(WriteListValue(items, utf8_), value);
    EXPECT_EQ(ReadListValue(value, utf8_), items);
  }
}

// Whatever is written reads back as the same items; where no value can do that, nothing is
// written.  A lone lead byte at an item's end would take the comma or the quote after it.
TEST_F(ListValueTest, WrittenItemsReadBackOrAreNotWrittenAtAll) {
  struct Case {
    Items items;
    bool writableInUtf8;
    bool writableInCp932;
    bool writableInGbk;
  };
  const Case cases[] = {
      {{"", ""}, true, true, true},
      {{"", "", ""}, true, true, true},
      {{"a", "", ""}, true, true, true},
      {{"", "b c", ""}, true, true, true},
      {{"a\x81", "b"}, true, false, false},
      {{"a b\x81"}, true, false, false},
      {{"a\xFE", "b"}, true, true, false},  // FE leads in GBK only
      {{"b", "a\x81"}, true, true, true},   // nothing follows the last item
      {{"\x81\"", "x"}, true, true, true},  // a quote as a second byte
      {{"\x81,", "\x81 "}, true, true, true},
      {{"\x95\x5C,", "\"\x83\x7C\""}, true, true, true},
      {{"\xE3\x81\x82", "\xE3\x81", ""},
       true,
       false,
       false},  // あ in UTF-8; 82 leads in CP932 and GBK
      {{std::string("a\0b", 3), ""}, true, true, true},
  };
  const CodePage gbk("GBK");
  for (const Case& c : cases) {
    const std::pair<const CodePage*, bool> codePages[] = {
        {&utf8_, c.writableInUtf8}, {&cp932_, c.writableInCp932}, {&gbk, c.writableInGbk}};
    for (const auto& [codePage, writable] : codePages) {
      SCOPED_TRACE(codePage->charset() + ": " + c.items.front());
      const std::optional<std::string> value = WriteListValue(c.items, *codePage);
      ASSERT_EQ(value.has_value(), writable);
      if (value) {
        EXPECT_EQ(ReadListValue(*value, *codePage), c.items);
      }
    }
  }
}

TEST_F(ListValueTest, ReadsItemsBetweenCommasAndInsideQuotes) {
  const std::vector<std::pair<std::string, Items>> cases = {
      {"", {}},
      {"   ", {}},
      {",a", {"", "a"}},
      {"a,,b", {"a", "", "b"}},
      {",", {""}},
      {"a,", {"a"}},
      {"\"\"", {""}},
      {" a , b ", {"a", "b"}},
      {"\ta\r\n,\x01 b", {"a", "b"}},
      {"a b", {"a", "b"}},
      {"\"x \"\"y\"\"\",z,\"w,v\"", {"x \"y\"", "z", "w,v"}},
      {"\"first\",\"last\"", {"first", "last"}},
      {"\"open", {"open"}},
      {"\"a\"b,c", {"a", "b", "c"}},
      {"a\"b\",c", {"a\"b\"", "c"}},
  };
  for (const auto& [value, items] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ReadListValue(value, utf8_), items);
  }
}

// In CP932 no second byte is a quote, a comma or a blank (they run from 40 to FC), but 5C and 7C
// are common ones: 表 is 95 5C, ポ is 83 7C.
TEST_F(ListValueTest, DoubleByteCharactersStayWhole) {
  const std::string hyou = "\x95\x5C";
  const std::string po = "\x83\x7C";
  const Items items = {hyou, po + " " + hyou, "\"" + po + "\""};
  const std::string value = hyou + ",\"" + po + " " + hyou + "\",\"\"\"" + po + "\"\"\"";
  EXPECT_EQ(WriteListValue(items, cp932_), value);
  EXPECT_EQ(ReadListValue(value, cp932_), items);
}

// A lead byte takes the byte after it, whatever it is: reading goes by characters, not bytes.
TEST_F(ListValueTest, ReadingTakesALeadByteWithTheByteAfterIt) {
  const CodePage latin1("ISO-8859-1");
  EXPECT_EQ(ReadListValue("a\x81,b", cp932_), Items{"a\x81,b"});
  EXPECT_EQ(ReadListValue("a\x81,b", latin1), (Items{"a\x81", "b"}));
  EXPECT_EQ(ReadListValue("\"a\x81\",b\"", cp932_), Items{"a\x81\",b"});
}

// List values take the same characters as labels and paths: a comma after a three-byte EUC-JP
// character, or after a lone EUC-JP lead byte, separates; one inside a GB18030 character does not.
TEST_F(ListValueTest, ReadingFollowsTheCharactersOfMultiLengthSets) {
  const CodePage eucJp("EUC-JP");
  const CodePage gb18030("GB18030");
  const std::tuple<const CodePage&, std::string, Items> cases[] = {
      {eucJp, "\x8F\xB0\xA1,b", {"\x8F\xB0\xA1", "b"}},
      {eucJp, "\xA4,b", {"\xA4", "b"}},
      {eucJp, "\"\x8F\xB0\xA1 \",b", {"\x8F\xB0\xA1 ", "b"}},
      {gb18030, "\x81\x30\x81\x30,b", {"\x81\x30\x81\x30", "b"}},
      {gb18030, "\x81,b", {"\x81,b"}},
  };
  for (const auto& [codePage, value, items] : cases) {
    SCOPED_TRACE(codePage.charset() + ": " + value);
    EXPECT_EQ(ReadListValue(value, codePage), items);
    EXPECT_EQ(WriteListValue(items, codePage).value_or("(refused)"), value);
  }
}

}  // namespace
}  // namespace folimor
