#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::RunProgram;

constexpr const char* kStarterSettings = "[Pattern]\r\nModelFile=template.html\r\nBody=%BODY%\r\n";
constexpr const char* kStarterTemplate = "<p>starter</p>%BODY%";

// The built program in a folder of its own with a starter settings file that names its template
// by a relative path, and a user's home folder holding a book.  The program is started from the
// home folder, headless, by the user who owns the home: root, or where the program's folder must
// be one that the user cannot write, as nobody.
class SharedProgramFolderTest : public ::testing::Test {
 protected:
  SharedProgramFolderTest() {
    fs::copy_file(FOLIMOR_EXECUTABLE, program_.file("folimor"));
    program_.write("default.wqz", kStarterSettings);
    program_.write("template.html", kStarterTemplate);
    home_.write("book/ch01.txt", "First page\r\n");
    chmod(program_.path().c_str(), 0755);
  }

  // Hands the home to nobody, who runs the program from now on.  False when there is no such
  // user.
  bool runAsNobody() {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return false;
    user_ = nobody;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home_.path())) {
      if (lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return false;
    }
    return chown(home_.path().c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
  }

  ProgramResult run(const std::vector<std::string>& arguments,
                    const std::map<std::string, std::string>& environment = {}) const {
    std::map<std::string, std::string> variables = {{"HOME", home_.path()},
                                                    {"XDG_STATE_HOME", home_.file(".local/state")}};
    for (const auto& [name, value] : environment) variables[name] = value;
    std::string program = program_.file("folimor");
    std::vector<std::string> command = arguments;
    if (user_ != nullptr) {
      command.insert(command.begin(),
                     {"--reuid=" + std::to_string(user_->pw_uid),
                      "--regid=" + std::to_string(user_->pw_gid), "--clear-groups", program});
      program = "/usr/bin/setpriv";
    }
    return RunProgram(program, command, home_.path(), "", {}, variables);
  }

  testing::TempFolder program_;
  testing::TempFolder home_;
  const passwd* user_ = nullptr;
};

// A folder that holds the marker file, or that the user cannot write, is shared: the user's own
// configuration folder takes its place for the preferences, the starter files (copied there once)
// and relative names.  With the marker that holds for root too, who could write the folder.
TEST_F(SharedProgramFolderTest, TheUsersConfigurationFolderStandsInForASharedOne) {
  const struct {
    const char* name;
    bool marker;
    std::map<std::string, std::string> environment;
    std::string folder;  // under the home
  } cases[] = {
      {"marker", true, {}, ".config/folimor"},
      {"marker, XDG_CONFIG_HOME",
       true,
       {{"XDG_CONFIG_HOME", home_.file("settings")}},
       "settings/folimor"},
      {"read-only folder", false, {}, ".config/folimor"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    if (testCase.marker) {
      program_.write("per-user-data", "");
    } else {
      fs::remove(program_.file("per-user-data"));
      chmod(program_.path().c_str(), 0555);
      if (geteuid() == 0 && user_ == nullptr && !runAsNobody()) {
        GTEST_SKIP() << "root writes every folder, and there is no user nobody to run as";
      }
    }
    const std::string folder = home_.file(testCase.folder);
    fs::remove(home_.file("book/ch01.html"));

    const ProgramResult help = run({"--help"}, testCase.environment);
    EXPECT_NE(help.out.find(": " + folder + "/folimor.ini\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("default.wqz in " + folder + ".\n"), std::string::npos) << help.out;
    EXPECT_FALSE(fs::exists(folder));

    // The first start copies the starter files; relative names are taken from there.
    ProgramResult result = run({"../../book/ch01.txt"}, testCase.environment);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(home_.read("book/ch01.html"), "<p>starter</p>First page<BR>\r\n\r\n");
    EXPECT_EQ(home_.read(testCase.folder + "/default.wqz"), kStarterSettings);
    EXPECT_EQ(home_.read(testCase.folder + "/template.html"), kStarterTemplate);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    std::set<std::string> programFiles = {"folimor", "default.wqz", "template.html"};
    if (testCase.marker) programFiles.insert("per-user-data");
    EXPECT_EQ(testing::FolderEntries(program_.path()), programFiles);

    // The user's preferences and changed template are read from there, and never overwritten.
    home_.write(testCase.folder + "/template.html", "<p>mine</p>%BODY%");
    home_.write(testCase.folder + "/folimor.ini", "[Option]\r\nFinishAndReport=0\r\n");
    result = run({home_.file("book/ch01.txt")}, testCase.environment);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(home_.read("book/ch01.html"), "<p>mine</p>First page<BR>\r\n\r\n");
    EXPECT_EQ(home_.read(testCase.folder + "/template.html"), "<p>mine</p>%BODY%");

    // A starter file the user removed comes back at the next start.
    fs::remove(home_.file(testCase.folder + "/template.html"));
    result = run({home_.file("book/ch01.txt")}, testCase.environment);
    EXPECT_EQ(home_.read(testCase.folder + "/template.html"), kStarterTemplate);
    fs::remove_all(folder);
    chmod(program_.path().c_str(), 0755);
  }
}

// A configuration folder that cannot be made is the program's folder that cannot be made
// current: an error report, and batch work ends with 1.
TEST_F(SharedProgramFolderTest, AConfigurationFolderThatCannotBeMadeIsReported) {
  program_.write("per-user-data", "");
  home_.write("settings", "a file, not a folder");

  const ProgramResult result =
      run({home_.file("book/ch01.txt")}, {{"XDG_CONFIG_HOME", home_.file("settings")}});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err.rfind("Folimor ver1.1\n", 0), 0u) << result.err;
  EXPECT_FALSE(home_.exists("book/ch01.html"));
}

// Where the user may write the program's folder and no marker lies there, nothing of the user's
// configuration folder is made or read.
TEST_F(SharedProgramFolderTest, AWritableProgramFolderKeepsEverything) {
  home_.write(".config/folimor/folimor.ini", "[Option]\r\nFinishAndReport=0\r\n");

  const ProgramResult result =
      run({"../" + fs::path(home_.path()).filename().string() + "/book/ch01.txt"});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out, "");
  EXPECT_EQ(home_.read("book/ch01.html"), "<p>starter</p>First page<BR>\r\n\r\n");
  EXPECT_EQ(testing::FolderEntries(home_.file(".config/folimor")),
            std::set<std::string>{"folimor.ini"});
}

}  // namespace
}  // namespace folimor
