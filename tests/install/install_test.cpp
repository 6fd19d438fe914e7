#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgram;

const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Everything under `folder`, folders included, as paths relative to it.
std::set<std::string> Tree(const std::string& folder) {
  std::set<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    paths.insert(entry.path().lexically_relative(folder).string());
  }
  return paths;
}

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

// A home folder that already holds some of the user's own things under ~/.local: a command, a
// menu entry of another program.  The installation goes into ~/.local, as for a user.
class InstallTest : public ::testing::Test {
 protected:
  InstallTest() {
    home_.write(".local/bin/other-tool", "#!/bin/sh\n");
    home_.write(".local/share/applications/other.desktop", "[Desktop Entry]\n");
  }

  ProgramResult runFromHome(const std::string& program,
                            const std::vector<std::string>& arguments) const {
    return RunProgram(program, arguments, home_.path(), "", "", {{"HOME", home_.path()}});
  }
  void install() const {
    const ProgramResult result =
        runFromHome("cmake", {"--install", FOLIMOR_BUILD_DIR, "--prefix", prefix_});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  }
  void uninstall() const {
    const ProgramResult result = runFromHome(FOLIMOR_SOURCE_DIR "/scripts/uninstall.sh", {});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  }
  std::string installed(const std::string& name) const { return prefix_ + "/" + name; }

  testing::TempFolder home_;
  const std::string prefix_ = home_.file(".local");
};

TEST_F(InstallTest, PutsEveryFileWhereSaidAndUninstallRemovesExactlyThose) {
  const std::set<std::string> before = Tree(home_.path());

  install();

  std::set<std::string> expected = before;
  for (const char* path : {".local/lib", ".local/lib/folimor", ".local/lib/folimor/folimor",
                           ".local/lib/folimor/default.wqz", ".local/lib/folimor/template.html",
                           ".local/lib/folimor/installed-files", ".local/bin/folimor",
                           ".local/share/applications/folimor.desktop", ".local/share/icons",
                           ".local/share/icons/hicolor"}) {
    expected.insert(path);
  }
  for (int size : kIconSizes) {
    const std::string folder =
        ".local/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    expected.insert({folder, folder + "/apps", folder + "/apps/folimor.png"});
    EXPECT_EQ(PngSize(home_.file(folder + "/apps/folimor.png")), std::make_pair(size, size));
  }
  EXPECT_EQ(Tree(home_.path()), expected);

  EXPECT_EQ(fs::read_symlink(installed("bin/folimor")), "../lib/folimor/folimor");
  EXPECT_NE(fs::status(installed("lib/folimor/folimor")).permissions() & fs::perms::owner_exec,
            fs::perms::none);
  for (const char* starter : {"default.wqz", "template.html"}) {
    EXPECT_EQ(testing::ReadBytes(installed("lib/folimor/") + starter),
              testing::ReadBytes(std::string(FOLIMOR_SOURCE_DIR "/examples/") + starter));
  }

  uninstall();

  EXPECT_EQ(Tree(home_.path()), before);
}

// Started through the link, the program still finds its own folder: the preferences beside it,
// relative names taken from it, and the starter settings file and template found there.
TEST_F(InstallTest, TheLinkRunsTheProgramInItsOwnFolder) {
  install();
  const std::string command = installed("bin/folimor");

  const ProgramResult help = runFromHome(command, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find(": " + installed("lib/folimor/folimor.ini") + "\n"), std::string::npos)
      << help.out;

  fs::create_directories(installed("lib/folimor/book"));
  testing::WriteBytes(installed("lib/folimor/book/page01.txt"), "The first page\r\nIts text\r\n");
  const ProgramResult batch = runFromHome(command, {"book/page01.txt"});
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(batch.out, "情報\n以下 1 個のﾌｧｲﾙを作成しました。\nbook/page01.html\n");
  const std::string page = testing::ReadBytes(installed("lib/folimor/book/page01.html"));
  EXPECT_NE(page.find("<title>The first page - Folimor sample book</title>"), std::string::npos)
      << page;
}

// A user's own files beside the program survive a second installation and the uninstallation:
// the preferences, a settings file of their own and the starter settings file once they have
// saved over it.  The untouched starter template is still the installation's to renew and remove.
TEST_F(InstallTest, TheUsersOwnFilesSurviveReinstallingAndUninstalling) {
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

TEST_F(InstallTest, TheDesktopEntryIsValid) {
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  if (validator.isEmpty()) GTEST_SKIP() << "no desktop-file-validate (package desktop-file-utils)";
  install();
  const ProgramResult result =
      runFromHome(validator.toStdString(), {installed("share/applications/folimor.desktop")});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out + result.err, "");
}

}  // namespace
}  // namespace folimor
