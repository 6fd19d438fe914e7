#include "conversion/text_converter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/error_message.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_conditions.h"
#include "tests/support/recording_notices.h"
#include "tests/support/rules.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using namespace std::string_literals;
using testing::ReadBytes;
using testing::Rule;

class ConvertTextFileTest : public ::testing::Test {
 protected:
  void setRules(const std::vector<Rule>& list) {
    rules_.Clear();
    testing::AddRules(rules_, list);
  }

  // Starts a new run: directory listings are read afresh, notices and the list are emptied.
  void newRun() {
    lookup_ = std::make_unique<CachingDirectoryLookup>();
    notices_ = {};
    processedFiles_.clear();
  }

  // Converts `path` as a run of its own and puts its page in place.
  bool convertFile(const std::string& path) {
    RunPages pages(codePage_);
    ConversionContext context{paths_, *lookup_, notices_, processedFiles_, pages};
    const bool converted = ConvertTextFile(settings_, path, context);
    pages.putInPlace();
    return converted;
  }

  // Writes the source, converts it and gives the page written beside it.
  std::string convert(const std::string& name, std::string_view text) {
    const std::string path = folder_.write(name, text);
    EXPECT_TRUE(convertFile(path));
    return ReadBytes(paths_.withExtension(path, ".html"));
  }

  // The message of the error that converting `path` ends with; nothing when there is none.
  std::optional<std::string> errorConverting(const std::string& path) {
    return testing::ErrorMessage([&] { convertFile(path); });
  }

  const CodePage codePage_{"UTF-8"};
  const Collator collator_{codePage_, "en_US.UTF-8"};
  const PathSyntax paths_ = PathSyntax::native(codePage_);
  std::unique_ptr<CachingDirectoryLookup> lookup_ = std::make_unique<CachingDirectoryLookup>();
  testing::RecordingNotices notices_;
  std::vector<std::string> processedFiles_;
  TPatternList rules_{collator_};
  const testing::TempFolder folder_;
  TConversionSettings settings_{
      folder_.file("template.html"), "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", rules_};
};

TEST_F(ConvertTextFileTest, FillsTheTemplateInStepOrder) {
  const struct {
    const char* what;
    std::string templateText;
    std::vector<Rule> rules;
    std::string bodyLabel, sourceName, source, page;
  } cases[] = {
      {"a taken line, then the body, in the template's lines",
       "TT\r\nBB",
       {{"TT", 0, 1, ""}},
       "BB",
       "ch01.txt",
       "Title\r\na\r\n\r\nb\r\n",
       "Title\r\na<BR>\r\n<BR>\r\nb<BR>\r\n\r\n"},
      {"labels inside a taken line are replaced by the later steps",
       "<h1>%TITLE%</h1>",
       {{"%TITLE%", 0, 1, ""}, {"%SITE%", 1, 0, "Site"}},
       "%BODY%",
       "p07.txt",
       "%SITE%: page %PAGE% of %BODY%\r\nbody",
       "<h1>Site: page 7 of body<BR>\r\n</h1>\r\n"},
      {"labels inside the body stay, and source bytes go in unchanged",
       "%BODY%",
       {{"%SITE%", 1, 1, "Site"}},
       "%BODY%",
       "p1.txt",
       "%SITE% %PAGE% %BODY% %PREV% <&>\t\r\n",
       "%SITE% %PAGE% %BODY% %PREV% <&>\t<BR>\r\n\r\n"},
      {"a fixed text holding its own label goes in once and receives the body",
       "%SITE%|%BODY%",
       {{"%SITE%", 1, 1, "<%SITE% %BODY%>"}},
       "%BODY%",
       "p1.txt",
       "x",
       "<%SITE% x<BR>\r\n>|x<BR>\r\n\r\n"},
      {"fixed texts in list order, each searching what the earlier ones left",
       "%A% %B%",
       {{"%B%", 1, 1, "%A%"}, {"%A%", 1, 1, "%B%"}},
       "%BODY%",
       "p1.txt",
       "",
       "%A% %A%\r\n"},
      {"page links and number",
       "%PREV% %PAGE% %NEXT%",
       {},
       "%BODY%",
       "chapter100.txt",
       "",
       "chapter099.html 100 chapter101.html\r\n"},
      {"page names, then the number, each searched by the later steps",
       "%PREV%",
       {},
       "%BODY%",
       "a%NEXT%%PAGE%2.txt",
       "",
       "aa%NEXT%23.html21.html\r\n"},
      {"shadowed, unknown-kind, line-0 and out-of-range rules stay unapplied",
       "T1 T2 K2 L0 L9 %BODY%",
       {{"T1", 0, 1, ""}, {"T2", 0, 1, ""}, {"K2", 2, 1, "k"}, {"L0", 0, 0, ""}, {"L9", 0, 9, ""}},
       "%BODY%",
       "p1.txt",
       "one\r\ntwo\r\n",
       "one T2 K2 L0 L9 two<BR>\r\n\r\n"},
      {"a lone LF ends a source line",
       "%SECOND%|%BODY%",
       {{"%SECOND%", 0, 2, ""}},
       "%BODY%",
       "p1.txt",
       "a\nb\nc\n",
       "b|a<BR>\r\nc<BR>\r\n\r\n"},
      {"an empty source removes the body label and leaves line labels",
       "[%TITLE%][%BODY%]",
       {{"%TITLE%", 0, 1, ""}},
       "%BODY%",
       "p1.txt",
       "",
       "[%TITLE%][]\r\n"},
      {"empty labels replace nothing",
       "a%BODY%",
       {{"", 1, 1, "x"}},
       "",
       "p1.txt",
       "line",
       "a%BODY%\r\n"},
      {"a NUL in a source line is a byte like any other",
       "%BODY%end",
       {},
       "%BODY%",
       "p1.txt",
       "a\0b"s,
       "a\0b<BR>\r\nend\r\n"s},
      {"a template with LF ends",
       "<p>\n%BODY%</p>\n",
       {},
       "%BODY%",
       "p1.txt",
       "x",
       "<p>\r\nx<BR>\r\n</p>\r\n"},
      {"a template's NUL bytes, and those of a fixed text, stay",
       "a%BODY%\0b%T%\r\n"s,
       {{"%T%", 1, 1, "c\0d"s}},
       "%BODY%",
       "p1.txt",
       "x",
       "ax<BR>\r\n\0bc\0d\r\n"s},
      {"an empty template", "", {}, "%BODY%", "p1.txt", "x", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.write("template.html", c.templateText);
    setRules(c.rules);
    settings_.Body = c.bodyLabel;
    EXPECT_EQ(convert(c.sourceName, c.source), c.page);
  }
  EXPECT_EQ(notices_.templateMissingCount, 0);
}

// The notation reads the source lines that go into the page, never the template or a fixed text.
// Inside <title>, which holds no markup, a rule's line goes in as plain text: a ruby as its base.
TEST_F(ConvertTextFileTest, NotationReadsInsertedSourceLinesOnlyAndPlainTextInTheTitle) {
  const std::string ruby = "<ruby>題<rp>（</rp><rt>だい</rt><rp>）</rp></ruby>";
  const struct {
    NotationKind notation;
    std::string page;
  } cases[] = {
      {NotationKind::None,
       "<TITLE lang=ja>題《だい》 - 桃《もも》</title>|題《だい》|栗《くり》|本《ほん》<BR>\r\n"
       "<title>題《だい》\r\n"},
      {NotationKind::Aozora,
       "<TITLE lang=ja>題 - 桃《もも》</title>|" + ruby +
           "|栗《くり》|<ruby>本<rp>（</rp><rt>ほん</rt><rp>）</rp></ruby><BR>\r\n<title>題\r\n"},
  };
  folder_.write("template.html",
                "<TITLE lang=ja>%T% - 桃《もも》</title>|%T%|%F%|%BODY%<title>%T%");
  setRules({{"%T%", 0, 1, ""}, {"%F%", 1, 1, "栗《くり》"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.notation));
    settings_.Notation = c.notation;
    EXPECT_EQ(convert("p1.txt", "題《だい》\r\n本《ほん》\r\n"), c.page);
  }
}

TEST_F(ConvertTextFileTest, ListsTheSourceEveryTimeAndOverwritesItsPage) {
  folder_.write("template.html", "%BODY%");
  const std::string source = folder_.write("A01.TXT", "first");
  const std::string page = folder_.write("A01.html", "an old, longer page");
  ASSERT_TRUE(convertFile(source));
  EXPECT_EQ(ReadBytes(page), "first<BR>\r\n\r\n");
  folder_.write("A01.TXT", "second");
  ASSERT_TRUE(convertFile(source));
  EXPECT_EQ(ReadBytes(page), "second<BR>\r\n\r\n");
  EXPECT_EQ(processedFiles_, (std::vector<std::string>{source, source}));
}

// The real lookup, except that one name resolves to another entry, as a short 8.3 name does.
class ShortNameLookup : public DirectoryLookup {
 public:
  ShortNameLookup(std::string shortName, std::string storedName)
      : shortName_(std::move(shortName)), storedName_(std::move(storedName)) {}

  std::optional<std::string> storedName(const std::string& folder,
                                        const std::string& name) override {
    if (name == shortName_) return storedName_;
    return real_.storedName(folder, name);
  }

 private:
  std::string shortName_;
  std::string storedName_;
  CachingDirectoryLookup real_;
};

// Pages go in place together at the end of a run, yet a page that replaces the template is what
// the run's next conversion reads, as when each page went in place at once.
TEST_F(ConvertTextFileTest, ALaterConversionOfTheRunReadsThePageThatReplacedTheTemplate) {
  const std::string firstPage = folder_.file("t1.html");
  const TConversionSettings pageAsTemplate{firstPage, "%BODY%", "", "", "", rules_};
  folder_.write("t1.html", "[%BODY%]");
  const std::string first = folder_.write("t1.txt", "one");
  const std::string second = folder_.write("t2.txt", "two");
  RunPages pages(codePage_);
  ConversionContext context{paths_, *lookup_, notices_, processedFiles_, pages};
  ASSERT_TRUE(ConvertTextFile(pageAsTemplate, first, context));
  ASSERT_TRUE(ConvertTextFile(pageAsTemplate, second, context));
  pages.putInPlace();
  EXPECT_EQ(folder_.read("t1.html"), "[one<BR>\r\n]\r\n");
  // Read from the old template it would be "[two<BR>...]".
  EXPECT_EQ(folder_.read("t2.html"), "[one<BR>\r\n]\r\n");
}

TEST_F(ConvertTextFileTest, WorksOnTheExpandedSourcePath) {
  folder_.write("template.html", "%PREV% %PAGE% %NEXT%");
  const std::string stored = folder_.write("chapter07.txt", "");
  ShortNameLookup shortNames("CHAPTE~2.TXT", "chapter07.txt");
  RunPages pages(codePage_);
  ConversionContext context{paths_, shortNames, notices_, processedFiles_, pages};
  ASSERT_TRUE(ConvertTextFile(settings_, folder_.file("CHAPTE~2.TXT"), context));
  pages.putInPlace();
  EXPECT_EQ(processedFiles_, std::vector<std::string>{stored});
  EXPECT_EQ(ReadBytes(folder_.file("chapter07.html")), "chapter06.html 7 chapter08.html\r\n");
  EXPECT_FALSE(folder_.exists("CHAPTE~2.html"));
}

TEST_F(ConvertTextFileTest, AFailedWriteLeavesTheOldPageWhole) {
  folder_.write("template.html", "%BODY%");
  const std::string source = folder_.write("p1.txt", std::string(4096, 'x'));
  const std::string page = folder_.write("p1.html", "the old page");
  std::optional<std::string> message;
  {
    const testing::FileSizeLimit limit(1024);
    message = errorConverting(source);
  }
  EXPECT_EQ(message, "ストリームへの書き込みエラー");
  EXPECT_EQ(ReadBytes(page), "the old page");
  EXPECT_EQ(processedFiles_, std::vector<std::string>{source});
  EXPECT_EQ(folder_.entries(), (std::set<std::string>{"p1.html", "p1.txt", "template.html"}));
}

TEST_F(ConvertTextFileTest, ReportsEachFailureAndListsWhatPassedTheFirstChecks) {
  enum class Source { File, Missing, Folder, Fifo, Device, OutputIsFolder };
  enum class Outcome { PassedOver, Warned, Failed };
  const std::string dir = folder_.path();
  const std::string templatePath = folder_.write("template.html", "%BODY%");
  const std::string fifoTemplate = testing::MakeFifo(folder_.file("fifo.html"));
  const struct {
    const char* what;
    std::string sourceName;
    Source source;
    std::string modelFile;
    Outcome outcome;
    std::string message;
  } cases[] = {
      {"not .txt", "p1.htm", Source::File, templatePath, Outcome::PassedOver, ""},
      {"not .txt", "p1.text", Source::File, templatePath, Outcome::PassedOver, ""},
      {"no extension", "p1", Source::File, templatePath, Outcome::PassedOver, ""},
      {"extension before template", "p1.htm", Source::File, dir + "/none.html", Outcome::PassedOver,
       ""},
      {"template missing", "p1.txt", Source::File, dir + "/none.html", Outcome::Warned, ""},
      {"template empty", "p1.txt", Source::File, "", Outcome::Warned, ""},
      {"template a folder", "p1.txt", Source::File, dir, Outcome::Warned, ""},
      {"template a FIFO", "p1.txt", Source::File, fifoTemplate, Outcome::Warned, ""},
      {"template a device", "p1.txt", Source::File, "/dev/zero", Outcome::Warned, ""},
      {"template before source", "p1.txt", Source::Missing, "", Outcome::Warned, ""},
      {"source missing", "p1.txt", Source::Missing, templatePath, Outcome::Failed,
       "ファイルが見つかりません"},
      {"source before page number", "notes.txt", Source::Missing, templatePath, Outcome::Failed,
       "ファイルが見つかりません"},
      {"source a folder", "p1.txt", Source::Folder, templatePath, Outcome::Failed,
       "ファイルへのアクセスが拒否されました"},
      {"source a FIFO", "p1.txt", Source::Fifo, templatePath, Outcome::Failed,
       "ファイルへのアクセスが拒否されました"},
      {"source a device", "p1.txt", Source::Device, templatePath, Outcome::Failed,
       "ファイルへのアクセスが拒否されました"},
      {"template unreadable", "p1.txt", Source::File, "/proc/self/mem", Outcome::Failed,
       "ファイル /proc/self/mem は開けません"},
      {"no page number", "notes.txt", Source::File, templatePath, Outcome::Failed,
       "'' は数値ではありません"},
      {"page cannot be created", "p1.txt", Source::OutputIsFolder, templatePath, Outcome::Failed,
       "ファイル {book}/p1.html を作成できません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::TempFolder book;
    const std::string source = book.file(c.sourceName);
    const std::string page = paths_.withExtension(source, ".html");
    if (c.source == Source::Folder) {
      std::filesystem::create_directory(source);
    } else if (c.source == Source::Fifo) {
      testing::MakeFifo(source);
    } else if (c.source == Source::Device) {
      std::filesystem::create_symlink("/dev/zero", source);
    } else if (c.source != Source::Missing) {
      book.write(c.sourceName, "text");
    }
    if (c.source == Source::OutputIsFolder) std::filesystem::create_directory(page);
    settings_.ModelFile = c.modelFile;
    newRun();

    if (c.outcome == Outcome::Failed) {
      constexpr std::string_view kBookPlaceholder = "{book}";
      std::string message = c.message;
      if (const std::size_t at = message.find(kBookPlaceholder); at != std::string::npos) {
        message.replace(at, kBookPlaceholder.size(), book.path());
      }
      EXPECT_EQ(errorConverting(source), message);
      EXPECT_EQ(processedFiles_, std::vector<std::string>{source});
    } else {
      EXPECT_FALSE(convertFile(source));
      EXPECT_TRUE(processedFiles_.empty());
    }
    if (c.outcome == Outcome::Warned) {
      EXPECT_EQ(notices_.templateMissingCount, 1);
    } else {
      EXPECT_EQ(notices_.templateMissingCount, 0);
    }
    EXPECT_FALSE(std::filesystem::is_regular_file(page));
  }
}

// The system would take the path up to the NUL byte, which names another file.
TEST_F(ConvertTextFileTest, ATemplatePathHoldingANulByteIsRefusedNotCut) {
  settings_.ModelFile = folder_.write("template.html", "%BODY%") + std::string(1, '\0') + ".old";
  const std::string source = folder_.write("p1.txt", "text");

  EXPECT_EQ(errorConverting(source), "不正なファイル名です");
  EXPECT_FALSE(folder_.exists("p1.html"));
  EXPECT_TRUE(processedFiles_.empty());
}

}  // namespace
}  // namespace folimor
