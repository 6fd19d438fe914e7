#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/code_page.h"
#include "tests/support/environment_variables.h"

namespace folimor {
namespace {

struct EnvironmentCase {
  std::optional<std::string> lcAll;
  std::optional<std::string> lcCtype;
  std::optional<std::string> lang;
  CodePageFamily family;
  std::optional<std::string> charset;  // where every system names it alike
};

TEST(CodePageEnvironmentTest, TakesTheCharsetOfTheLocaleThatRulesCharacters) {
  testing::EnvironmentVariables locale({"LC_ALL", "LC_CTYPE", "LANG"});
  const std::nullopt_t unset = std::nullopt;
  const EnvironmentCase cases[] = {
      {unset, unset, unset, CodePageFamily::Utf8, "UTF-8"},
      {unset, unset, "C", CodePageFamily::Utf8, "UTF-8"},
      {unset, unset, "POSIX", CodePageFamily::Utf8, "UTF-8"},
      {unset, unset, "C.UTF-8", CodePageFamily::Utf8, unset},
      {unset, unset, "ja_JP.UTF-8", CodePageFamily::Utf8, unset},
      {unset, unset, "ja_JP.SJIS", CodePageFamily::ShiftJis, unset},
      {unset, unset, "en_US.ISO-8859-1", CodePageFamily::SingleByte, "ISO-8859-1"},
      {unset, unset, "xx_YY.CP932", CodePageFamily::ShiftJis, "CP932"},
      {unset, unset, "de_DE.ISO-8859-15@euro", CodePageFamily::SingleByte, "ISO-8859-15"},
      {unset, "ja_JP.SJIS", "en_US.UTF-8", CodePageFamily::ShiftJis, unset},
      {"C", "ja_JP.SJIS", "ja_JP.SJIS", CodePageFamily::Utf8, "UTF-8"},
      {"", "zh_CN.GBK", "", CodePageFamily::OtherDoubleByte, "GBK"},
  };
  for (const EnvironmentCase& c : cases) {
    locale.set("LC_ALL", c.lcAll);
    locale.set("LC_CTYPE", c.lcCtype);
    locale.set("LANG", c.lang);
    SCOPED_TRACE(c.lcAll.value_or("-") + " " + c.lcCtype.value_or("-") + " " +
                 c.lang.value_or("-"));
    const CodePage codePage = CodePage::fromEnvironment();
    EXPECT_EQ(codePage.family(), c.family);
    if (c.charset) {
      EXPECT_EQ(codePage.charset(), *c.charset);
    }
  }
}

}  // namespace
}  // namespace folimor
