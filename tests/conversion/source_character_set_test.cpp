#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/text_converter.h"
#include "platform/code_page_validator.h"
#include "tests/support/recording_notices.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

const std::string kCharsets = FOLIMOR_CHARSETS_DIR;

// A source converted alone into the template "%BODY%" in `notation`: the page is the body and the
// template line's CR LF.
struct Converted {
  std::string page;
  std::vector<std::string> warnings;
};

Converted ConvertUnder(const CodePage& codePage, std::string_view source,
                       NotationKind notation = NotationKind::None, const std::string& encoding = "",
                       std::string_view templateText = "%BODY%") {
  const Collator collator(codePage, "en_US.UTF-8");
  const PathSyntax paths = PathSyntax::native(codePage);
  CachingDirectoryLookup lookup;
  testing::RecordingNotices notices;
  std::vector<std::string> processedFiles;
  const TPatternList rules(collator);
  const testing::TempFolder folder;
  folder.write("template.html", templateText);
  TConversionSettings settings{folder.file("template.html"), "%BODY%", "", "", "", rules};
  settings.Notation = notation;
  settings.SourceEncoding = encoding;
  const std::string sourcePath = folder.write("p1.txt", source);
  RunPages pages(codePage);
  ConversionContext context{paths, lookup, notices, processedFiles, pages};
  EXPECT_TRUE(ConvertTextFile(settings, sourcePath, context));
  pages.putInPlace();
  Converted converted{folder.read("p1.html"), notices.warnings};
  // The warnings name the source or the template.
  for (std::string& warning : converted.warnings) {
    for (const std::string& path : {sourcePath, settings.ModelFile}) {
      const std::size_t at = warning.find(path);
      if (at != std::string::npos) warning.replace(at, path.size(), "FILE");
    }
  }
  return converted;
}

// The body that the source's bytes make as they are: each line (ended by CR LF, or by the end)
// followed by "<BR>" and CR LF.
std::string BodyOfBytes(std::string_view source) {
  std::string body;
  while (!source.empty()) {
    const std::size_t end = source.find("\r\n");
    body.append(source.substr(0, end)).append("<BR>\r\n");
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 2);
  }
  return body;
}

bool ValidIn(const CodePage& codePage, std::string_view text) {
  CodePageValidator validator(codePage);
  return validator.take(text) && validator.finish();
}

std::string Utf16LeWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Random bytes, none of them a control character, so that they make one line.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> byte(0x20, 0xFF);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(byte(random));
  return bytes;
}

const CodePage kUtf8("UTF-8");
// Readings written as 青空文庫 does become ruby.
constexpr NotationKind kRuby = NotationKind::Aozora;
const CodePage kShiftJis("SJIS");
constexpr std::string_view kUndetectable = "文字ｺｰﾄﾞを判別できないため、そのまま使います: FILE";

TEST(SourceCharacterSetTest, SourcesInOtherSetsAreReadInTheirOwn) {
  const std::string novelSjis = testing::ReadBytes(kCharsets + "/wagahai_sjis.txt");
  const std::string novelEuc = testing::ReadBytes(kCharsets + "/wagahai_eucjp.txt");
  // The novel's body as the page made under a Shift_JIS locale has it.
  std::string novelPage = kShiftJis.toUtf8(ConvertUnder(kShiftJis, novelSjis, kRuby).page);
  novelPage.resize(novelPage.size() - 2);
  ASSERT_NE(novelPage.find("<ruby>吾輩<rp>（</rp><rt>わがはい</rt><rp>）</rp></ruby>"),
            std::string::npos);
  const std::string random = RandomBytes(600);
  const struct {
    const char* what;
    const CodePage& codePage;
    std::string source;
    std::string body;  // UTF-8, unless a warning says it is the source's bytes
    std::vector<std::string> warnings;
    NotationKind notation = NotationKind::None;
  } cases[] = {
      {"Shift_JIS novel under UTF-8", kUtf8, novelSjis, novelPage, {}, kRuby},
      {"EUC-JP novel under UTF-8", kUtf8, novelEuc, novelPage, {}, kRuby},
      {"UTF-8 under Shift_JIS, a character it lacks",
       kShiftJis,
       "𠮷野家の牛丼は美味しい。\r\n",
       "&#x20BB7;野家の牛丼は美味しい。<BR>\r\n",
       {}},
      {"one-line UTF-8 under Shift_JIS", kShiftJis, "第一章", "第一章<BR>\r\n", {}},
      {"UTF-8 with a mark under Shift_JIS", kShiftJis, "\xEF\xBB\xBF第一章", "第一章<BR>\r\n", {}},
      {"UTF-16 with a mark under UTF-8",
       kUtf8,
       Utf16LeWithMark(u"雨の日\r\n晴れの日\r\n"),
       "雨の日<BR>\r\n晴れの日<BR>\r\n",
       {}},
      {"UTF-16 with a mark under Shift_JIS",
       kShiftJis,
       Utf16LeWithMark(u"雨の日\r\n"),
       "雨の日<BR>\r\n",
       {}},
      {"Latin-1 under UTF-8",
       kUtf8,
       "\xC0 l'\xE9t\xE9, la for\xEAt \xE9tait pleine de fra\xEE"
       "cheur et de "
       "ga\xEEt\xE9. Le gar\xE7on a regard\xE9 la mer, et il \xE9tait tr\xE8s heureux.\r\n",
       "À l'été, la forêt était pleine de fraîcheur et de gaîté. Le garçon a regardé la mer, "
       "et il était très heureux.<BR>\r\n",
       {}},
      {"UTF-8 under UTF-8, mark kept",
       kUtf8,
       "\xEF\xBB\xBF第一章",
       "\xEF\xBB\xBF第一章<BR>\r\n",
       {}},
      {"random bytes under UTF-8",
       kUtf8,
       random,
       random + "<BR>\r\n",
       {std::string(kUndetectable)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // ロケールのまま: the bytes as they are, every line a line of the body.
    if (c.source.find('\0') == std::string::npos) {
      const Converted asBytes = ConvertUnder(c.codePage, c.source, NotationKind::None, "locale");
      EXPECT_EQ(asBytes.page, BodyOfBytes(c.source) + "\r\n");
      EXPECT_TRUE(asBytes.warnings.empty());
    }
    const Converted converted = ConvertUnder(c.codePage, c.source, c.notation);
    EXPECT_EQ(converted.warnings, c.warnings);
    if (!c.warnings.empty()) {
      EXPECT_EQ(converted.page, c.body + "\r\n");
      continue;
    }
    EXPECT_EQ(converted.page, c.codePage.fromUtf8(c.body) + "\r\n");
    EXPECT_TRUE(ValidIn(c.codePage, converted.page));
  }
}

// Short texts can be valid in two sets at once.  Text valid in the code page stays as it is,
// unless it is well-formed UTF-8 with characters of more than one byte that the detector ranks as
// UTF-8: then UTF-8 wins.  "ﾃｽﾄｱ" in Shift_JIS half-width kana is the bytes of "ýı" in UTF-8.
TEST(SourceCharacterSetTest, ShortTextValidInBothSetsIsReadAsUtf8UnderShiftJis) {
  const std::string kana = "\xC3\xBD\xC4\xB1";
  ASSERT_EQ(kShiftJis.toUtf8(kana), "ﾃｽﾄｱ");
  const Converted underShiftJis = ConvertUnder(kShiftJis, kana);
  EXPECT_EQ(underShiftJis.page, "&#xFD;&#x131;<BR>\r\n\r\n");
  EXPECT_TRUE(underShiftJis.warnings.empty());
  EXPECT_EQ(ConvertUnder(kUtf8, kana).page, "ýı<BR>\r\n\r\n");
  // Without a character of more than one byte in UTF-8, the text is Shift_JIS as it stands.
  const std::string ascii = "\xB1\xB2 abc";
  EXPECT_EQ(ConvertUnder(kShiftJis, ascii).page, ascii + "<BR>\r\n\r\n");
}

// A named set is converted from, whatever a detector would say; bytes not valid in it become
// U+FFFD.  The code page's own set, under any name, keeps the bytes.
TEST(SourceCharacterSetTest, ANamedSetIsConvertedFromWhateverTheTextLooksLike) {
  const std::string sjis = kShiftJis.fromUtf8("第一章　雨");
  const std::string euc = "\xC2\xE8\xB0\xEC\xBE\xCF";  // 第一章 in EUC-JP
  const struct {
    const char* what;
    const CodePage& codePage;
    std::string encoding;
    std::string source;
    std::string page;  // in the code page
  } cases[] = {
      {"Shift_JIS under UTF-8", kUtf8, "Shift_JIS", sjis, "第一章　雨<BR>\r\n\r\n"},
      {"EUC-JP under UTF-8", kUtf8, "EUC-JP", euc, "第一章<BR>\r\n\r\n"},
      {"EUC-JP read as Shift_JIS", kUtf8, "Shift_JIS", euc, kShiftJis.toUtf8(euc) + "<BR>\r\n\r\n"},
      {"UTF-8 with its mark under Shift_JIS", kShiftJis, "UTF-8", "\xEF\xBB\xBF𠮷",
       kShiftJis.fromUtf8("&#x20BB7;") + "<BR>\r\n\r\n"},
      {"the locale's own set", kShiftJis, "Shift_JIS", "\x81", "\x81<BR>\r\n\r\n"},
      {"not valid in the named set", kUtf8, "UTF-8", "a\xFF", "a\xFF<BR>\r\n\r\n"},
      {"bytes not valid in the named set", kUtf8, "EUC-JP", "a\xFF", "a\uFFFD<BR>\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Converted converted = ConvertUnder(c.codePage, c.source, NotationKind::None, c.encoding);
    EXPECT_EQ(converted.page, c.page);
    EXPECT_TRUE(converted.warnings.empty());
  }
}

// A template that declares a charset other than the code page's gets a warning; the page is made
// from its bytes all the same.
TEST(SourceCharacterSetTest, ATemplateDeclaringAnotherCharsetIsWarnedOf) {
  const struct {
    const CodePage& codePage;
    std::string templateText;
    std::vector<std::string> warnings;
  } cases[] = {
      {kUtf8,
       "<meta charset=\"Shift_JIS\">%BODY%",
       {"雛形ﾌｧｲﾙの charset (Shift_JIS) がロケールの文字ｺｰﾄﾞ (UTF-8) と違います: FILE"}},
      {kShiftJis,
       "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">%BODY%",
       {"雛形ﾌｧｲﾙの charset (utf-8) がロケールの文字ｺｰﾄﾞ (SJIS) と違います: FILE"}},
      {kUtf8, "<meta charset='utf-8'>%BODY%", {}},
      {kShiftJis,
       "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=shift_jis\">%BODY%",
       {}},
      {kUtf8, "<meta name=\"viewport\"><p>charset=Shift_JIS</p>%BODY%", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templateText);
    const Converted converted =
        ConvertUnder(c.codePage, "a", NotationKind::None, "", c.templateText);
    EXPECT_EQ(converted.warnings, c.warnings);
    EXPECT_EQ(converted.page,
              c.templateText.substr(0, c.templateText.size() - 6) + "a<BR>\r\n\r\n");
  }
}

}  // namespace
}  // namespace folimor
