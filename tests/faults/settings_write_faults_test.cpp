#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/code_page.h"
#include "platform/collation.h"
#include "settings/ini_file.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"
#include "tests/faults/as_user.h"
#include "tests/faults/chapters.h"
#include "tests/faults/small_disk.h"
#include "tests/support/error_message.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"
#include "tests/support/file_conditions.h"
#include "tests/support/temp_folder.h"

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
void SaveManyRules(const std::string& path) {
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
void WriteLongPreferences(const std::string& path) {
  const RememberedPaths paths{path, "/" + std::string(5000, 'm'), "/" + std::string(5000, 'w')};
  FakePreferenceControls controls;
  controls.setWqzFileName("/elsewhere/novel.wqz");
  WritePreferences(paths, controls, kUtf8);
}

// Writes a value of 12 KB into an INI file: three blocks.
void WriteLongIniValue(const std::string& path) {
  WriteIniValues(path, {{"P", "K", std::string(12 * 1024, 'v')}}, kUtf8);
}

// A write of the settings file, the preferences or any INI file that fails, before it starts or
// when only part of the new file fits, must leave the old file whole and say so with its message:
// half a file would lose what the old one held, and a half settings file no later start can load.
TEST(SettingsWriteFaults, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
  const struct {
    const char* name;
    const char* file;
    std::string oldText;
    std::function<void(const std::string&)> write;
  } writers[] = {
      {"settings file", "settings/novel.wqz", kOldSettings, SaveManyRules},
      {"preferences", "program/folimor.ini", kOldPreferences, WriteLongPreferences},
      {"INI values", "ini/test.ini", "[P]\r\nK=old\r\n; " + std::string(100, 'c') + "\r\n",
       WriteLongIniValue},
  };
  // A file size limit binds where no disk of its own can be mounted, and binds root as well.
  const struct {
    const char* name;
    bool onASmallDisk;
    std::size_t bytes;  // the file size limit, or the room left on the disk
  } faults[] = {
      {"file size limit of 1000 bytes", false, 1000},
      {"disk full", true, 0},
      {"disk with room for two blocks", true, 8 * 1024},
  };
  std::string notRun;
  for (const auto& writer : writers) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(writer.name) + ", " + fault.name);
      const SmallDisk disk(256 * 1024);
      if (fault.onASmallDisk && !disk.mounted()) {
        notRun = disk.whyNotMounted();
        continue;
      }
      const std::string path = disk.folder().write(writer.file, writer.oldText);
      std::optional<std::string> message;
      if (fault.onASmallDisk) {
        disk.fillLeaving(fault.bytes);
        message = ErrorMessage([&] { writer.write(path); });
      } else {
        const FileSizeLimit limit(fault.bytes);
        message = ErrorMessage([&] { writer.write(path); });
      }

      EXPECT_EQ(message, path + " に書き込めません");
      const std::string kept = disk.folder().read(writer.file);
      EXPECT_TRUE(kept == writer.oldText) << "the file holds " << kept.size() << " other bytes";
      const std::string folder = path.substr(0, path.rfind('/'));
      EXPECT_EQ(FolderEntries(folder), std::set<std::string>{path.substr(folder.size() + 1)});
    }
  }
  if (!notRun.empty()) GTEST_SKIP() << "the rows on a small disk did not run: " << notRun;
}

// A settings file or preferences that the user may write but not read: the save cannot keep
// what it does not write, so it either keeps the other keys or refuses, and never leaves a file
// holding its own keys alone.  Root reads every file, so the saves run as nobody.
TEST(SettingsWriteFaults, AFileTheUserCannotReadKeepsItsOtherKeys) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
  const ChildUser user{nobody->pw_uid, nobody->pw_gid};
  const std::string otherKeys = "[Other]\r\nKept=1\r\n";
  const struct {
    const char* name;
    std::string oldText;
    std::function<void(const std::string&)> write;
  } writers[] = {
      {"settings file", kOldSettings + otherKeys, SaveManyRules},
      {"preferences", kOldPreferences + otherKeys, WriteLongPreferences},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    const TempFolder folder;
    const std::string path = folder.write("saved.ini", writer.oldText);
    for (const std::string& owned : {folder.path(), path}) {
      ASSERT_EQ(chown(owned.c_str(), user.uid, user.gid), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);

    const bool saved = AsUser(user, [&] { return !ErrorMessage([&] { writer.write(path); }); });

    const std::string kept = folder.read("saved.ini");
    EXPECT_NE(kept.find(otherKeys), std::string::npos)
        << (saved ? "saved" : "refused") << ", the file holds: " << kept;
  }
}

}  // namespace
}  // namespace folimor::testing
