#include "platform/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/environment_variables.h"

namespace folimor {
namespace {

std::vector<std::string> Sorted(const Collator& collator, std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end(),
            [&](const std::string& a, const std::string& b) { return collator.compare(a, b) < 0; });
  return texts;
}

TEST(CollatorTest, IgnoresLetterCaseAndComparesDigitsAsCharacters) {
  const CodePage utf8("UTF-8");
  const Collator collator(utf8, "en_US.UTF-8");
  EXPECT_EQ(Sorted(collator, {"b", "A", "a2"}), (std::vector<std::string>{"A", "a2", "b"}));
  EXPECT_LT(collator.compare("p10", "p9"), 0);
  EXPECT_LT(collator.compare("A02", "b01"), 0);
  EXPECT_EQ(collator.compare("Chapter", "cHAPTER"), 0);
  EXPECT_LT(collator.compare("cote", "côte"), 0);
}

TEST(CollatorTest, PosixLocalesCollateAsTheRootLocaleNotCapitalsFirst) {
  const CodePage utf8("UTF-8");
  for (const char* locale : {"C", "POSIX", "C.UTF-8", "", "en_US_POSIX"}) {
    const Collator collator(utf8, locale);
    EXPECT_LT(collator.compare("a2", "B"), 0) << locale;
    EXPECT_EQ(collator.compare("abc", "ABC"), 0) << locale;
  }
}

TEST(CollatorTest, ComparesCodePageBytesAsTheirCharacters) {
  const CodePage cp932("CP932");
  const Collator collator(cp932, "ja_JP.SJIS");
  // Full-width "Ａ" and "ａ" differ in case only; "あ" sorts after ASCII letters.
  EXPECT_EQ(collator.compare("\x82\x60", "\x82\x81"), 0);
  EXPECT_LT(collator.compare("b", "\x82\xA0"), 0);
  EXPECT_LT(collator.compare("a2", "B"), 0);
}

TEST(CollatorTest, FromEnvironmentPrefersLcAllThenLcCollateThenLang) {
  testing::EnvironmentVariables locale({"LC_ALL", "LC_COLLATE", "LANG"});
  const CodePage utf8("UTF-8");
  // Swedish sorts "ö" after "z"; the root order puts it with "o".
  locale.set("LANG", "C");
  locale.set("LC_COLLATE", "sv_SE.UTF-8");
  EXPECT_GT(Collator::fromEnvironment(utf8)->compare("ö", "z"), 0);
  locale.set("LC_ALL", "en_US.UTF-8");
  EXPECT_LT(Collator::fromEnvironment(utf8)->compare("ö", "z"), 0);
}

}  // namespace
}  // namespace folimor
