#include <gtest/gtest.h>

#include <string>

#include "conversion/notation/notation.h"

namespace folimor {
namespace {

std::string Ruby(const std::string& base, const std::string& reading) {
  return "<ruby>" + base + "<rp>（</rp><rt>" + reading + "</rt><rp>）</rp></ruby>";
}

std::string Repeated(const std::string& character, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += character;
  return text;
}

struct SiteCase {
  const char* what;
  std::string line, narou, kakuyomu;
};

// Each line as a rule's line in both sites' notations, in UTF-8 and Shift-JIS.
TEST(SiteNotationTest, EachSiteReadsItsRubyAndEmphasisWithinItsLimits) {
  const std::string base10 = Repeated("漢", 10);
  const std::string base20 = Repeated("漢", 20);
  const std::string reading10 = Repeated("か", 10);
  const std::string reading50 = Repeated("か", 50);
  const SiteCase cases[] = {
      {"a half-width bar", "あ|漢字《かんじ》", "あ" + Ruby("漢字", "かんじ"),
       "あ" + Ruby("漢字", "かんじ")},
      {"a full-width bar", "｜ＡＢ《えーびー》", Ruby("ＡＢ", "えーびー"),
       Ruby("ＡＢ", "えーびー")},
      {"the kanji before the reading", "その漢字《かんじ》", "その" + Ruby("漢字", "かんじ"),
       "その" + Ruby("漢字", "かんじ")},
      {"a bar before the bracket keeps it", "|《かっこ》と|(かっこ)", "《かっこ》と(かっこ)",
       "《かっこ》と|(かっこ)"},
      {"kana in parentheses after kanji", "漢字(かんじ)と東京（トウキョウ・ト）",
       Ruby("漢字", "かんじ") + "と" + Ruby("東京", "トウキョウ・ト"),
       "漢字(かんじ)と東京（トウキョウ・ト）"},
      {"parentheses holding more than kana", "漢字(kanji)と本（ほん１）",
       "漢字(kanji)と本（ほん１）", "漢字(kanji)と本（ほん１）"},
      {"々 without a bar", "人々《ひとびと》", "人々《ひとびと》", Ruby("人々", "ひとびと")},
      {"々 with a bar", "|人々《ひとびと》", Ruby("人々", "ひとびと"), Ruby("人々", "ひとびと")},
      {"a base of 10", base10 + "《よみ》", Ruby(base10, "よみ"), Ruby(base10, "よみ")},
      {"a base of 11", "|" + base10 + "漢《よみ》", "|" + base10 + "漢《よみ》",
       Ruby(base10 + "漢", "よみ")},
      {"a base of 21", "|" + base20 + "漢《よみ》", "|" + base20 + "漢《よみ》",
       "|" + base20 + "漢《よみ》"},
      {"a reading of 10", "漢《" + reading10 + "》", Ruby("漢", reading10), Ruby("漢", reading10)},
      {"a reading of 11", "漢《" + reading10 + "か》", "漢《" + reading10 + "か》",
       Ruby("漢", reading10 + "か")},
      {"a reading of 51", "漢《" + reading50 + "か》", "漢《" + reading50 + "か》",
       "漢《" + reading50 + "か》"},
      {"emphasis dots", "《《傍点》》です", "《《傍点》》です",
       "<em class=\"sesame_dot\">傍点</em>です"},
      {"no ruby across an unclosed reading", "漢字《かんじ", "漢字《かんじ", "漢字《かんじ"},
  };
  for (const char* charset : {"UTF-8", "CP932"}) {
    const CodePage codePage(charset);
    const auto narou = MakeNotation(NotationKind::Narou, codePage);
    const auto kakuyomu = MakeNotation(NotationKind::Kakuyomu, codePage);
    for (const SiteCase& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.what);
      std::string out;
      narou->appendRuleLine(out, codePage.fromUtf8(c.line));
      EXPECT_EQ(codePage.toUtf8(out), c.narou);
      out.clear();
      kakuyomu->appendRuleLine(out, codePage.fromUtf8(c.line));
      EXPECT_EQ(codePage.toUtf8(out), c.kakuyomu);
    }
  }
}

TEST(SiteNotationTest, BodyLinesSetDigitsUprightAndTitlesGetPlainText) {
  const CodePage codePage("UTF-8");
  for (const NotationKind kind : {NotationKind::Narou, NotationKind::Kakuyomu}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const auto notation = MakeNotation(kind, codePage);
    std::string body;
    notation->appendBodyLine(body, "第1話|漢字《かんじ》!?");
    notation->appendBodyLine(body, "平文");
    notation->appendBodyEnd(body);
    EXPECT_EQ(body, "第<span class=\"tcy\">1</span>話" + Ruby("漢字", "かんじ") +
                        "<span class=\"tcy\">!?</span><BR>\r\n平文<BR>\r\n");
    std::string plain;
    notation->appendPlainLine(plain, "第1話|漢字《かんじ》と《《強調》》");
    EXPECT_EQ(plain,
              kind == NotationKind::Kakuyomu ? "第1話漢字と強調" : "第1話漢字と《《強調》》");
  }
}

}  // namespace
}  // namespace folimor
