#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/code_page.h"
#include "platform/collation.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"
#include "tests/faults/chapters.h"
#include "tests/faults/small_disk.h"
#include "tests/support/error_message.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"

namespace folimor::testing {
namespace {

const CodePage kUtf8("UTF-8");

constexpr const char* kOldSettings =
    "[Pattern]\r\nModelFile=/books/template.html\r\nBody=%BODY%\r\nPrevHTML=%PREV%\r\n"
    "NextHTML=%NEXT%\r\nPageNumber=%PAGE%\r\n[PatternList]\r\nName=%A%,%B%,%C%,%D%,%E%,%F%\r\n"
    "Value=0,1,,1,1,a,1,1,b,1,1,c,1,1,d,1,1,e\r\n";

constexpr const char* kOldPreferences =
    "[Status]\r\nModelFileDir=/books\r\nWqzFileDir=/books\r\n[Option]\r\nFinishAndReport=1\r\n"
    "FinishAndBrowser=1\r\nWqzFileName=/books/default.wqz\r\n";

// Saves 300 rules with fixed texts: a file of some 12 KB, three blocks.
void saveManyRules(const std::string& path) {
  const Collator collator(kUtf8, "en_US.UTF-8");
  FakeSettingsEditors editors(collator);
  editors.setFieldTexts({"/books/other.html", "%B%", "%P%", "%N%", "%G%"});
  for (int rule = 0; rule < 300; ++rule) {
    char label[16];
    std::snprintf(label, sizeof label, "%%RULE%03d%%", rule);
    editors.patternList().AddPattern(label, 1, 1, "the fixed text of a rule");
  }
  SaveSettingsFile(path, editors, kUtf8);
}

// Writes preferences whose two folders are long: a file of some 10 KB, three blocks.
void writeLongPreferences(const std::string& path) {
  const RememberedPaths paths{path, "/" + std::string(5000, 'm'), "/" + std::string(5000, 'w')};
  FakePreferenceControls controls;
  controls.setWqzFileName("/elsewhere/novel.wqz");
  WritePreferences(paths, controls, kUtf8);
}

// A save that finds the disk full, before it starts or when only part of the new file fits,
// must leave the old file whole and say so with its message; half a save would leave a file
// that no later start can load.
TEST(SettingsDiskFull, TheOldFileStaysWholeAndTheSaveReportsIt) {
  struct Case {
    const char* name;
    std::string file;
    const char* oldText;
    std::function<void(const std::string&)> save;
    std::size_t freeBytes;
  };
  const Case cases[] = {
      {"settings file, disk full", "settings/novel.wqz", kOldSettings, saveManyRules, 0},
      {"settings file, room for two blocks", "settings/novel.wqz", kOldSettings, saveManyRules,
       8 * 1024},
      {"preferences, disk full", "program/folimor.ini", kOldPreferences, writeLongPreferences, 0},
      {"preferences, room for two blocks", "program/folimor.ini", kOldPreferences,
       writeLongPreferences, 8 * 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk(256 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    const std::string path = disk.folder().write(c.file, c.oldText);
    disk.fillLeaving(c.freeBytes);

    EXPECT_EQ(errorMessage([&] { c.save(path); }), path + " に書き込めません");
    const std::string kept = disk.folder().read(c.file);
    EXPECT_TRUE(kept == c.oldText) << "the file holds " << kept.size() << " other bytes";
    const std::string folder = path.substr(0, path.rfind('/'));
    EXPECT_EQ(folderEntries(folder), std::set<std::string>{path.substr(folder.size() + 1)});
  }
}

}  // namespace
}  // namespace folimor::testing
