#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/text_converter.h"
#include "tests/support/recording_notices.h"
#include "tests/support/rules.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

// Double-byte characters of CP932 whose second byte is also an ASCII character.
const std::string kKatakanaA = "\x83\x41";  // "ア": its second byte is an "A"
const std::string kWideSpace = "\x81\x40";  // "　": its second byte is an "@"
const std::string kHyou = "\x95\x5C";       // "表": its second byte is a backslash
const std::string kSourceText = "\x83\x5C\x81\x5B\x83\x58";  // "ソース"

// One whole conversion with every byte in CP932: labels are found only where a character starts,
// so none of them is taken out of the middle of a double-byte character, and the page names come
// from a file name whose characters hide a backslash.
TEST(Cp932ConversionTest, ConvertsAPageWithoutSplittingDoubleByteCharacters) {
  const CodePage codePage{"CP932"};
  const Collator collator{codePage, "ja_JP.SJIS"};
  const PathSyntax paths = PathSyntax::native(codePage);
  CachingDirectoryLookup lookup;
  testing::RecordingNotices notices;
  std::vector<std::string> processedFiles;
  TPatternList rules{collator};
  testing::AddRules(rules, {{"@", 0, 1, ""}, {"A", 1, 1, "[" + kKatakanaA + "]"}});
  const testing::TempFolder folder;
  const TConversionSettings settings{
      folder.file("template.html"), "\\", "<prev>", "<next>", "<no>", rules};
  folder.write("template.html",
               kWideSpace + "@|" + kKatakanaA + "A|" + kHyou + "\\|<prev> <no> <next>");
  const std::string source = folder.write(kHyou + "02.txt", "Title\r\n" + kSourceText + "\r\n");

  RunPages pages(codePage);
  ConversionContext context{paths, lookup, notices, processedFiles, pages};
  ASSERT_TRUE(ConvertTextFile(settings, source, context));
  pages.putInPlace();

  EXPECT_EQ(folder.read(kHyou + "02.html"), kWideSpace + "Title|" + kKatakanaA + "[" + kKatakanaA +
                                                "]|" + kHyou + kSourceText + "<BR>\r\n|" + kHyou +
                                                "01.html 2 " + kHyou + "03.html\r\n");
  EXPECT_EQ(processedFiles, std::vector<std::string>{source});
  EXPECT_EQ(notices.templateMissingCount, 0);
  EXPECT_TRUE(notices.warnings.empty());
}

}  // namespace
}  // namespace folimor
