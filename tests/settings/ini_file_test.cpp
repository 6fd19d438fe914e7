#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ErrorMessage;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr const char* kDefault = "(default)";

// One value of the file at `path` as the program reads it; kDefault for a missing file, section
// or key.
std::string ValueIn(const std::string& path, const std::string& section, const std::string& key) {
  return std::string(ReadIniDocument(path).value(section, key).value_or(kDefault));
}

class IniFileTest : public ::testing::Test {
 protected:
  CodePage utf8_{"UTF-8"};
  testing::TempFolder folder_;
  std::string path_ = folder_.file("test.ini");
};

TEST_F(IniFileTest, ReadsTheValueAfterTheFirstEqualsSignOfTheFirstMatchingKey) {
  struct Case {
    std::string file;
    std::string section;
    std::string key;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"[Pattern]\r\nBody=%B%\r\n", "Pattern", "Body", "%B%"},
      {"[pattern]\r\nBODY=x\r\n", "PATTERN", "body", "x"},
      {" [ Pattern ]\t\r\n\t Body  = v \r\n", "Pattern", "Body", " v "},
      {"[P]\r\nK=\"quoted\"\r\n", "P", "K", "\"quoted\""},
      {"[P]\r\nK=a=b\r\n", "P", "K", "a=b"},
      {"[P]\r\nK=\r\n", "P", "K", ""},
      {"[P]\r\nK\r\n", "P", "K", kDefault},
      {"[P]\r\nA=1\r\n", "P", "K", kDefault},
      {"[Q]\r\nK=1\r\n", "P", "K", kDefault},
      {"K=1\r\n[P]\r\n", "P", "K", kDefault},
      {"[P]\r\nK=1\r\n[Q]\r\nK=2\r\n", "Q", "K", "2"},
      {"[P]\r\nK=1\r\nK=2\r\n[P]\r\nK=3\r\nL=4\r\n", "P", "K", "1"},
      {"[P]\r\nK=1\r\n[P]\r\nL=4\r\n", "P", "L", kDefault},
      {"[P]\r\n;K=1\r\n  ; K=2\r\nK=3\r\n", "P", "K", "3"},
      {"[P]\nA=1\nK=lf\n", "P", "K", "lf"},
      {"[P]\rA=1\rK=cr\r", "P", "K", "cr"},
      {"[P]\r\r\nK=mixed\n\r", "P", "K", "mixed"},
      {"[P]\r\nK=last", "P", "K", "last"},
      {"\xEF\xBB\xBF[P]\r\nK=bom\r\n", "P", "K", "bom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(path_, c.file);
    EXPECT_EQ(ValueIn(path_, c.section, c.key), c.expected);
  }
}

TEST_F(IniFileTest, MissingOrUnreadableFileReadsAsTheDefault) {
  EXPECT_EQ(ValueIn(folder_.file("missing.ini"), "P", "K"), kDefault);
  EXPECT_EQ(ValueIn(folder_.path(), "P", "K"), kDefault);
}

TEST_F(IniFileTest, WriteChangesOnlyTheOneKeyLine) {
  struct Case {
    std::optional<std::string> before;  // nothing: no file
    std::string value;
    std::string after;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "v", "[P]\r\nK=v\r\n"},
      {"", "", "[P]\r\nK=\r\n"},
      {"; c\r\n[p]\r\nA=1\r\n k =old\r\nB=2\r\n", "v", "; c\r\n[p]\r\nA=1\r\nK=v\r\nB=2\r\n"},
      {"[P]\r\nA=1\r\n; c\r\n\r\n[Q]\r\nX=1\r\n", "v",
       "[P]\r\nA=1\r\nK=v\r\n; c\r\n\r\n[Q]\r\nX=1\r\n"},
      {"[P]\r\n; c\r\n[Q]\r\n", "v", "[P]\r\nK=v\r\n; c\r\n[Q]\r\n"},
      {"[Q]\nX=1\n", "v", "[Q]\nX=1\n[P]\r\nK=v\r\n"},
      {"[Q]\r\nX=1", "v", "[Q]\r\nX=1\r\n[P]\r\nK=v\r\n"},
      {"[P]\r\nK=old", "v", "[P]\r\nK=v\r\n"},
      {"[P]\r\nA=1", "v", "[P]\r\nA=1\r\nK=v\r\n"},
      {"[P]\rA=1\r", "v", "[P]\rA=1\rK=v\r\n"},
      {"[P]\r\nK=1\r\nK=2\r\n[P]\r\nK=3\r\n", "v", "[P]\r\nK=v\r\nK=2\r\n[P]\r\nK=3\r\n"},
      {"[P]\r\nK=1\r\n", " \"a\" ", "[P]\r\nK= \"a\" \r\n"},
      {"\xEF\xBB\xBF[P]\r\nA=1\r\n", "v", "\xEF\xBB\xBF[P]\r\nA=1\r\nK=v\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.value_or("(no file)"));
    std::filesystem::remove(path_);
    if (c.before) WriteBytes(path_, *c.before);
    WriteIniValues(path_, {{"P", "K", c.value}}, utf8_);
    EXPECT_EQ(ReadBytes(path_), c.after);
  }
}

TEST_F(IniFileTest, ValuesOfAnyLengthRoundTrip) {
  const std::string value = std::string(5000, 'x') + "end";
  WriteIniValues(path_, {{"P", "K", value}}, utf8_);
  EXPECT_EQ(ValueIn(path_, "P", "K"), value);
}

// Running as root, permissions stop nothing; these paths fail for root too.
TEST_F(IniFileTest, AFailedWriteReportsThePathAndLeavesTheOldFileWhole) {
  const std::string old = "[P]\r\nK=old\r\n";
  WriteBytes(path_, old);
  const std::string noFolder = folder_.file("no-such-folder/test.ini");
  struct Case {
    std::string path;
    std::string value;
  };
  const std::vector<Case> cases = {
      {folder_.path(), "v"},
      {noFolder, "v"},
      {path_, "line\r\nbreak"},
      {path_, "cr\rlf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " <- " + c.value);
    EXPECT_EQ(ErrorMessage([&] {
                WriteIniValues(c.path, {{"P", "K", c.value}}, utf8_);
              }),
              c.path + " に書き込めません");
    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_FALSE(std::filesystem::exists(noFolder));
  }
}

TEST_F(IniFileTest, TheFailureMessageShowsTheCodePagePathInUtf8) {
  const CodePage cp932("CP932");
  const std::string folderInCp932 = folder_.file("\x95\x5C");  // 表
  std::filesystem::create_directory(folderInCp932);
  EXPECT_EQ(ErrorMessage([&] {
              WriteIniValues(folderInCp932, {{"P", "K", "v"}}, cp932);
            }),
            folder_.path() + "/表 に書き込めません");
}

}  // namespace
}  // namespace folimor
