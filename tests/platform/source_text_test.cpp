#include "platform/source_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// `text` (UTF-8, characters up to U+FFFF) in UTF-16, with its byte-order mark.
std::string Utf16WithMark(std::u16string_view text, bool littleEndian) {
  std::string bytes;
  for (const char16_t unit : std::u16string(1, u'\uFEFF') + std::u16string(text)) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// Whether `text` holds `lineCount` whole lines: as many CR LF, or a Ctrl-Z, which ends it.
bool HoldsLines(std::string_view text, std::size_t lineCount) {
  std::size_t lineEnds = 0;
  for (std::size_t at = text.find("\r\n"); at < text.find('\x1A'); at = text.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  return lineEnds >= lineCount || text.find('\x1A') != std::string_view::npos;
}

// A source's first lines, read from its start, are the whole text's first lines, however the
// source is written and wherever its first bytes end; a large source is not read whole for them.
TEST(SourceTextTest, TheFirstLinesAreTheWholeTextsReadFromItsStartOnly) {
  std::string prose;
  while (prose.size() < 300 * 1024) prose += "雨はまだ止まなかった。駅の屋根を叩く音。\r\n";
  std::string longLine;
  while (longLine.size() < 6000) longLine += "遠い太鼓のように";
  const CodePage shiftJis("SJIS");
  const auto inShiftJis = [&shiftJis](const std::string& text) { return shiftJis.fromUtf8(text); };
  // Shift_JIS prose whose line 2 ends with its CR as the 4096th byte, its LF after it.
  std::string crAtTheCut = inShiftJis("第一章\r\n");
  crAtTheCut += std::string(4095 - crAtTheCut.size(), 'a') + "\r\n" + inShiftJis("二\r\n" + prose);
  // Lines in UTF-16 that end in characters with a byte 0A or 0D.
  std::u16string utf16 = u"\u7B2C\u4E00\u7AE0\r\n";
  while (utf16.size() < 150 * 1024) utf16 += std::u16string(97, u'\u96E8') + u"\u0A0D\u0D0A\r\n";

  const struct {
    const char* what;
    const char* codePage;
    std::string encoding;  // empty: found in the text
    std::string bytes;
    std::size_t lineCount;
  } cases[] = {
      {"UTF-8, a short file", "UTF-8", "", "第一章\r\n本文\r\n", 1},
      {"UTF-8, a large file", "UTF-8", "", "第一章\r\n" + prose, 1},
      {"Shift_JIS under UTF-8", "UTF-8", "", inShiftJis("第一章\r\n" + prose), 1},
      {"the first bytes end inside a character", "UTF-8", "", inShiftJis("x\r\n" + prose), 150},
      {"a CR LF across the first bytes' end", "UTF-8", "", crAtTheCut, 2},
      {"a first line longer than the first bytes", "UTF-8", "",
       inShiftJis(longLine + "\r\n" + prose), 1},
      {"a short first line, then a long one", "UTF-8", "",
       inShiftJis("第一章\r\n" + longLine + "\r\n" + prose), 1},
      {"a Ctrl-Z before the line", "UTF-8", "", inShiftJis("第一章\x1A" + prose), 2},
      {"UTF-16 LE with its mark", "UTF-8", "", Utf16WithMark(utf16, true), 2},
      {"UTF-16 BE with its mark", "UTF-8", "", Utf16WithMark(utf16, false), 2},
      {"UTF-8 under Shift_JIS", "SJIS", "", "第一章\r\n" + prose, 1},
      {"Shift_JIS as chosen", "UTF-8", "Shift_JIS", inShiftJis("第一章\r\n" + prose), 1},
      {"UTF-8 as chosen, under Shift_JIS", "SJIS", "UTF-8", "第一章\r\n" + prose, 1},
  };
  const testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CodePage codePage(c.codePage);
    const InputFile file(folder.write("source.txt", c.bytes));
    const SourceText whole = c.encoding.empty() ? ReadSourceText(file, codePage)
                                                : ReadSourceTextIn(file, c.encoding, codePage);
    const SourceText head = c.encoding.empty()
                                ? ReadSourceHead(file, codePage, c.lineCount)
                                : ReadSourceHeadIn(file, c.encoding, codePage, c.lineCount);

    const std::string wholeText = whole.whole.value_or(c.bytes);
    const std::string headText = head.whole.value_or(c.bytes);
    EXPECT_TRUE(HoldsLines(headText, c.lineCount) || headText == wholeText);
    EXPECT_TRUE(wholeText.starts_with(headText)) << headText.size() << " bytes read";
    EXPECT_EQ(head.undetected, whole.undetected);
    if (c.bytes.size() > 256 * 1024) {
      EXPECT_LT(headText.size(), 64 * 1024);
    }
  }
}

}  // namespace
}  // namespace folimor
