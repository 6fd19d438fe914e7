/*
 * Converts a real text with three pairs of charset and template and searches the finished page for
 * leftover notes, expected markup and tags that do not nest. Each run writes the text into a
 * temporary folder in the run's charset, converts it, puts the page in place and reads it back as
 * UTF-8, so the same checks serve all three. The tag checker used for this has its own test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "conversion/text_converter.h"
#include "platform/jis_x0213.h"
#include "tests/support/conversion_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ReadBytes;

// Where the tags of `page` fail to balance; empty when every element that is opened is closed in
// order (void elements and comments aside).
std::string UnbalancedTag(const std::string& page) {
  // These elements have no closing tag, so they must not go on the stack.
  static const std::set<std::string> kVoid = {"br", "hr", "meta", "link", "img", "input", "wbr"};
  std::vector<std::string> open;
  for (std::size_t pos = page.find('<'); pos != std::string::npos; pos = page.find('<', pos + 1)) {
    if (page.compare(pos, 4, "<!--") == 0) {
      // Moving on to the comment's end keeps tags written inside it out of the check.
      pos = page.find("-->", pos);
      if (pos == std::string::npos) return "an unclosed comment";
      continue;
    }
    const std::size_t end = page.find('>', pos);
    if (end == std::string::npos) return "an unclosed tag";
    const bool closing = page[pos + 1] == '/';
    std::string name;
    for (std::size_t i = pos + (closing ? 2 : 1); i < end && std::isalnum(page[i]); ++i) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(page[i])));
    }
    // A doctype has no letter right after its opening bracket, so its name is empty and it is
    // passed over.
    if (name.empty() || kVoid.count(name)) continue;
    if (!closing) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
    } else {
      open.pop_back();
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> left open";
}

// A real Aozora Bunko text (the start of 吾輩は猫である, in the public domain) in the horizontal
// and vertical starter templates: no note is left as typed, the markup nests, and the heading and
// readings show.
TEST(AozoraExcerptTest, ConvertsIntoAWellFormedPageInUtf8AndShiftJis) {
  if (!JisX0213Character(1, 16, 1)) GTEST_SKIP() << "no EUC-JISX0213 converter here";
  const std::string examples = FOLIMOR_EXAMPLES_DIR;
  const std::string text = ReadBytes(examples + "/aozora/chapter01.txt");
  for (const auto& [charset, templateName] :
       {std::pair{"UTF-8", "template.html"}, std::pair{"CP932", "template.html"},
        std::pair{"UTF-8", "template-vertical.html"}}) {
    SCOPED_TRACE(std::string(charset) + " " + templateName);
    testing::ConversionRun run(charset);
    const testing::TempFolder folder;
    const std::string source = folder.file("chapter01.txt");
    testing::WriteBytes(source, run.codePage.fromUtf8(text));
    run.rules.AddPattern("%SITE%", 1, 1, "青空文庫");
    run.rules.AddPattern("%TITLE%", 0, 1, "");
    TConversionSettings settings{
        examples + "/" + templateName, "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", run.rules};
    settings.Notation = NotationKind::Aozora;
    ASSERT_TRUE(ConvertTextFile(settings, source, run.context));
    run.pages.putInPlace();

    const std::string page = run.codePage.toUtf8(ReadBytes(folder.file("chapter01.html")));
    EXPECT_EQ(page.find("［＃"), std::string::npos) << "a note was left as typed";
    EXPECT_EQ(page.find("《"), std::string::npos) << "a reading was left as typed";
    EXPECT_EQ(UnbalancedTag(page), "");
    // The heading stands inside an eight-em indent, so block and heading markup have to nest on
    // one line.
    EXPECT_NE(page.find("<div class=\"jisage_8\" style=\"margin-inline-start: 8em\">"
                        "<h4 class=\"naka-midashi\">一</h4></div>"),
              std::string::npos);
    EXPECT_NE(page.find("一番<ruby>獰悪<rp>（</rp><rt>どうあく</rt><rp>）</rp></ruby>な種族"),
              std::string::npos);
  }
}

// In the second sample div and em are on the stack, so the closing div meets em on top and is
// reported. In the first, BR is lowered to br and skipped, and the p inside the comment is never
// seen.
TEST(AozoraExcerptTest, TheTagCheckFindsWhatDoesNotNest) {
  EXPECT_EQ(UnbalancedTag("<div><em>a</em><BR><!-- <p> --></div>"), "");
  EXPECT_EQ(UnbalancedTag("<div><em>a</div></em>"), "</div> closes <em>");
  EXPECT_EQ(UnbalancedTag("<div>"), "<div> left open");
}

}  // namespace
}  // namespace folimor
