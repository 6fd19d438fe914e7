#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/install/folder_tree.h"
#include "tests/install/icon_sizes.h"
#include "tests/install/installed_tool.h"
#include "tests/install/throw_away_home.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

namespace fs = std::filesystem;
using testing::Installed;
using testing::kIconSizes;
using testing::ProgramResult;
using testing::Tree;

// Width and height of a PNG file, from its header chunk.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = testing::ReadBytes(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto number = [&bytes](size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(value);
  };
  return {number(16), number(20)};
}

// Whether `path` appears within `seconds`: a program that the desktop starts is not waited for.
bool AppearsSoon(const std::string& path, int seconds = 30) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// A home folder that already holds some of the user's own things under ~/.local: a command, a
// menu entry of another program.  The installation goes into ~/.local, as for a user.
class InstallTest : public ::testing::Test {
 protected:
  InstallTest() {
    home_.folder().write(".local/bin/other-tool", "#!/bin/sh\n");
    home_.folder().write(".local/share/applications/other.desktop",
                         "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true\n");
  }

  void install(const std::vector<std::string>& arguments = {}) const {
    const ProgramResult result = home_.run(FOLIMOR_SOURCE_DIR "/scripts/install.sh", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  }
  void uninstall(const std::vector<std::string>& arguments = {}) const {
    const ProgramResult result = home_.run(FOLIMOR_SOURCE_DIR "/scripts/uninstall.sh", arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  }
  std::string installed(const std::string& name) const { return home_.file(".local/" + name); }

  // The sample book in `folder` under the home.
  void copySampleBook(const std::string& folder) const {
    fs::create_directories(home_.file(folder));
    for (const auto& entry : fs::directory_iterator(FOLIMOR_SOURCE_DIR "/examples/book")) {
      fs::copy_file(entry.path(), home_.file(folder + "/" + entry.path().filename().string()));
    }
  }

  // An editor that opens text files, as a package installs it for everyone: its entry and the
  // cache of the system's applications folder.
  void installEditorForEveryone() const {
    const std::string folder = home_.systemApplications();
    testing::WriteBytes(folder + "/mousepad.desktop",
                        "[Desktop Entry]\nType=Application\nName=Mousepad\nExec=/bin/true %F\n"
                        "MimeType=text/plain;\n");
    ASSERT_EQ(home_.run("update-desktop-database", {folder}).exitCode, 0);
  }

  testing::ThrowAwayHome home_;
};

TEST_F(InstallTest, PutsEveryFileWhereSaidAndUninstallRemovesExactlyThose) {
  const std::set<std::string> before = Tree(home_.path());

  install();

  std::set<std::string> expected = before;
  for (const char* path :
       {".local/lib", ".local/lib/folimor", ".local/lib/folimor/folimor",
        ".local/lib/folimor/default.wqz", ".local/lib/folimor/template.html",
        ".local/lib/folimor/installed-files", ".local/bin/folimor",
        ".local/share/applications/folimor.desktop", ".local/share/applications/mimeinfo.cache",
        ".local/share/icons", ".local/share/icons/hicolor"}) {
    expected.insert(path);
  }
  for (int size : kIconSizes) {
    const std::string folder =
        ".local/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    expected.insert({folder, folder + "/apps", folder + "/apps/folimor.png"});
    EXPECT_EQ(PngSize(home_.file(folder + "/apps/folimor.png")), std::make_pair(size, size));
  }
  EXPECT_EQ(Tree(home_.path()), expected);

  for (const char* program : {"bin/folimor", "lib/folimor/folimor"}) {
    EXPECT_NE(fs::status(installed(program)).permissions() & fs::perms::owner_exec, fs::perms::none)
        << program;
  }
  for (const char* starter : {"default.wqz", "template.html"}) {
    EXPECT_EQ(testing::ReadBytes(installed("lib/folimor/") + starter),
              testing::ReadBytes(std::string(FOLIMOR_SOURCE_DIR "/examples/") + starter));
  }

  uninstall();

  EXPECT_EQ(Tree(home_.path()), before);
}

// Started itself, the program keeps to its own folder: the preferences beside it, relative names
// taken from it, and the starter settings file and template found there.
TEST_F(InstallTest, TheProgramStartedItselfRunsInItsOwnFolder) {
  install();
  const std::string program = installed("lib/folimor/folimor");

  const ProgramResult help = home_.run(installed("bin/folimor"), {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find(": " + installed("lib/folimor/folimor.ini") + "\n"), std::string::npos)
      << help.out;

  fs::create_directories(installed("lib/folimor/book"));
  testing::WriteBytes(installed("lib/folimor/book/page01.txt"), "The first page\r\nIts text\r\n");
  const ProgramResult batch = home_.run(program, {"book/page01.txt"});
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(batch.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\nbook/page01.html\n");
  const std::string page = testing::ReadBytes(installed("lib/folimor/book/page01.html"));
  EXPECT_NE(page.find("<title>The first page - Folimor sample book</title>"), std::string::npos)
      << page;
}

// The command takes relative paths from the folder it is started in, as commands on the PATH do;
// empty arguments and a lone option reach the program as they are.
TEST_F(InstallTest, TheCommandTakesPathsFromTheFolderItIsStartedIn) {
  install();
  copySampleBook("novel");
  const std::string book = home_.file("novel");
  const std::string command = installed("bin/folimor");
  const auto reportOf = [&book](const std::vector<std::string>& names) {
    std::string report =
        "情報\n以下 " + std::to_string(names.size()) + " 個のﾌｧｲﾙを作成しました。\n";
    for (const std::string& name : names) report += book + "/" + name + "\n";
    return report;
  };
  const struct {
    std::vector<std::string> arguments;
    std::string folder;
    std::string out;
  } cases[] = {
      {{"chapter02.txt", "", "./chapter01.txt"},
       book,
       reportOf({"chapter01.html", "chapter02.html"})},
      {{"."},
       book,
       reportOf({"chapter01.html", "chapter02.html", "chapter03.html", "chapter04.html"})},
      {{"novel/chapter03.txt"}, home_.path(), reportOf({"chapter03.html"})},
      {{"../novel/chapter04.txt"},
       home_.file(".local"),
       "情報\n以下 1 個のﾌｧｲﾙを作成しました。\n" + home_.file(".local/../novel/chapter04.html") +
           "\n"},
      {{"--version"}, book, "Folimor ver1.1\n"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.arguments.front());
    const ProgramResult result = home_.run(command, testCase.arguments, testCase.folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, testCase.out);
    EXPECT_EQ(result.err, "");
  }

  const ProgramResult help = home_.run(command, {"-h"}, book);
  EXPECT_NE(help.out.find("Usage:"), std::string::npos) << help.out;
  // Without a display, nothing named: the program's own line, not a folder's name made up.
  const ProgramResult nothing = home_.run(command, {"", ""}, book);
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(nothing.err.rfind("usage: folimor", 0), 0u) << nothing.err;
}

// The README's examples for once Folimor is installed, as written there: the terminal's (with
// ~/.local/bin on the PATH) and "Open with", which starts the desktop entry, whatever the PATH.
TEST_F(InstallTest, TheReadmesExamplesWorkAsWritten) {
  install();
  copySampleBook("novel");
  copySampleBook("book");
  const std::map<std::string, std::string> commandOnPath = {
      {"PATH", installed("bin") + ":/usr/bin:/bin"}};

  ProgramResult result =
      home_.shell("cd book && folimor chapter*.txt", home_.path(), commandOnPath);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::exists(home_.file("book/chapter04.html")));
  result = home_.shell("folimor ~/novel", "/", commandOnPath);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::exists(home_.file("novel/chapter04.html")));
  fs::remove(home_.file("book/chapter02.html"));
  result = home_.shell("folimor .", home_.file("book"), commandOnPath);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::exists(home_.file("book/chapter02.html")));

  if (!Installed("gio")) GTEST_SKIP() << "no gio (package libglib2.0-bin) to play the desktop";
  const ProgramResult types = home_.run("gio", {"mime", "text/plain"});
  EXPECT_NE(types.out.find("\tfolimor.desktop\n"), std::string::npos) << types.out;
  fs::remove(home_.file("book/chapter03.html"));
  result = home_.run("gio", {"launch", installed("share/applications/folimor.desktop"),
                             home_.file("book/chapter03.txt")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(AppearsSoon(home_.file("book/chapter03.html")));
}

// Whichever program opened text files before the installation still does after it and after the
// uninstallation, as GLib (the file managers) and xdg-mime tell it, while Folimor is offered.
TEST_F(InstallTest, TextFilesKeepTheProgramThatOpenedThem) {
  const bool gio = Installed("gio");
  if (!gio && !Installed("xdg-mime")) {
    GTEST_SKIP() << "neither gio (libglib2.0-bin) nor xdg-mime (xdg-utils) to ask";
  }
  const auto defaults = [this, gio] {
    std::string answers;
    if (gio) {
      const std::string out = home_.run("gio", {"mime", "text/plain"}).out;
      answers += "gio: " + out.substr(0, out.find('\n')) + "\n";
    }
    if (Installed("xdg-mime")) {
      answers += "xdg-mime: " + home_.run("xdg-mime", {"query", "default", "text/plain"}).out;
    }
    return answers;
  };
  const auto writeUsersEditor = [this] {
    home_.folder().write(".local/share/applications/my-editor.desktop",
                         "[Desktop Entry]\nType=Application\nName=My editor\nExec=/bin/true %F\n"
                         "MimeType=text/plain;\n");
  };
  const auto writeUsersCache = [this] {
    const ProgramResult result =
        home_.run("update-desktop-database", {home_.file(".local/share/applications")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
  };
  installEditorForEveryone();
  const struct {
    const char* home;
    std::function<void()> prepare;
    const char* editor;
  } cases[] = {
      {"no cache of the user's", [] {}, "mousepad.desktop"},
      {"a cache of the user's", writeUsersCache, "mousepad.desktop"},
      {"an editor of the user's, not in a cache", writeUsersEditor, "mousepad.desktop"},
      {"an editor of the user's in the user's cache",
       [&] {
         writeUsersEditor();
         writeUsersCache();
       },
       "my-editor.desktop"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.home);
    testCase.prepare();
    const std::set<std::string> tree = Tree(home_.path());
    const std::string before = defaults();
    EXPECT_NE(before.find(testCase.editor), std::string::npos) << before;

    install();
    EXPECT_EQ(defaults(), before);
    if (gio) {
      const std::string out = home_.run("gio", {"mime", "text/plain"}).out;
      EXPECT_NE(out.find("\tfolimor.desktop\n"), std::string::npos) << out;
    }

    uninstall();
    EXPECT_EQ(defaults(), before);
    EXPECT_EQ(Tree(home_.path()), tree);
    fs::remove(home_.file(".local/share/applications/my-editor.desktop"));
    fs::remove(home_.file(".local/share/applications/mimeinfo.cache"));
  }
}

// A default the user set stays as the user set it, and the installation adds nothing beside it.
TEST_F(InstallTest, ADefaultTheUserSetIsLeftAsItIs) {
  installEditorForEveryone();
  const std::string list =
      "[Added Associations]\nimage/png=other.desktop;\n\n"
      "[Default Applications]\ntext/plain=other.desktop\n";
  home_.folder().write(".config/mimeapps.list", list);

  install();
  EXPECT_EQ(home_.folder().read(".config/mimeapps.list"), list);
  uninstall();
  EXPECT_EQ(home_.folder().read(".config/mimeapps.list"), list);
}

// The line the installation wrote is the user's once changed: the uninstallation leaves it.
TEST_F(InstallTest, AKeptDefaultTheUserChangedSinceStays) {
  installEditorForEveryone();
  install();
  const std::string kept = home_.folder().read(".config/mimeapps.list");
  EXPECT_EQ(kept, "[Default Applications]\ntext/plain=mousepad.desktop\n");
  const std::string changed = "[Default Applications]\ntext/plain=other.desktop\n";
  home_.folder().write(".config/mimeapps.list", changed);

  uninstall();
  EXPECT_EQ(home_.folder().read(".config/mimeapps.list"), changed);
}

// A user's own files beside the program survive a second installation and the uninstallation:
// the preferences, a settings file of their own and the starter settings file once they have
// saved over it.  The untouched starter template is still the installation's to renew and remove.
TEST_F(InstallTest, TheUsersOwnFilesSurviveReinstallingAndUninstalling) {
  installEditorForEveryone();
  const std::set<std::string> before = Tree(home_.path());
  install();
  const std::map<std::string, std::string> usersFiles = {
      {"lib/folimor/default.wqz", "[Pattern]\r\nModelFile=mine.html\r\n"},
      {"lib/folimor/folimor.ini", "[Option]\r\nFinishAndBrowser=0\r\n"},
      {"lib/folimor/novel.wqz", "[Pattern]\r\nBody=%TEXT%\r\n"}};
  for (const auto& [name, bytes] : usersFiles) testing::WriteBytes(installed(name), bytes);

  install();
  uninstall();

  std::set<std::string> expected = before;
  expected.insert({".local/lib", ".local/lib/folimor"});
  for (const auto& [name, bytes] : usersFiles) {
    expected.insert(".local/" + name);
    EXPECT_EQ(testing::ReadBytes(installed(name)), bytes) << name;
  }
  EXPECT_EQ(Tree(home_.path()), expected);
}

// The entry names the program by its whole path, quoted where the path needs it, so that the
// desktop starts it from any prefix.
TEST_F(InstallTest, TheDesktopEntryIsValidAndStartsTheProgramFromAnyPrefix) {
  if (!Installed("desktop-file-validate")) {
    GTEST_SKIP() << "no desktop-file-validate (package desktop-file-utils)";
  }
  for (const std::string& prefix : {installed(""), home_.file("my apps/$HOME 'q' (`x`)")}) {
    SCOPED_TRACE(prefix);
    install({prefix});
    const std::string entry = prefix + "/share/applications/folimor.desktop";
    const ProgramResult result = home_.run("desktop-file-validate", {entry});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out + result.err, "");

    if (!Installed("gio")) continue;
    home_.folder().write("book/page01.txt", "Page\r\n");
    fs::remove(home_.file("book/page01.html"));
    EXPECT_EQ(home_.run("gio", {"launch", entry, home_.file("book/page01.txt")}).exitCode, 0);
    EXPECT_TRUE(AppearsSoon(home_.file("book/page01.html")));
  }
}

// Without a Japanese font every caption of the window is boxes: the installation says which
// package brings one.
TEST_F(InstallTest, TheInstallationNamesTheFontPackageWhenNoJapaneseFontIsThere) {
  if (!Installed("fc-list")) GTEST_SKIP() << "no fc-list (package fontconfig) to ask for fonts";
  const testing::TempFolder fonts;
  fonts.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.file("none") +
                                "</dir><cachedir>" + fonts.file("cache") +
                                "</cachedir></fontconfig>\n");
  const ProgramResult withoutFonts = home_.run(FOLIMOR_SOURCE_DIR "/scripts/install.sh", {}, {},
                                               {{"FONTCONFIG_FILE", fonts.file("fonts.conf")}});
  EXPECT_EQ(withoutFonts.exitCode, 0) << withoutFonts.err;
  EXPECT_NE(withoutFonts.out.find("sudo apt install fonts-ipafont-gothic"), std::string::npos)
      << withoutFonts.out;

  if (home_.run("fc-list", {":lang=ja"}).out.empty()) {
    GTEST_SKIP() << "no Japanese font on this machine (package fonts-ipafont-gothic)";
  }
  const ProgramResult withFonts = home_.run(FOLIMOR_SOURCE_DIR "/scripts/install.sh", {});
  EXPECT_EQ(withFonts.out.find("fonts-ipafont-gothic"), std::string::npos) << withFonts.out;
}

}  // namespace
}  // namespace folimor
