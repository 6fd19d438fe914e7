#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/text_converter.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_notices.h"
#include "tests/support/rules.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

// A generated book (mixed line ends, Ctrl-Z, labels inside the text, double-byte text, an empty
// chapter, chapters without a last line break) and the pages an earlier, plainer converter wrote
// for it: the pages must stay byte for byte the same as the converter's inner workings change.
TEST(GoldenBookTest, PagesStayByteForByteAsTheyWere) {
  const std::filesystem::path golden = FOLIMOR_GOLDEN_DIR;
  const testing::TempFolder book;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(golden / "book")) {
    std::filesystem::copy(entry.path(), book.path());
    names.push_back(entry.path().stem().string());
  }
  ASSERT_EQ(names.size(), 12u);

  const CodePage codePage("UTF-8");
  const Collator collator(codePage, "en_US.UTF-8");
  const PathSyntax paths = PathSyntax::native(codePage);
  TPatternList rules(collator);
  testing::AddRules(rules, {{"%TITLE%", 0, 1, ""},
                            {"%T2%", 0, 3, ""},
                            {"%T3%", 0, 200, ""},
                            {"%SITE%", 1, 1, "Site %F2%"},
                            {"%F1%", 1, 1, "%BODY% in fixed"},
                            {"%F2%", 1, 1, "tail"}});
  const TConversionSettings settings{
      (golden / "template.html").string(), "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", rules};
  CachingDirectoryLookup lookup;
  testing::RecordingNotices notices;
  std::vector<std::string> processedFiles;
  RunPages pages(codePage);
  ConversionContext context{paths, lookup, notices, processedFiles, pages};
  for (const std::string& name : names) {
    ASSERT_TRUE(ConvertTextFile(settings, book.file(name + ".txt"), context)) << name;
  }
  pages.putInPlace();

  for (const std::string& name : names) {
    EXPECT_EQ(book.read(name + ".html"),
              testing::ReadBytes((golden / "pages" / (name + ".html")).string()))
        << name;
  }
}

}  // namespace
}  // namespace folimor
