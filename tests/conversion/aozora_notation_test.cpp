/*
 * Runs small tables of annotated lines through the notation and compares the output, turned back
 * into UTF-8, with the expected markup. Three ways in are tried: appendBodyLine, with
 * appendBodyEnd after the last line, for a page's body; appendRuleLine for a rule's line, which
 * takes inline markup only; and appendPlainLine, which leaves text without markup. The tables run
 * in both UTF-8 and CP932, where a byte inside a character can look like a mark. Body lines share
 * state, as a block opened on one line stays open until its end note or the body's end.
 */
#include "conversion/notation/aozora_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/jis_x0213.h"

namespace folimor {
namespace {

// The markup for one ruby, in UTF-8.
std::string Ruby(const std::string& base, const std::string& reading) {
  // The rp elements hold the brackets that a browser without ruby support shows around the
  // reading.
  return "<ruby>" + base + "<rp>（</rp><rt>" + reading + "</rt><rp>）</rp></ruby>";
}

// CP932 is the harder set: the second byte of a character can equal an ASCII character, such as 5C
// or 7C, so marks must be looked for character by character.
constexpr const char* kCharsets[] = {"UTF-8", "CP932"};

// What the notation makes of `lines` as a page's body, in UTF-8.
std::string Body(const std::vector<std::string>& lines, const CodePage& codePage) {
  // One notation takes all the lines, because an open block lasts from line to line; appendBodyEnd
  // comes last and closes what is still open.
  const auto notation = MakeAozoraNotation(codePage);
  std::string out;
  for (const std::string& line : lines) notation->appendBodyLine(out, codePage.fromUtf8(line));
  notation->appendBodyEnd(out);
  return codePage.toUtf8(out);
}

// `utf8` as the notation writes it in `codePage`: 挘 and 譃 (JIS X 0213 only) as references where
// the set lacks them.
std::string InCodePage(std::string utf8, const CodePage& codePage) {
  if (codePage.charset() == "UTF-8") return utf8;
  for (const auto& [character, reference] :
       {std::pair<std::string_view, std::string_view>{"挘", "&#x6318;"}, {"譃", "&#x8B43;"}}) {
    // Each pass replaces one occurrence. The reference is plain ASCII and cannot contain the
    // character, so the loop ends.
    for (std::size_t pos; (pos = utf8.find(character)) != std::string::npos;) {
      utf8.replace(pos, character.size(), reference);
    }
  }
  return utf8;
}

// One lookup stands for the whole converter: an empty result means this system has none, and the
// tests that name characters by their JIS code skip themselves.
bool HasJisX0213() { return JisX0213Character(1, 16, 1).has_value(); }

// Without a bar the base is the run of kanji that ends at the opening mark; kana, ASCII, a
// finished ruby or the start of the line ends the run. In あの東京都《とうきょうと》 it goes back over three
// kanji and stops at の. A bar sets the start itself, so the base may hold anything but must not be
// empty. Where no ruby can be made, the text stays as typed.
TEST(AozoraNotationTest, TurnsReadingsIntoRubyInUtf8AndShiftJis) {
  if (!HasJisX0213()) GTEST_SKIP() << "no EUC-JISX0213 converter here";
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
      {"a character note counts as one kanji of the run",
       "言※［＃「言＋虚」、第4水準2-88-74］《きょ》", Ruby("言譃", "きょ")},
      {"a note naming no code too", "言※［＃「言＋虚」］《きょ》",
       Ruby("言※［＃「言＋虚」］", "きょ")},
      {"a character note in the reading", "嘘《※［＃「言＋虚」、第4水準2-88-74］》",
       Ruby("嘘", "譃")},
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
  for (const char* charset : kCharsets) {
    const CodePage codePage(charset);
    const auto notation = MakeAozoraNotation(codePage);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.what);
      // The buffer starts with a kanji that is not part of the line. For 吾輩《わがはい》 the base must be
      // 吾輩 and not 前吾輩, and a reading at the start of the line must find no base at all.
      std::string out = codePage.fromUtf8("前");
      // The rule form adds no line end and sets no digits upright, so the output shows the ruby
      // handling alone.
      notation->appendRuleLine(out, codePage.fromUtf8(c.line));
      EXPECT_EQ(codePage.toUtf8(out), InCodePage("前" + c.expected, codePage));
    }
  }
}

const std::string kDots = "<em class=\"sesame_dot\">";

// A note quotes the text it is about, and the nearest match before the note is wrapped: of 猫と猫である
// only the second 猫 gets the dots. A note that finds no such text stays as typed, as do a range
// mark without its partner and a range that begins inside another and ends outside it. Where the
// text is the base of a ruby, the whole ruby is wrapped.
TEST(AozoraNotationTest, TurnsInlineNotesIntoMarkupInUtf8AndShiftJis) {
  if (!HasJisX0213()) GTEST_SKIP() << "no EUC-JISX0213 converter here";
  const struct {
    const char* what;
    std::string line, expected;
  } cases[] = {
      {"dots on the nearest text named", "猫と猫である［＃「猫」に傍点］",
       "猫と" + kDots + "猫</em>である"},
      {"a dot kind", "ABC［＃「B」に白ゴマ傍点］", "A<em class=\"white_sesame_dot\">B</em>C"},
      {"a side line", "線です［＃「線」に波線］", "<em class=\"underline_wave\">線</em>です"},
      {"a range of dots", "［＃丸傍点］あいう［＃丸傍点終わり］え",
       "<em class=\"black_circle\">あいう</em>え"},
      {"bold", "太い［＃「太い」は太字］", "<span class=\"futoji\">太い</span>"},
      {"italic as a range", "［＃斜体］it［＃斜体終わり］", "<span class=\"shatai\">it</span>"},
      {"a size", "大［＃「大」は２段階大きな文字］",
       "<span class=\"dai2\" style=\"font-size: x-large\">大</span>"},
      {"a size as a range", "［＃１段階小さな文字］小［＃小さな文字終わり］",
       "<span class=\"sho1\" style=\"font-size: small\">小</span>"},
      {"superscript", "mx［＃「x」は上付き小文字］", "m<sup class=\"superscript\">x</sup>"},
      {"subscript as a range", "H［＃下付き小文字］two［＃下付き小文字終わり］",
       "H<sub class=\"subscript\">two</sub>"},
      {"upright as a note, once", "第12話［＃「12」は縦中横］",
       "第<span class=\"tcy\">12</span>話"},
      {"upright digits the line would not set", "100［＃「100」は縦中横］",
       "<span class=\"tcy\">100</span>"},
      {"short digit runs and marks upright", "第3話、2024年!?　!!!",
       "第<span class=\"tcy\">3</span>話、2024年<span class=\"tcy\">!?</span>　!!!"},
      {"never inside the source's tags and references", "<a href=\"p1.html\">1</a>&#x31;",
       "<a href=\"p1.html\"><span class=\"tcy\">1</span></a>&#x31;"},
      {"a character by plane-row-cell", "※［＃「てへん＋劣」、第3水準1-84-77］る", "挘る"},
      {"a character by code point", "※［＃「てへん＋劣」、U+6318、235-7］", "挘"},
      {"a character note naming no code", "※［＃「口＋世」、ページ数-行数］",
       "※［＃「口＋世」、ページ数-行数］"},
      {"the editor's note kept out of view", "定本［＃「定本」は底本では「底本」］",
       "定本<!-- ［＃「定本」は底本では「底本」］ -->"},
      {"ママ", "ママ［＃ママ］", "ママ<!-- ［＃ママ］ -->"},
      {"their ruby forms", "ルビ［＃ルビの「るび」はママ］［＃ルビの「るび」は底本では「るひ」］",
       "ルビ<!-- ［＃ルビの「るび」はママ］ --><!-- ［＃ルビの「るび」は底本では「るひ」］ -->"},
      {"a comment never holds two dashes", "x［＃「x」は底本では「--」］",
       "x<!-- ［＃「x」は底本では「- -」］ -->"},
      {"an unknown note stays as typed", "あ［＃「あ」は返り点］［＃天から３字下げ］",
       "あ［＃「あ」は返り点］［＃天から３字下げ］"},
      {"a target not found", "あ［＃「い」に傍点］", "あ［＃「い」に傍点］"},
      {"a target after the note", "［＃「い」に傍点］い", "［＃「い」に傍点］い"},
      {"a note inside a ruby's base", "｜漢字［＃「字」に傍点］《かんじ》",
       Ruby("漢" + kDots + "字</em>", "かんじ")},
      {"dots on a ruby", "吾輩《わがはい》は［＃「吾輩」に傍点］",
       kDots + Ruby("吾輩", "わがはい") + "</em>は"},
      {"a character note inside dots",
       "※［＃「てへん＋劣」、第3水準1-84-77］む［＃「※［＃「てへん＋劣」、第3水準1-84-"
       "77］む」に傍点］",
       kDots + "挘む</em>"},
      {"nested marks", "あいう［＃「い」に傍点］［＃「あいう」は太字］",
       "<span class=\"futoji\">あ" + kDots + "い</em>う</span>"},
      {"an unclosed range start stays", "［＃傍点］あ", "［＃傍点］あ"},
      {"a stray range end stays", "あ［＃傍点終わり］", "あ［＃傍点終わり］"},
      {"ranges that cross", "［＃傍点］a［＃太字］b［＃傍点終わり］c［＃太字終わり］",
       kDots + "a［＃太字］b</em>c［＃太字終わり］"},
      {"a heading beside text", "第一回［＃「第一回」は同行大見出し］　本文",
       "<h3 class=\"dogyo-o-midashi\">第一回</h3>　本文"},
      {"no inline markup holds a heading", "一［＃「一」は窓小見出し］［＃「一」に傍点］",
       "<h5 class=\"mado-ko-midashi\">一</h5>［＃「一」に傍点］"},
      {"block notes inside a line stay", "あ［＃ここから２字下げ］", "あ［＃ここから２字下げ］"},
  };
  for (const char* charset : kCharsets) {
    const CodePage codePage(charset);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.what);
      // Body lines also set short runs upright without a note: 3 and !? are, 2024 and !!! are not,
      // and 100 needs a note. The expected text gets a BR and a line end, because no case here is
      // a block on its own line.
      EXPECT_EQ(Body({c.line}, codePage), InCodePage(c.expected + "<BR>\r\n", codePage));
    }
  }
}

const std::string kIndent2 = "<div class=\"jisage_2\" style=\"margin-inline-start: 2em\">";
const std::string kFoot0 =
    "<div class=\"chitsuki_0\" style=\"text-align: end; margin-inline-end: 0em\">";

// A line holding just a block note writes its tag and a line end without a BR, while text inside
// the block keeps its BR. The hanging indent takes the margin of the later lines, 3em, and pulls
// the first back by the difference: 2 - 3 = -1em. When an indent ends around a foot block, both
// divs close and the foot block opens again, so い still stands at the foot until that block's own
// end note.
TEST(AozoraNotationTest, BlocksNestAcrossTheBodysLines) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::string expected;
  } cases[] = {
      {"a line indented",
       {"［＃３字下げ］本文"},
       "<div class=\"jisage_3\" style=\"margin-inline-start: 3em\">本文</div>\r\n"},
      {"an indented block",
       {"［＃ここから２字下げ］", "あ", "い", "［＃ここで字下げ終わり］", "う"},
       kIndent2 + "\r\nあ<BR>\r\nい<BR>\r\n</div>\r\nう<BR>\r\n"},
      {"a hanging indent: each line a block",
       {"［＃ここから２字下げ、折り返して３字下げ］", "あ", ""},
       "<div class=\"burasage\" style=\"margin-inline-start: 3em; text-indent: -1em\">\r\n"
       "<div>あ</div>\r\n<BR>\r\n</div>\r\n"},
      {"a narrowed block",
       {"［＃ここから１０字詰め］", "あ", "［＃ここで字詰め終わり］"},
       "<div class=\"jizume_10\" style=\"inline-size: 10em\">\r\nあ<BR>\r\n</div>\r\n"},
      {"a line at the foot", {"［＃地付き］（明治）"}, kFoot0 + "（明治）</div>\r\n"},
      {"the rest of a line at the foot",
       {"本文［＃地から２字上げ］署名"},
       "本文<div class=\"chitsuki_2\" style=\"text-align: end; margin-inline-end: 2em\">署名"
       "</div>\r\n"},
      {"a block at the foot",
       {"［＃ここから地付き］", "あ", "［＃ここで地付き終わり］"},
       kFoot0 + "\r\nあ<BR>\r\n</div>\r\n"},
      {"an end closes the blocks inside its own, which open again",
       {"［＃ここから２字下げ］", "［＃ここから地付き］", "あ", "［＃ここで字下げ終わり］", "い",
        "［＃ここで地付き終わり］"},
       kIndent2 + "\r\n" + kFoot0 + "\r\nあ<BR>\r\n</div></div>" + kFoot0 +
           "\r\nい<BR>\r\n</div>\r\n"},
      {"an unclosed block closes at the body's end",
       {"［＃ここから２字下げ］", "あ"},
       kIndent2 + "\r\nあ<BR>\r\n</div>\r\n"},
      {"a stray end stays as text",
       {"［＃ここで字下げ終わり］あ"},
       "［＃ここで字下げ終わり］あ<BR>\r\n"},
      {"page breaks",
       {"あ", "［＃改ページ］", "［＃改丁］い"},
       "あ<BR>\r\n<hr class=\"kaipage\">\r\n<hr class=\"kaipage\">\r\nい<BR>\r\n"},
      {"a bold block",
       {"［＃ここから太字］", "あ", "［＃ここで太字終わり］"},
       "<div class=\"futoji\">\r\nあ<BR>\r\n</div>\r\n"},
      {"a heading line",
       {"一［＃「一」は中見出し］", "本文"},
       "<h4 class=\"naka-midashi\">一</h4>\r\n本文<BR>\r\n"},
      {"a source comment across lines holds no markup",
       {"<!-- 1", "2 -->3"},
       "<!-- 1<BR>\r\n2 --><span class=\"tcy\">3</span><BR>\r\n"},
  };
  for (const char* charset : kCharsets) {
    const CodePage codePage(charset);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.what);
      EXPECT_EQ(Body(c.lines, codePage), c.expected);
    }
  }
}

// GB18030 writes 😀 as 95 32 82 36: digits' bytes inside a character, which stay as they are.
TEST(AozoraNotationTest, SetsUprightOnlyDigitsThatAreCharactersOfTheirOwn) {
  // The last byte of 😀, 36, is also the digit 6 and stands right before the real 3. Read byte by
  // byte the two would form the run 63; read by character the 3 is alone.
  EXPECT_EQ(Body({"12😀3😀"}, CodePage("GB18030")),
            "<span class=\"tcy\">12</span>😀<span class=\"tcy\">3</span>😀<BR>\r\n");
}

// A rule's line gets the inline forms only; in a title, plain text.
TEST(AozoraNotationTest, RuleLinesKeepInlineFormsAndTitlesPlainText) {
  if (!HasJisX0213()) GTEST_SKIP() << "no EUC-JISX0213 converter here";
  const struct {
    // In a rule, the notes for blocks, headings and page breaks vanish while their text stays, an
    // unknown note is kept as typed, and 12 is not set upright. The plain form also drops
    // readings, dots and the unknown note, but still resolves a character named by its code, which
    // gives 吾輩は挘12.
    std::string line, rule, plain;
  } cases[] = {
      {"［＃３字下げ］吾輩《わがはい》［＃「吾輩」に傍点］は※［＃「てへん＋劣」、第3水準1-84-77］"
       "［＃ママ］12",
       kDots + Ruby("吾輩", "わがはい") + "</em>は挘<!-- ［＃ママ］ -->12", "吾輩は挘12"},
      {"一［＃「一」は中見出し］［＃改ページ］［＃地付き］終", "一終", "一終"},
      {"一番｜獰悪《どうあく》な［＃不明］", "一番" + Ruby("獰悪", "どうあく") + "な［＃不明］",
       "一番獰悪な"},
  };
  for (const char* charset : kCharsets) {
    const CodePage codePage(charset);
    const auto notation = MakeAozoraNotation(codePage);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(charset) + ": " + c.line);
      std::string rule;
      notation->appendRuleLine(rule, codePage.fromUtf8(c.line));
      EXPECT_EQ(codePage.toUtf8(rule), InCodePage(c.rule, codePage));
      std::string plain;
      notation->appendPlainLine(plain, codePage.fromUtf8(c.line));
      EXPECT_EQ(codePage.toUtf8(plain), InCodePage(c.plain, codePage));
    }
  }
}

}  // namespace
}  // namespace folimor
