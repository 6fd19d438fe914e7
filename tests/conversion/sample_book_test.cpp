#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/text_converter.h"
#include "tests/support/conversion_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ReadBytes;

// The sample book with the rules of the sample settings file (default.wqz).
TEST(SampleBookTest, ConvertsIntoLinkedPages) {
  const std::string examples = FOLIMOR_EXAMPLES_DIR;
  const testing::TempFolder book;
  std::filesystem::copy(examples + "/book", book.path());

  testing::ConversionRun run("UTF-8");
  auto& [codePage, collator, paths, lookup, notices, processedFiles, pages, context, rules] = run;
  rules.AddPattern("%SITE%", 1, 1, "Folimor sample book");
  rules.AddPattern("%TITLE%", 0, 1, "");
  TConversionSettings settings{
      examples + "/template.html", "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", rules};

  for (const char* name : {"chapter01.txt", "chapter02.txt", "chapter03.txt", "chapter04.txt"}) {
    EXPECT_TRUE(ConvertTextFile(settings, book.file(name), context)) << name;
  }
  pages.putInPlace();
  EXPECT_EQ(notices.templateMissingCount, 0);
  EXPECT_TRUE(notices.warnings.empty());
  EXPECT_EQ(processedFiles.size(), 4u);

  const std::string page = ReadBytes(book.file("chapter02.html"));
  EXPECT_NE(page.find("<title>Chapter 2: A Visitor in the Storm - Folimor sample book</title>\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("<h1>Chapter 2: A Visitor in the Storm</h1>"), std::string::npos);
  EXPECT_NE(page.find("<a href=\"chapter01.html\" rel=\"prev\">"), std::string::npos);
  EXPECT_NE(page.find("<a href=\"chapter03.html\" rel=\"next\">"), std::string::npos);
  EXPECT_NE(page.find("<span>Page 2</span>"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"main_text\">\r\nThe man at the door was soaked through"),
            std::string::npos);
  EXPECT_EQ(page.find('%'), std::string::npos) << "a label was left in the page";
  EXPECT_NE(ReadBytes(book.file("chapter01.html")).find("<a href=\"index.html\" rel=\"prev\">"),
            std::string::npos);

  // The Japanese chapter's readings show as typed, and as ruby with the option on.
  const std::string reading = "嵐《あらし》の夜";
  const std::string ruby = "<ruby>嵐<rp>（</rp><rt>あらし</rt><rp>）</rp></ruby>の夜";
  EXPECT_NE(ReadBytes(book.file("chapter04.html")).find(reading), std::string::npos);
  settings.Notation = NotationKind::Aozora;
  EXPECT_TRUE(ConvertTextFile(settings, book.file("chapter04.txt"), context));
  pages.putInPlace();
  const std::string rubyPage = ReadBytes(book.file("chapter04.html"));
  EXPECT_NE(rubyPage.find(ruby), std::string::npos);
  EXPECT_EQ(rubyPage.find("《"), std::string::npos) << "a reading was left as typed";
}

}  // namespace
}  // namespace folimor
