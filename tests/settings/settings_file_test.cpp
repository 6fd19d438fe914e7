#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/error_message.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"
#include "tests/support/rules.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::ErrorMessage;
using testing::FakeSettingsEditors;
using testing::ReadBytes;
using testing::Rule;
using testing::WriteBytes;
using Texts = std::vector<std::string>;

const Texts kNovelFields = {"C:\\Novel\\template.html", "%BODY%", "%PREV%", "%NEXT%", "%PAGE%"};
const std::vector<Rule> kNovelRules = {
    {"%TITLE%", 0, 1, ""},
    {"%SITE%", 1, 3, "Library, vol. 2"},
    {"%NOTE%", 1, 1, "He said \"hi\""},
};
const std::string kNovelFile =
    "[Pattern]\r\n"
    "ModelFile=C:\\Novel\\template.html\r\n"
    "Body=%BODY%\r\n"
    "PrevHTML=%PREV%\r\n"
    "NextHTML=%NEXT%\r\n"
    "PageNumber=%PAGE%\r\n"
    "[PatternList]\r\n"
    "Name=%NOTE%,%SITE%,%TITLE%\r\n"
    "Value=1,1,\"He said \"\"hi\"\"\",1,3,\"Library, vol. 2\",0,1,\r\n";
const Texts kNovelRuleTexts = {"%NOTE%|1|1|He said \"hi\"", "%SITE%|1|3|Library, vol. 2",
                               "%TITLE%|0|1|"};

class SettingsFileTest : public ::testing::Test {
 protected:
  void fill(FakeSettingsEditors& editors, const Texts& fields, const std::vector<Rule>& rules) {
    editors.setFieldTexts(fields);
    testing::AddRules(editors.patternList(), rules);
  }
  void load(const std::string& fileText) {
    WriteBytes(path_, fileText);
    LoadSettingsFile(path_, editors_, utf8_);
  }

  CodePage utf8_{"UTF-8"};
  Collator collator_{utf8_, "en_US.UTF-8"};
  testing::TempFolder folder_;
  std::string path_ = folder_.file("novel.wqz");
  FakeSettingsEditors editors_{collator_};
};

TEST_F(SettingsFileTest, SavesTheNovelSettingsByteForByteAndLoadsThemBack) {
  fill(editors_, kNovelFields, kNovelRules);
  SaveSettingsFile(path_, editors_, utf8_);
  EXPECT_EQ(ReadBytes(path_), kNovelFile);

  FakeSettingsEditors loaded(collator_);
  LoadSettingsFile(path_, loaded, utf8_);
  EXPECT_EQ(loaded.fieldTexts(), kNovelFields);
  EXPECT_EQ(loaded.rules(), kNovelRuleTexts);
}

TEST_F(SettingsFileTest, SavedSettingsLoadBackExactly) {
  struct Case {
    Texts fields;
    std::vector<Rule> rules;
    std::string listSection;
  };
  const std::string longText(5000, 't');
  const std::string longLabel(3000, 'L');
  const std::vector<Case> cases = {
      {{"  /novel/a b.html ", "\"%B%\"", " ", "", "\t%P%"},
       {{"z z", 1, 2, " \"t\" "}, {"\"q\"", 1, 1, "   "}},
       "[PatternList]\r\nName=\"\"\"q\"\"\",\"z z\"\r\nValue=1,1,\"   \",1,2,\" \"\"t\"\" \"\r\n"},
      {{"", "", "", "", ""}, {}, "[PatternList]\r\nName=\r\nValue=\r\n"},
      {{"t.html", "%B%", "", "", ""},
       {{"", 0, 1, ""}},
       "[PatternList]\r\nName=\"\"\r\nValue=0,1,\r\n"},
      {{"t.html", "%B%", "", "", ""},
       {{"", 1, 1, "x"}, {"", 0, 2, "y"}},
       "[PatternList]\r\nName=,\"\"\r\nValue=1,1,x,0,2,y\r\n"},
      {{std::string(3000, 'm'), "%B%", "%P%", "%N%", "%G%"},
       {{longLabel, 1, 255, longText}, {"a", 0, 0, ""}},
       "[PatternList]\r\nName=a," + longLabel + "\r\nValue=0,0,,1,255," + longText + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listSection.substr(0, 60));
    std::filesystem::remove(path_);
    FakeSettingsEditors saved(collator_);
    fill(saved, c.fields, c.rules);
    SaveSettingsFile(path_, saved, utf8_);
    EXPECT_TRUE(ReadBytes(path_).ends_with(c.listSection));

    FakeSettingsEditors loaded(collator_);
    fill(loaded, kNovelFields, kNovelRules);
    LoadSettingsFile(path_, loaded, utf8_);
    EXPECT_EQ(loaded.fieldTexts(), c.fields);
    EXPECT_EQ(loaded.rules(), saved.rules());
  }
}

TEST_F(SettingsFileTest, LoadsRulesFromHandWrittenEntries) {
  struct Case {
    std::string name;
    std::string value;
    Texts rules;
  };
  const std::vector<Case> cases = {
      {"a", "0,1,", {"a|0|1|"}},
      {"a,b", "1,1,x,0,2,", {"a|1|1|x", "b|0|2|"}},
      {"a", "0,1", {"a|0|1|"}},
      {"a", "-1,300,t", {"a|255|44|t"}},
      {"a", "1,2,t,9,9,9,9", {"a|1|2|t"}},
      {"b,a", "0,1,x,0,2,y", {"a|0|2|y", "b|0|1|x"}},
      {"a", " $1 , 0x2 ,  \"t\" ", {"a|1|2|t"}},
      {"", "1,2,3", {}},
      {"\"\"", "0,1,", {"|0|1|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.value);
    load("[PatternList]\r\nName=" + c.name + "\r\nValue=" + c.value + "\r\n");
    EXPECT_EQ(editors_.rules(), c.rules);
  }
}

TEST_F(SettingsFileTest, ABadEntryEndsTheLoadKeepingWhatWasReadBeforeIt) {
  struct Case {
    std::string name;
    std::string value;
    std::string message;
    Texts rules;
  };
  const std::vector<Case> cases = {
      {"a,b,c", "0,1,x,abc,2,y,0,3,z", "'abc' は数値ではありません", {"a|0|1|x"}},
      {"a,b", "0,1,x,0,,y", "'' は数値ではありません", {"a|0|1|x"}},
      {"a,b,c", "0,1,x,1", "'' は数値ではありません", {"a|0|1|x"}},
      {"a,b", "0,1,x", "リストのインデックスが範囲を超えています (4)", {"a|0|1|x"}},
      {"a", "", "リストのインデックスが範囲を超えています (1)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.value);
    fill(editors_, {"old", "old", "old", "old", "old"}, {{"old", 0, 1, ""}});
    const std::string file =
        "[Pattern]\r\nModelFile=m\r\nBody=b\r\nPrevHTML=p\r\nNextHTML=n\r\nPageNumber=g\r\n"
        "[PatternList]\r\nName=" +
        c.name + "\r\nValue=" + c.value + "\r\n";
    EXPECT_EQ(ErrorMessage([&] { load(file); }), c.message);
    EXPECT_EQ(editors_.fieldTexts(), (Texts{"m", "b", "p", "n", "g"}));
    EXPECT_EQ(editors_.rules(), c.rules);
  }
}

TEST_F(SettingsFileTest, TheBadEntryIsShownInUtf8) {
  const CodePage cp932("CP932");
  WriteBytes(path_, "[PatternList]\r\nName=a\r\nValue=\x88\xEA,1,\r\n");  // 一
  EXPECT_EQ(ErrorMessage([&] { LoadSettingsFile(path_, editors_, cp932); }),
            "'一' は数値ではありません");
}

TEST_F(SettingsFileTest, AMissingFileLoadsAsEmptySettingsAndIsNotCreated) {
  fill(editors_, kNovelFields, kNovelRules);
  LoadSettingsFile(path_, editors_, utf8_);
  EXPECT_EQ(editors_.fieldTexts(), Texts(5));
  EXPECT_EQ(editors_.rules(), Texts());
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsFileTest, SavingChangesOnlyTheSevenValues) {
  WriteBytes(path_,
             "; settings of the novel\r\n"
             "[Other]\r\nModelFile=keep\r\n\r\n"
             "[pattern]\r\n  body = old\r\nExtra=x\r\n; note\r\n"
             "[Tail]\nA=b\n");
  fill(editors_, kNovelFields, kNovelRules);
  SaveSettingsFile(path_, editors_, utf8_);
  EXPECT_EQ(ReadBytes(path_),
            "; settings of the novel\r\n"
            "[Other]\r\nModelFile=keep\r\n\r\n"
            "[pattern]\r\nBody=%BODY%\r\nExtra=x\r\n"
            "ModelFile=C:\\Novel\\template.html\r\n"
            "PrevHTML=%PREV%\r\nNextHTML=%NEXT%\r\nPageNumber=%PAGE%\r\n; note\r\n"
            "[Tail]\nA=b\n"
            "[PatternList]\r\n"
            "Name=%NOTE%,%SITE%,%TITLE%\r\n"
            "Value=1,1,\"He said \"\"hi\"\"\",1,3,\"Library, vol. 2\",0,1,\r\n");
}

// A label ending in a lone lead byte (read from a hand-edited file) would take the comma after it
// as its second byte, and the next load would lose a rule.
TEST_F(SettingsFileTest, ASaveThatWouldLoseARuleIsRefusedBeforeAnythingIsWritten) {
  const std::pair<const char*, std::vector<Rule>> cases[] = {
      {"CP932", {{"a\x81", 0, 1, ""}, {"b", 0, 2, ""}}},
      {"GBK", {{"a\xFE", 1, 1, "x"}, {"b", 0, 2, ""}}},
      {"CP932", {{"a", 1, 1, "x\x81"}, {"b", 0, 2, ""}}},
  };
  for (const auto& [charset, rules] : cases) {
    SCOPED_TRACE(charset + (" " + rules.front().label));
    const CodePage codePage(charset);
    WriteBytes(path_, kNovelFile);
    FakeSettingsEditors editors(collator_);
    fill(editors, {"t.html", "%B%", "", "", ""}, rules);

    EXPECT_EQ(ErrorMessage([&] { SaveSettingsFile(path_, editors, codePage); }),
              path_ + " に書き込めません");
    EXPECT_EQ(ReadBytes(path_), kNovelFile);
  }
}

TEST_F(SettingsFileTest, ASettingsFileThatIsNoRegularFileCannotBeOpened) {
  const std::string fifo = testing::MakeFifo(folder_.file("fifo.wqz"));
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder_.path()}) {
    EXPECT_EQ(ErrorMessage([&] { LoadSettingsFile(path, editors_, utf8_); }),
              path + " は開けません");
  }
}

TEST_F(SettingsFileTest, SavingIntoAFolderFailsWithThePath) {
  fill(editors_, kNovelFields, kNovelRules);
  EXPECT_EQ(ErrorMessage([&] { SaveSettingsFile(folder_.path(), editors_, utf8_); }),
            folder_.path() + " に書き込めません");
}

TEST_F(SettingsFileTest, CurrentConversionSettingsShowTheEditorsAndTheNotation) {
  fill(editors_, kNovelFields, kNovelRules);
  testing::FakePreferenceControls options;
  for (const NotationKind notation : {NotationKind::None, NotationKind::Aozora}) {
    options.setNotation(notation);
    const TConversionSettings settings = CurrentConversionSettings(editors_, options);
    EXPECT_EQ((Texts{settings.ModelFile, settings.Body, settings.PrevHTML, settings.NextHTML,
                     settings.PageNumber}),
              kNovelFields);
    EXPECT_EQ(&settings.PatternList, &editors_.patternList());
    EXPECT_EQ(settings.Notation, notation);
  }
}

}  // namespace
}  // namespace folimor
