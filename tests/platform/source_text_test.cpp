#include "platform/source_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/code_page_validator.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

// The validator's verdict on `text` when it comes in two pieces cut at every place, and whole.
TEST(CodePageValidatorTest, GivesOneVerdictWhereverTheTextIsCut) {
  const struct {
    const char* codePage;
    std::string text;
    bool valid;
  } cases[] = {
      {"UTF-8", "ascii and 日本語 and 𠮷\r\n", true},
      {"UTF-8", "日本\xE8\xAA", false},        // cut off at the end
      {"UTF-8", "a\xC0\xAF", false},           // overlong
      {"UTF-8", "a\xED\xA0\x80", false},       // a surrogate
      {"UTF-8", "\x93\xFA\x96\x7B", false},    // Shift_JIS
      {"SJIS", "\x93\xFA\x96\x7B\xB1", true},  // 日本ｱ
      {"SJIS", "\x93\xFA\x96", false},         // a lead byte at the end
      {"SJIS", "\x85\x40", false},             // a pair that maps to nothing
      {"ISO-8859-1", "\xE9t\xE9", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CodePage codePage(c.codePage);
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      CodePageValidator validator(codePage);
      const std::string_view text = c.text;
      const bool taken = validator.take(text.substr(0, cut)) && validator.take(text.substr(cut));
      EXPECT_EQ(taken && validator.finish(), c.valid) << "cut at " << cut;
    }
  }
}

// A source larger than one piece is read as it comes when it is in the code page, and held whole
// only when it is converted; a Ctrl-Z ends what is looked at.
TEST(SourceTextTest, LargeSourcesAreReadAsTheyComeUnlessConverted) {
  std::string japanese;
  while (japanese.size() < 600 * 1024) japanese += "雨はまだ止まなかった。駅の屋根を叩く音。\r\n";
  const CodePage utf8("UTF-8");
  const CodePage shiftJis("SJIS");
  const std::string inShiftJis = shiftJis.fromUtf8(japanese);
  const testing::TempFolder folder;

  const SourceText valid = ReadSourceText(InputFile(folder.write("a.txt", japanese)), utf8);
  EXPECT_FALSE(valid.whole.has_value());
  EXPECT_FALSE(valid.undetected);

  const SourceText converted = ReadSourceText(InputFile(folder.write("b.txt", inShiftJis)), utf8);
  EXPECT_EQ(converted.whole, japanese);
  EXPECT_FALSE(converted.undetected);

  const std::string endedText = japanese + "\x1A\xFF\xFE garbage";
  const SourceText ended = ReadSourceText(InputFile(folder.write("c.txt", endedText)), utf8);
  EXPECT_FALSE(ended.whole.has_value());

  const SourceText small = ReadSourceText(InputFile(folder.write("d.txt", "第一章\x1A\xFF")), utf8);
  EXPECT_EQ(small.whole, "第一章\x1A\xFF");
}

}  // namespace
}  // namespace folimor
