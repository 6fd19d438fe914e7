#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/code_page.h"
#include "platform/collation.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"
#include "tests/faults/as_user.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/support/error_message.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

const CodePage kUtf8("UTF-8");

// In a sticky folder open to everyone (/tmp, a class's shared folder), another user plants a
// source and, where its page, a settings file or the preferences will be written, links to the
// victim's private file.  The kernel would not follow such a link (protected_symlinks); neither
// does the program, whether or not the kernel's rule is on: the write is refused with its
// message, and the private file stays as it was.
TEST(SharedFolder, ALinkThatAnotherUserPlantedIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
  const ChildUser attacker{nobody->pw_uid, nobody->pw_gid};
  // A tmpfs is mounted open to everyone and sticky, as /tmp is.
  const SmallDisk shared(1024 * 1024);
  if (!shared.mounted()) GTEST_SKIP() << shared.whyNotMounted();
  const TempFolder victim;
  const std::string secret = victim.write("private/secret.conf", "password=hunter2\n");
  chmod(secret.c_str(), 0600);
  chmod(victim.file("private").c_str(), 0700);
  const std::string folder = shared.folder().path();
  ASSERT_TRUE(AsUser(attacker, [&] {
    WriteBytes(folder + "/chapter01.txt", "attacker's line\r\n");
    return symlink(secret.c_str(), (folder + "/chapter01.html").c_str()) == 0 &&
           symlink(secret.c_str(), (folder + "/novel.wqz").c_str()) == 0 &&
           symlink(secret.c_str(), (folder + "/folimor.ini").c_str()) == 0;
  }));

  const ProgramFolder program;
  const ChildResult page = program.run({folder + "/chapter01.txt"});
  EXPECT_EQ(page.exitCode, 1);
  EXPECT_EQ(page.err, "Folimor ver1.1\nファイル " + folder + "/chapter01.html を作成できません.\n" +
                          "変換中のﾌｧｲﾙ: " + folder + "/chapter01.txt\n");

  const Collator collator(kUtf8, "C");
  FakeSettingsEditors editors(collator);
  editors.setFieldTexts({folder + "/template.html", "%BODY%", "%PREV%", "%NEXT%", "%PAGE%"});
  EXPECT_EQ(ErrorMessage([&] { SaveSettingsFile(folder + "/novel.wqz", editors, kUtf8); }),
            folder + "/novel.wqz に書き込めません");
  FakePreferenceControls controls;
  const RememberedPaths paths{folder + "/folimor.ini", folder, folder};
  EXPECT_EQ(ErrorMessage([&] { WritePreferences(paths, controls, kUtf8); }),
            folder + "/folimor.ini に書き込めません");

  EXPECT_EQ(victim.read("private/secret.conf"), "password=hunter2\n");
  EXPECT_EQ(FolderEntries(folder),
            (std::set<std::string>{"chapter01.txt", "chapter01.html", "novel.wqz", "folimor.ini"}));
}

// In a folder that is not open to everyone, the user's links lead where they always did: a book
// can keep its pages elsewhere through links.
TEST(SharedFolder, ALinkInAnOrdinaryFolderIsFollowed) {
  const TempFolder book;
  const TempFolder elsewhere;
  book.write("chapter01.txt", "A line\r\n");
  const std::string page = elsewhere.write("chapter01.html", "old");
  ASSERT_EQ(symlink(page.c_str(), book.file("chapter01.html").c_str()), 0);

  const ProgramFolder program;
  const ChildResult result = program.run({book.file("chapter01.txt")});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(IsWrittenPage(elsewhere.read("chapter01.html"), 1));
  EXPECT_TRUE(std::filesystem::is_symlink(book.file("chapter01.html")));
}

}  // namespace
}  // namespace folimor::testing
