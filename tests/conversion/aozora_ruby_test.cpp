/*
 * Checks how one line of text with ruby marks is appended to an output string as HTML ruby, or as
 * the bare base text. Each table case is written in UTF-8, converted to the code page under test,
 * run through AppendWithAozoraRuby and converted back, so one expected string serves UTF-8 and
 * CP932 alike. Marks that form no complete ruby have to come out as they went in.
 */
#include "conversion/notation/aozora_ruby.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

// The markup for one ruby, in UTF-8.
std::string Ruby(const std::string& base, const std::string& reading) {
  // The full-width parentheses sit in rp elements, which browsers that support ruby hide;
  // elsewhere the reading shows in parentheses after its base.
  return "<ruby>" + base + "<rp>（</rp><rt>" + reading + "</rt><rp>）</rp></ruby>";
}

TEST(AozoraRubyTest, TurnsReadingsIntoRubyInUtf8AndShiftJis) {
  const struct {
    const char* what;
    std::string line, expected;
  } cases[] = {
      {"a bar marks where the base starts", "一番｜獰悪《どうあく》な",
       "一番" + Ruby("獰悪", "どうあく") + "な"},
      {"without a bar the kanji before the reading are the base", "吾輩《わがはい》は猫",
       Ruby("吾輩", "わがはい") + "は猫"},
      {"a run of several kanji after kana", "あの東京都《とうきょうと》へ",
       "あの" + Ruby("東京都", "とうきょうと") + "へ"},
      {"the run stops at ASCII", "ABC漢字《かんじ》", "ABC" + Ruby("漢字", "かんじ")},
      {"々 〆 ヶ 〇 count as kanji", "人々《ひとびと》〆切《しめきり》三ヶ月〇日《みつきまるにち》",
       Ruby("人々", "ひとびと") + Ruby("〆切", "しめきり") + Ruby("三ヶ月〇日", "みつきまるにち")},
      {"a note counts as one kanji of the run", "言※［＃「言＋虚」、第4水準2-88-74］《きょ》",
       Ruby("言※［＃「言＋虚」、第4水準2-88-74］", "きょ")},
      {"kana before the reading", "ひらがな《かな》", "ひらがな《かな》"},
      {"a reading at the start of the line", "《》：ルビ", "《》：ルビ"},
      {"a lone bar", "天地｜開闢の頃", "天地｜開闢の頃"},
      {"a missing closing mark", "漢字《かんじ。次《つぎ", "漢字《かんじ。次《つぎ"},
      {"an empty reading", "漢字《》です", "漢字《》です"},
      {"a bar with an empty base", "｜《よみ》", "｜《よみ》"},
      {"two rubies on one line", "桃《もも》の木《き》",
       Ruby("桃", "もも") + "の" + Ruby("木", "き")},
      {"a ruby right after another does not take it into its base", "漢《かん》字《じ》",
       Ruby("漢", "かん") + Ruby("字", "じ")},
      {"a bar's base may hold anything", "｜ABCの本《えいびーしー》",
       Ruby("ABCの本", "えいびーしー")},
      {"a bar goes with the first reading after it, converted or not", "｜あ《》い漢《かん》",
       "｜あ《》い" + Ruby("漢", "かん")},
      {"the nearest bar starts the base", "｜甲｜乙《おつ》", "｜甲" + Ruby("乙", "おつ")},
      {"the reading runs to the next closing mark", "漢《か《な》", Ruby("漢", "か《な")},
      {"annotations stay, nothing is escaped", "［＃「桃」に傍点］a<b & 桃《もも》",
       "［＃「桃」に傍点］a<b & " + Ruby("桃", "もも")},
      {"a note without its closing bracket is no kanji", "※［＃《よみ》", "※［＃《よみ》"},
      // In Shift-JIS these kanji end in 5C ("\") and 7C ("|").
      {"kanji whose second byte looks like ASCII", "表《ひょう》と竹《たけ》",
       Ruby("表", "ひょう") + "と" + Ruby("竹", "たけ")},
      // In Shift-JIS "求" is 8B 81: with "s" it holds the bytes of "《", with "b" those of "｜".
      {"a mark's bytes across two characters", "漢求sよ》", "漢求sよ》"},
      {"a bar's bytes across two characters", "求bあ《よみ》", "求bあ《よみ》"},
      // "求" with "t" holds the bytes of "》": the reading runs on to the real one.
      {"a closing mark's bytes across two characters", "漢《か求tな》", Ruby("漢", "か求tな")},
      {"a compatibility ideograph in the base", "山﨑《やまざき》", Ruby("山﨑", "やまざき")},
  };
  // CP932 is the harder run: its second bytes can equal ASCII characters, and a mark's bytes can
  // arise across two neighbours, so a plain byte search would fail cases that pass in UTF-8.
  for (const char* charset : {"UTF-8", "CP932"}) {
    const CodePage codePage(charset);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.what);
      // The output already ends in a kanji. That shows the function appends rather than
      // overwrites, and that a base stops at the start of its own line: 吾輩《わがはい》 must not take 前
      // into its base.
      std::string out = codePage.fromUtf8("前");
      AppendWithAozoraRuby(out, codePage.fromUtf8(c.line), codePage);
      EXPECT_EQ(codePage.toUtf8(out), "前" + c.expected);
    }
  }
}

// In this form a converted ruby loses its bar, marks and reading, so 一番｜獰悪《どうあく》な becomes 一番獰悪な.
// Marks that make no ruby keep every character, as in the full form: ｜《よみ》 has an empty base and
// stays.
TEST(AozoraRubyTest, BaseOnlyGivesEachRubyAsItsBase) {
  const struct {
    std::string line, expected;
  } cases[] = {
      {"一番｜獰悪《どうあく》な吾輩《わがはい》", "一番獰悪な吾輩"},
      {"ひらがな《かな》｜《よみ》", "ひらがな《かな》｜《よみ》"},
  };
  for (const char* charset : {"UTF-8", "CP932"}) {
    const CodePage codePage(charset);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.line);
      std::string out;
      AppendWithAozoraRuby(out, codePage.fromUtf8(c.line), codePage, RubyForm::BaseOnly);
      EXPECT_EQ(codePage.toUtf8(out), c.expected);
    }
  }
}

}  // namespace
}  // namespace folimor
