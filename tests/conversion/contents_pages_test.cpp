/*
 * Checks the order of chapters in a contents page and the index.html written for each folder that
 * received pages. The fixture's tests put sources, pages and a template into a temporary folder,
 * set the rules, then name the sources that count as converted. The contents pages are written
 * through the run's page store and put in place before the folder is read back. Results are
 * compared as whole files, along with the warnings the run collected.
 */
#include "conversion/contents_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/contents_order.h"
#include "conversion/text_converter.h"
#include "tests/support/conversion_run.h"
#include "tests/support/rules.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::Rule;

// The number before the extension is compared by value within a group of equal prefixes, so ch2
// precedes ch10. Letter case does not split a group: B3 stands between b1 and b20. ch01 and ch1
// both count as 1 and keep their reported order. The digits of x99999999999 are too large for a
// page number, so that source goes with the unnumbered ones.
TEST(ContentsOrderTest, NumberedSourcesFirstByPrefixAndNumberThenTheRestAsReported) {
  const struct {
    const char* what;
    std::vector<std::string> reported;  // in the report's order
    std::vector<std::string> listed;
  } cases[] = {
      {"numbers, not characters",
       {"ch1.txt", "ch10.txt", "ch100.txt", "ch2.txt"},
       {"ch1.txt", "ch2.txt", "ch10.txt", "ch100.txt"}},
      {"two prefixes, each a group in name order",
       {"a10.txt", "a2.txt", "b1.txt", "B3.txt", "b20.txt"},
       {"a2.txt", "a10.txt", "b1.txt", "B3.txt", "b20.txt"}},
      {"prefixes that differ in letter case only are one group",
       {"Ch02.txt", "ch01.txt"},
       {"ch01.txt", "Ch02.txt"}},
      {"equal numbers keep the report's order",
       {"ch01.txt", "ch1.txt", "ch2.txt"},
       {"ch01.txt", "ch1.txt", "ch2.txt"}},
      {"sources without a number follow, as reported",
       {"afterword.txt", "ch1.txt", "ch2.txt", "notes.txt", "x99999999999.txt"},
       {"ch1.txt", "ch2.txt", "afterword.txt", "notes.txt", "x99999999999.txt"}},
  };
  const CodePage codePage("UTF-8");
  const Collator collator(codePage, "en_US.UTF-8");
  for (const auto& c : cases) {
    std::vector<std::string> names = c.reported;
    // Sorts in place, so it works on a copy and the table's reported order stays as written.
    SortForContents(names, codePage, collator);
    EXPECT_EQ(names, c.listed) << c.what;
  }
}

// Holds one folder, one conversion run and its settings for each test. The helpers only prepare
// files and rules; nothing is converted unless a test calls ConvertTextFile itself, so the names
// given to writeContents are merely claimed as converted.
class ContentsPagesTest : public ::testing::Test {
 protected:
  // A page of the book: the source and, unless `withPage` is false, its page.
  void chapter(const std::string& name, const std::string& text, bool withPage = true) {
    folder_.write(name + ".txt", text);
    // The page's text is a filler that none of the expected lists contain: a chapter's title has
    // to come from its source or from the run, not from its page.
    if (withPage) folder_.write(name + ".html", "page of " + name);
  }

  // Writes the contents pages for a run that converted `converted`, and puts them in place.
  std::vector<std::string> writeContents(const std::vector<std::string>& converted) {
    const std::vector<std::string> written =
        WriteContentsPages(settings_, folder_.files(converted), run_.collator, run_.context);
    // The tests read index.html from the folder, so the run's pages must be put in place before
    // this returns.
    run_.pages.putInPlace();
    return written;
  }

  // Replaces the rules inside the list that settings_ was built with. Clearing first keeps one
  // table case's rules from deciding the title in the next.
  void setRules(const std::vector<Rule>& rules) {
    run_.rules.Clear();
    testing::AddRules(run_.rules, rules);
  }

  // Members are initialized in the order they are declared, and settings_ uses both folder_ and
  // run_, so it has to stay last.
  const testing::TempFolder folder_;
  testing::ConversionRun run_{"UTF-8"};
  TConversionSettings settings_{
      folder_.file("template.html"), "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", run_.rules};
};

TEST_F(ContentsPagesTest, TheTemplateFilledWithTheChaptersThatHavePages) {
  folder_.write("template.html",
                "<title>%TITLE%</title>\n<h1>%TITLE%</h1> %SITE%\n"
                "<a href=\"%PREV%\">prev</a>[%PAGE%]<a href=\"%NEXT%\">next</a>\n%BODY%\n");
  setRules({{"%TITLE%", 0, 1, ""}, {"%SITE%", 1, 1, "My book"}, {"%SUB%", 0, 2, ""}});
  chapter("ch10", "Ten\r\nsub\r\n");
  chapter("ch02", "Two\r\n");
  chapter("ch01", "One\r\n");
  // Has a source but no page, so a link to it would lead nowhere; the expected list goes from ch02
  // to ch10.
  chapter("ch03", "Three, not converted yet\r\n", false);
  // A source whose page would be the contents page itself, last run's.
  folder_.write("index.txt", "not a chapter\r\n");
  // Starts with the marker, so it may be replaced. It also gives index.txt an existing page, which
  // shows that the source is left out for its name and not for lack of a page.
  folder_.write("index.html", std::string(kContentsMarker) + "\r\nold list\r\n");

  // Only ch02 was converted, yet the list below also holds ch01 and ch10, whose pages were there
  // before.
  EXPECT_EQ(writeContents({"ch02.txt"}), folder_.files({"index.html"}));

  // Line labels become 目次 here, while fixed texts stay as on any page. The previous link and page
  // number are empty, and the next link leads to the first chapter. The blank line at the end is
  // the template's own break after %BODY%, following the one that ends the last entry.
  EXPECT_EQ(folder_.read("index.html"),
            std::string(kContentsMarker) +
                "\r\n"
                "<title>目次</title>\r\n<h1>目次</h1> My book\r\n"
                "<a href=\"\">prev</a>[]<a href=\"ch01.html\">next</a>\r\n"
                "<a href=\"ch01.html\">One</a><BR>\r\n"
                "<a href=\"ch02.html\">Two</a><BR>\r\n"
                "<a href=\"ch10.html\">Ten</a><BR>\r\n"
                "\r\n");
  EXPECT_TRUE(run_.notices.warnings.empty());
}

TEST_F(ContentsPagesTest, TitlesComeFromTheLowestRuledLineInTheNotation) {
  // A line takes 62 bytes in UTF-8 and 42 in Shift_JIS, so the 64 KiB gathered here come to about
  // 44,000 bytes in the case that uses them.
  std::string prose;
  while (prose.size() < 64 * 1024) prose += "雨はまだ止まなかった。駅の屋根を叩く音。\r\n";
  const struct {
    const char* what;
    std::vector<Rule> rules;
    NotationKind notation;
    std::string source;
    std::string entry;
  } cases[] = {
      {"the line of the lowest-numbered rule",
       {{"%B%", 0, 3, ""}, {"%A%", 0, 2, ""}},
       NotationKind::None,
       "one\r\ntwo <i>\r\nthree\r\n",
       "<a href=\"ch01.html\">two <i></a>"},
      {"ruby in the 青空文庫 notation",
       {{"%T%", 0, 1, ""}},
       NotationKind::Aozora,
       "漢字《かんじ》\r\n",
       "<a href=\"ch01.html\"><ruby>漢字<rp>（</rp><rt>かんじ</rt><rp>）</rp></ruby></a>"},
      {"a long source in Shift_JIS, read as its page reads it",
       {{"%T%", 0, 2, ""}},
       NotationKind::None,
       CodePage("SJIS").fromUtf8("第一部\r\n第一章　駅にて\r\n" + prose),
       "<a href=\"ch01.html\">第一章　駅にて</a>"},
      {"no line rule: the page's name",
       {{"%T%", 1, 1, "fixed"}},
       NotationKind::Aozora,
       "one\r\n",
       "<a href=\"ch01.html\">ch01.html</a>"},
      {"a source shorter than the rule's line: the page's name",
       {{"%T%", 0, 5, ""}},
       NotationKind::None,
       "one\r\n",
       "<a href=\"ch01.html\">ch01.html</a>"},
  };
  folder_.write("template.html", "%BODY%");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setRules(c.rules);
    settings_.Notation = c.notation;
    chapter("ch01", c.source);

    // From the second case on, index.html is left over from the case before. It starts with the
    // marker, so it is replaced without further cleaning up.
    writeContents({"ch01.txt"});

    EXPECT_EQ(folder_.read("index.html"),
              std::string(kContentsMarker) + "\r\n" + c.entry + "<BR>\r\n\r\n");
  }
}

// A chapter converted in the run is listed with the title its page got, its source not read
// again; the other chapters with their sources' titles.
TEST_F(ContentsPagesTest, TheRunsChaptersKeepTheTitlesTheirPagesGot) {
  folder_.write("template.html", "<h1>%T%</h1>%BODY%");
  setRules({{"%T%", 0, 1, ""}});
  settings_.Notation = NotationKind::Aozora;
  chapter("ch01", "前の章\r\n");
  // Gets no page here because the conversion below writes it.
  chapter("ch02", "鍵《かぎ》\r\nbody\r\n", false);
  PageTitles pageTitles;
  // Has to be set before the conversion, which records the titles, and stay set until the contents
  // page has used them.
  run_.context.pageTitles = &pageTitles;
  ASSERT_TRUE(ConvertTextFile(settings_, folder_.file("ch02.txt"), run_.context));
  run_.pages.putInPlace();
  // If the source were read again, the list would show this text instead of the ruby title.
  folder_.write("ch02.txt", "retitled since\r\n");

  writeContents({"ch02.txt"});

  const std::string title = "<ruby>鍵<rp>（</rp><rt>かぎ</rt><rp>）</rp></ruby>";
  // The first line went to the label, so only the second is left for the body.
  EXPECT_EQ(folder_.read("ch02.html"), "<h1>" + title + "</h1>body<BR>\r\n\r\n");
  EXPECT_EQ(folder_.read("index.html"),
            std::string(kContentsMarker) +
                "\r\n<h1>目次</h1><a href=\"ch01.html\">前の章</a><BR>\r\n" +
                "<a href=\"ch02.html\">" + title + "</a><BR>\r\n\r\n");
}

// A page counts as the program's own only if the marker is its very first text. Any other existing
// file, even an empty one, stays byte for byte as it is and brings one warning with its path.
TEST_F(ContentsPagesTest, OnlyAContentsPageThisProgramWroteIsReplaced) {
  folder_.write("template.html", "%BODY%");
  chapter("ch01", "One\r\n");
  const struct {
    const char* what;
    std::string existing;
    bool replaced;
  } cases[] = {
      {"a marked page", std::string(kContentsMarker) + "\r\nold list\r\n", true},
      {"the author's page", "<html>my own contents</html>", false},
      {"the marker elsewhere than at the start", "\r\n" + std::string(kContentsMarker), false},
      {"an empty page", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Warnings add up over the run, and the checks below compare the whole list, so each case
    // starts with none.
    run_.notices.warnings.clear();
    folder_.write("index.html", c.existing);

    const std::vector<std::string> written = writeContents({"ch01.txt"});

    // No rules are set in this test, so the entry falls back to the page's name.
    if (c.replaced) {
      EXPECT_EQ(written, folder_.files({"index.html"}));
      EXPECT_EQ(
          folder_.read("index.html"),
          std::string(kContentsMarker) + "\r\n<a href=\"ch01.html\">ch01.html</a><BR>\r\n\r\n");
      EXPECT_TRUE(run_.notices.warnings.empty());
    } else {
      EXPECT_TRUE(written.empty());
      EXPECT_EQ(folder_.read("index.html"), c.existing);
      EXPECT_EQ(run_.notices.warnings,
                std::vector<std::string>{"手書きの index.html があるため目次を作りません: " +
                                         folder_.file("index.html")});
    }
  }
}

TEST_F(ContentsPagesTest, EachFolderThatReceivedPagesGetsItsOwn) {
  folder_.write("template.html", "%BODY%");
  folder_.write("b/ch01.txt", "B\r\n");
  folder_.write("b/ch01.html", "");
  folder_.write("a/ch01.txt", "A\r\n");
  folder_.write("a/ch01.html", "");
  folder_.write("c/ch01.txt", "C\r\n");
  folder_.write("c/ch01.html", "");

  // Folder b is named twice but gets one page, and the result lists a before b although b came
  // first. Folder c has a chapter with a page too, but nothing in it was converted, so it gets
  // none.
  EXPECT_EQ(writeContents({"b/ch01.txt", "a/ch01.txt", "b/ch01.txt"}),
            folder_.files({"a/index.html", "b/index.html"}));
  EXPECT_FALSE(folder_.exists("c/index.html"));
}

// The template is never written to the folder. Its absence is reported once, and no half-made
// index.html may remain.
TEST_F(ContentsPagesTest, WithTheTemplateGoneNothingIsWritten) {
  chapter("ch01", "One\r\n");

  EXPECT_TRUE(writeContents({"ch01.txt"}).empty());

  EXPECT_EQ(run_.notices.templateMissingCount, 1);
  EXPECT_FALSE(folder_.exists("index.html"));
}

}  // namespace
}  // namespace folimor
