#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/error_message.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ErrorMessage;
using testing::FakePreferenceControls;
using testing::ScopedCurrentFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  void read(const std::string& fileText) {
    folder_.write("conv.ini", fileText);
    ReadPreferences(folder_.file("conv"), syntax_, paths_, controls_);
  }

  CodePage utf8_{"UTF-8"};
  PathSyntax syntax_ = PathSyntax::native(utf8_);
  testing::TempFolder folder_;
  RememberedPaths paths_;
  FakePreferenceControls controls_;
};

TEST_F(PreferencesTest, ThePreferencesFileIsTheProgramPathWithIni) {
  const CodePage cp932("CP932");
  const PathSyntax windows(PathSyntax::Style::Windows, cp932);
  struct Case {
    const PathSyntax& syntax;
    std::string program;
    std::string preferences;
  };
  const std::vector<Case> cases = {
      {syntax_, "/opt/tools/conv.exe", "/opt/tools/conv.ini"},
      {syntax_, "/opt/tools/conv", "/opt/tools/conv.ini"},
      {syntax_, "/opt/my.tools/conv", "/opt/my.tools/conv.ini"},
      {syntax_, "/conv", "/conv.ini"},
      {syntax_, "build/folimor", "build/folimor.ini"},
      {windows, "C:\\Tools\\conv.exe", "C:\\Tools\\conv.ini"},
      {windows, "C:conv", "C:conv.ini"},
      {windows, "C:\\a.b\\\x95\x5C", "C:\\a.b\\\x95\x5C.ini"},  // 表 ends in 5C
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(PreferencesFileFor(c.program, c.syntax), c.preferences);
  }
}

TEST_F(PreferencesTest, WithoutAFileTheDefaultsComeFromTheCurrentFolder) {
  const std::string current = std::filesystem::canonical(folder_.path());
  const ScopedCurrentFolder inFolder(folder_.path());
  controls_.setContentsTicked(true);
  ReadPreferences(folder_.file("conv"), syntax_, paths_, controls_);
  EXPECT_EQ(paths_.IniFileName, folder_.file("conv.ini"));
  EXPECT_EQ(paths_.ModelFileDir, current);
  EXPECT_EQ(paths_.WqzFileDir, current);
  EXPECT_TRUE(controls_.reportTicked());
  EXPECT_TRUE(controls_.browserTicked());
  EXPECT_EQ(controls_.wqzFileName(), current + "/default.wqz");
  EXPECT_EQ(controls_.notation(), NotationKind::None);
  EXPECT_FALSE(controls_.contentsTicked());
  EXPECT_FALSE(std::filesystem::exists(paths_.IniFileName));
}

// Reading never fails: a preferences file that is no regular file counts as a missing one, and
// a FIFO is never waited on.
TEST_F(PreferencesTest, APreferencesFileThatIsNoRegularFileReadsAsMissing) {
  testing::MakeFifo(folder_.file("fifo.ini"));
  std::filesystem::create_directory(folder_.file("folder.ini"));
  const std::string current = std::filesystem::canonical(folder_.path());
  const ScopedCurrentFolder inFolder(folder_.path());
  for (const char* program : {"fifo", "folder"}) {
    SCOPED_TRACE(program);
    FakePreferenceControls controls;
    ReadPreferences(folder_.file(program), syntax_, paths_, controls);
    EXPECT_EQ(paths_.ModelFileDir, current);
    EXPECT_TRUE(controls.reportTicked());
    EXPECT_EQ(controls.wqzFileName(), current + "/default.wqz");
  }
}

TEST_F(PreferencesTest, AtTheRootTheDefaultSettingsFileIsRootSlashDefault) {
  ASSERT_FALSE(std::filesystem::exists("/conv.ini"));
  const ScopedCurrentFolder atRoot("/");
  ReadPreferences("/conv", syntax_, paths_, controls_);
  EXPECT_EQ(paths_.IniFileName, "/conv.ini");
  EXPECT_EQ(paths_.ModelFileDir, "/");
  EXPECT_EQ(paths_.WqzFileDir, "/");
  EXPECT_EQ(controls_.wqzFileName(), "//default.wqz");
}

TEST_F(PreferencesTest, WhenTheCurrentFolderIsGoneTheDefaultsComeFromTheProgramsFolder) {
  const std::string gone = folder_.file("gone");
  std::filesystem::create_directory(gone);
  const ScopedCurrentFolder inGone(gone);
  std::filesystem::remove(gone);
  ReadPreferences(folder_.file("conv"), syntax_, paths_, controls_);
  EXPECT_EQ(paths_.ModelFileDir, folder_.path());
  EXPECT_EQ(paths_.WqzFileDir, folder_.path());
  EXPECT_EQ(controls_.wqzFileName(), folder_.file("default.wqz"));
}

// A flag that is no integer reads as its default, ticked.
TEST_F(PreferencesTest, OnlyAnIntegerZeroUnticksABox) {
  const struct {
    std::optional<std::string> value;
    bool ticked;
  } cases[] = {
      {"0", false}, {"1", true},     {"2", true},          {"-1", true},
      {"", true},   {"false", true}, {std::nullopt, true}, {" 0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("(absent)"));
    controls_.setReportTicked(!c.ticked);
    controls_.setBrowserTicked(!c.ticked);
    read(c.value ? "[Option]\r\nFinishAndReport=" + *c.value + "\r\nFinishAndBrowser=" + *c.value +
                       "\r\n"
                 : "[Option]\r\n");
    EXPECT_EQ(controls_.reportTicked(), c.ticked);
    EXPECT_EQ(controls_.browserTicked(), c.ticked);
  }
}

// "Notation" holds the notation's number; without it, the older "AozoraRuby" flag on reads as
// 青空文庫.  Anything that names no notation reads as none.
TEST_F(PreferencesTest, NotationReadsItsNumberElseTheOlderRubyFlag) {
  const struct {
    const char* option;
    NotationKind notation;
  } cases[] = {
      {"", NotationKind::None},
      {"Notation=1", NotationKind::Aozora},
      {"Notation=0", NotationKind::None},
      {"Notation=$1", NotationKind::Aozora},
      {"AozoraRuby=1", NotationKind::Aozora},
      {"AozoraRuby=2", NotationKind::Aozora},
      {"AozoraRuby=0", NotationKind::None},
      {"AozoraRuby=yes", NotationKind::None},
      {"AozoraRuby=1\r\nNotation=0", NotationKind::None},
      {"AozoraRuby=1\r\nNotation=", NotationKind::None},
      {"Notation=-1", NotationKind::None},
      {"Notation=2", NotationKind::Narou},
      {"Notation=3", NotationKind::Kakuyomu},
      {"Notation=4", NotationKind::None},
      {"Notation=x", NotationKind::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    controls_.setNotation(NotationKind::Aozora);
    read("[Option]\r\n" + std::string(c.option) + "\r\n");
    EXPECT_EQ(controls_.notation(), c.notation);
  }
}

TEST_F(PreferencesTest, PresentTextsAreTakenExactlyEvenWhenEmpty) {
  read("[Status]\r\nModelFileDir=\r\nWqzFileDir= /w \r\n[Option]\r\nWqzFileName=\r\n");
  EXPECT_EQ(paths_.ModelFileDir, "");
  EXPECT_EQ(paths_.WqzFileDir, " /w ");
  EXPECT_EQ(controls_.wqzFileName(), "");
}

TEST_F(PreferencesTest, WritesAllFiveKeysInOrderThenNotationAndContentsAndReadsThemBack) {
  paths_ = {folder_.file("conv.ini"), "/m", "/w"};
  controls_.setReportTicked(true);
  controls_.setBrowserTicked(false);
  controls_.setWqzFileName("/w/n.wqz");
  controls_.setNotation(NotationKind::Aozora);
  controls_.setSourceEncoding("Shift_JIS");
  controls_.setContentsTicked(true);
  struct Case {
    std::optional<std::string> before;
    std::string after;
  };
  const std::vector<Case> cases = {
      {std::nullopt,
       "[Status]\r\nModelFileDir=/m\r\nWqzFileDir=/w\r\n"
       "[Option]\r\nFinishAndReport=1\r\nFinishAndBrowser=0\r\nWqzFileName=/w/n.wqz\r\n"
       "Notation=1\r\nSourceEncoding=Shift_JIS\r\nMakeContents=1\r\n"},
      {"[Option]\r\nNotation=0\r\nWqzFileName=old\r\nMakeContents=0\r\n",
       "[Option]\r\nNotation=1\r\nWqzFileName=/w/n.wqz\r\nMakeContents=1\r\nFinishAndReport=1\r\n"
       "FinishAndBrowser=0\r\nSourceEncoding=Shift_JIS\r\n[Status]\r\nModelFileDir=/m\r\n"
       "WqzFileDir=/w\r\n"},
      // The older ruby flag is read, never written again.
      {"[Option]\r\nAozoraRuby=1\r\n",
       "[Option]\r\nAozoraRuby=1\r\nFinishAndReport=1\r\nFinishAndBrowser=0\r\n"
       "WqzFileName=/w/n.wqz\r\nNotation=1\r\nSourceEncoding=Shift_JIS\r\nMakeContents=1\r\n"
       "[Status]\r\nModelFileDir=/m\r\nWqzFileDir=/w\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.value_or("(no file)"));
    std::filesystem::remove(paths_.IniFileName);
    if (c.before) testing::WriteBytes(paths_.IniFileName, *c.before);
    WritePreferences(paths_, controls_, utf8_);
    EXPECT_EQ(testing::ReadBytes(paths_.IniFileName), c.after);

    RememberedPaths readPaths;
    FakePreferenceControls readControls;
    ReadPreferences(folder_.file("conv"), syntax_, readPaths, readControls);
    EXPECT_EQ(readPaths.ModelFileDir, "/m");
    EXPECT_EQ(readPaths.WqzFileDir, "/w");
    EXPECT_TRUE(readControls.reportTicked());
    EXPECT_FALSE(readControls.browserTicked());
    EXPECT_EQ(readControls.wqzFileName(), "/w/n.wqz");
    EXPECT_EQ(readControls.notation(), NotationKind::Aozora);
    EXPECT_TRUE(readControls.contentsTicked());
    EXPECT_EQ(readControls.sourceEncoding(), "Shift_JIS");
  }
}

TEST_F(PreferencesTest, SourceEncodingReadsAsOneOfTheChoicesOrEmpty) {
  const struct {
    const char* stored;
    std::string read;
  } cases[] = {
      {"", ""}, {"locale", "locale"}, {"GB18030", "GB18030"}, {"KOI8-R", ""}, {"utf-8", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testing::WriteBytes(folder_.file("conv.ini"),
                        std::string("[Option]\r\nSourceEncoding=") + c.stored + "\r\n");
    controls_.setSourceEncoding("(unset)");
    ReadPreferences(folder_.file("conv"), syntax_, paths_, controls_);
    EXPECT_EQ(controls_.sourceEncoding(), c.read);
  }
}

TEST_F(PreferencesTest, APreferencesPathThatNamesAFolderCannotBeWritten) {
  paths_.IniFileName = folder_.path();
  EXPECT_EQ(ErrorMessage([&] { WritePreferences(paths_, controls_, utf8_); }),
            folder_.path() + " に書き込めません");
}

}  // namespace
}  // namespace folimor
