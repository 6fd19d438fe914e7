#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/install/folder_tree.h"
#include "tests/install/icon_sizes.h"
#include "tests/install/installed_tool.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

namespace fs = std::filesystem;
using testing::Installed;
using testing::kIconSizes;
using testing::ProgramResult;
using testing::Tree;

const std::string kPackageVersion = FOLIMOR_VERSION;

ProgramResult RunTool(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder = "/",
                      const std::map<std::string, std::string>& environment = {}) {
  return testing::RunProgram(program, arguments, folder, {}, {}, environment);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The package as scripts/package.sh makes it from this build, the way CI makes it, and its files
// taken out into a throw-away root with dpkg-deb, as dpkg would install them.
class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "help2man"}) {
      if (!Installed(tool)) {
        GTEST_SKIP() << "no " << tool << " to make the package with (packages dpkg-dev, help2man)";
      }
    }
    const ProgramResult made = RunTool(FOLIMOR_SOURCE_DIR "/scripts/package.sh", {output_.path()},
                                       "/", {{"FOLIMOR_BUILD", FOLIMOR_BUILD_DIR}});
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    for (const fs::directory_entry& entry : fs::directory_iterator(output_.path())) {
      package_ = entry.path().string();
    }
    ASSERT_EQ(fs::path(package_).filename().string().rfind("folimor_" + kPackageVersion + "_", 0),
              0u)
        << package_;
    ASSERT_EQ(RunTool("dpkg-deb", {"-x", package_, root_.path()}).exitCode, 0);
    chmod(root_.path().c_str(), 0755);
  }

  std::string unpacked(const std::string& path) const { return root_.file(path); }

  testing::TempFolder output_;
  testing::TempFolder root_;
  std::string package_;
};

TEST_F(PackageTest, HoldsEachFileOwnedByRootWithItsMode) {
  std::set<std::string> expected = {"./usr/",
                                    "./usr/bin/",
                                    "./usr/bin/folimor",
                                    "./usr/lib/",
                                    "./usr/lib/folimor/",
                                    "./usr/lib/folimor/folimor",
                                    "./usr/lib/folimor/default.wqz",
                                    "./usr/lib/folimor/template.html",
                                    "./usr/lib/folimor/per-user-data",
                                    "./usr/share/",
                                    "./usr/share/applications/",
                                    "./usr/share/applications/folimor.desktop",
                                    "./usr/share/doc/",
                                    "./usr/share/doc/folimor/",
                                    "./usr/share/doc/folimor/changelog.gz",
                                    "./usr/share/doc/folimor/copyright",
                                    "./usr/share/icons/",
                                    "./usr/share/icons/hicolor/",
                                    "./usr/share/man/",
                                    "./usr/share/man/man1/",
                                    "./usr/share/man/man1/folimor.1.gz",
                                    "./usr/share/metainfo/",
                                    "./usr/share/metainfo/io.github.folimor.folimor.metainfo.xml"};
  for (int size : kIconSizes) {
    const std::string folder =
        "./usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/";
    expected.insert({folder, folder + "apps/", folder + "apps/folimor.png"});
  }
  const std::set<std::string> programs = {"./usr/bin/folimor", "./usr/lib/folimor/folimor"};

  const ProgramResult listing = RunTool("dpkg-deb", {"--contents", package_});
  ASSERT_EQ(listing.exitCode, 0) << listing.err;
  std::istringstream lines(listing.out);
  std::set<std::string> paths;
  std::string mode, owner, size, day, time, path;
  while (lines >> mode >> owner >> size >> day >> time >> path) {
    SCOPED_TRACE(path);
    paths.insert(path);
    EXPECT_EQ(owner, "root/root");
    const bool folder = path.back() == '/';
    EXPECT_EQ(mode, folder || programs.count(path) ? (folder ? "drwxr-xr-x" : "-rwxr-xr-x")
                                                   : "-rw-r--r--");
  }
  EXPECT_EQ(paths, expected);

  const ProgramResult fields =
      RunTool("dpkg-deb", {"--field", package_, "Package", "Version", "Recommends"});
  EXPECT_EQ(fields.out, "Package: folimor\nVersion: " + kPackageVersion +
                            "\nRecommends: fonts-ipafont-gothic | fonts-noto-cjk\n");
  const std::string depends = RunTool("dpkg-deb", {"--field", package_, "Depends"}).out;
  for (const char* library : {"libqt6widgets6", "libicu", "qt6-qpa-plugins"}) {
    EXPECT_TRUE(Contains(depends, library)) << depends;
  }
}

// The command is the per-user installation's launcher, finding the program from /usr/bin; the
// menu entry names the program by its whole path and offers it for no type of file; the
// metainfo, the manual page and the documents are what Debian and AppStream ask for.
TEST_F(PackageTest, ItsCommandEntryMetadataAndManualPage) {
  EXPECT_EQ(testing::ReadBytes(unpacked("usr/bin/folimor")),
            testing::ReadBytes(FOLIMOR_SOURCE_DIR "/desktop/folimor-command.sh"));
  for (const char* starter : {"default.wqz", "template.html"}) {
    EXPECT_EQ(testing::ReadBytes(unpacked("usr/lib/folimor/") + starter),
              testing::ReadBytes(std::string(FOLIMOR_SOURCE_DIR "/examples/") + starter));
  }

  const std::string entryPath = unpacked("usr/share/applications/folimor.desktop");
  const std::string entry = testing::ReadBytes(entryPath);
  EXPECT_TRUE(Contains(entry, "\nExec=/usr/lib/folimor/folimor %F\n")) << entry;
  EXPECT_FALSE(Contains(entry, "MimeType=")) << entry;
  if (Installed("desktop-file-validate")) {
    const ProgramResult validated = RunTool("desktop-file-validate", {entryPath});
    EXPECT_EQ(validated.exitCode, 0);
    EXPECT_EQ(validated.out + validated.err, "");
  }

  const std::string metainfoPath =
      unpacked("usr/share/metainfo/io.github.folimor.folimor.metainfo.xml");
  const std::string metainfo = testing::ReadBytes(metainfoPath);
  for (const std::string& part :
       {std::string("<id>io.github.folimor.folimor</id>"),
        std::string("<metadata_license>CC0-1.0</metadata_license>"),
        std::string("<project_license>MIT</project_license>"),
        std::string("<launchable type=\"desktop-id\">folimor.desktop</launchable>"),
        "<release version=\"" + kPackageVersion + "\"", std::string("<content_rating")}) {
    EXPECT_TRUE(Contains(metainfo, part)) << part;
  }
  if (Installed("appstreamcli")) {
    const ProgramResult validated = RunTool("appstreamcli", {"validate", "--no-net", metainfoPath});
    EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
  }

  const ProgramResult manual =
      RunTool("gzip", {"--decompress", "--stdout", unpacked("usr/share/man/man1/folimor.1.gz")});
  ASSERT_EQ(manual.exitCode, 0) << manual.err;
  for (const char* part : {".TH FOLIMOR \"1\"", "folimor \\- turn a book",
                           "folimor \\fB\\-\\-version\\fR", "~/.config/folimor/folimor.ini"}) {
    EXPECT_TRUE(Contains(manual.out, part)) << part << "\n" << manual.out;
  }
  EXPECT_FALSE(Contains(manual.out, "nonexistent")) << manual.out;

  const std::string copyright = testing::ReadBytes(unpacked("usr/share/doc/folimor/copyright"));
  EXPECT_EQ(copyright.rfind(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
            0u);
  EXPECT_TRUE(Contains(copyright, "\nCopyright: 2026 The Folimor authors\nLicense: MIT\n"));
  const ProgramResult changelog =
      RunTool("gzip", {"--decompress", "--stdout", unpacked("usr/share/doc/folimor/changelog.gz")});
  EXPECT_EQ(changelog.out.rfind("folimor (" + kPackageVersion + ") ", 0), 0u) << changelog.out;
}

// Installed for everyone, the program's folder is shared: root and nobody alike convert a book
// with the command, taking their names from the book's folder, while the starter files, the
// preferences and the settings files in use are their own, in ~/.config/folimor, and nothing is
// written in the package's folders.
TEST_F(PackageTest, EachUserConvertsABookWithTheirOwnFilesInTheirConfigFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as root and as nobody";
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "there is no user nobody";
  const std::set<std::string> packageTree = Tree(root_.path());

  for (const auto& [user, group] :
       {std::pair<uid_t, gid_t>{0, 0}, {nobody->pw_uid, nobody->pw_gid}}) {
    SCOPED_TRACE(user);
    const testing::TempFolder home;
    for (const auto& source : fs::directory_iterator(FOLIMOR_SOURCE_DIR "/examples/book")) {
      home.write("novel/" + source.path().filename().string(), testing::ReadBytes(source.path()));
    }
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
      ASSERT_EQ(lchown(entry.path().c_str(), user, group), 0);
    }
    ASSERT_EQ(chown(home.path().c_str(), user, group), 0);
    const std::string ids[] = {"--reuid=" + std::to_string(user),
                               "--regid=" + std::to_string(group)};
    const auto folimor = [&](const std::vector<std::string>& names) {
      std::vector<std::string> command = {ids[0],
                                          ids[1],
                                          "--clear-groups",
                                          "env",
                                          "--unset=XDG_CONFIG_HOME",
                                          "--unset=XDG_STATE_HOME",
                                          "HOME=" + home.path(),
                                          unpacked("usr/bin/folimor")};
      command.insert(command.end(), names.begin(), names.end());
      return RunTool("setpriv", command, home.file("novel"));
    };

    ProgramResult result = folimor({"chapter01.txt", "chapter02.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "情報\n以下 2 個のﾌｧｲﾙを作成しました。\n" +
                              home.file("novel/chapter01.html") + "\n" +
                              home.file("novel/chapter02.html") + "\n");
    EXPECT_TRUE(Contains(testing::ReadBytes(home.file("novel/chapter02.html")),
                         " - Folimor sample book</title>"));
    struct stat config;
    ASSERT_EQ(stat(home.file(".config/folimor").c_str(), &config), 0);
    EXPECT_EQ(config.st_uid, user);
    EXPECT_EQ(config.st_mode & 07777, 0700u);
    for (const char* starter : {"default.wqz", "template.html"}) {
      EXPECT_EQ(testing::ReadBytes(home.file(".config/folimor/") + starter),
                testing::ReadBytes(std::string(FOLIMOR_SOURCE_DIR "/examples/") + starter));
    }

    // The preferences there name the settings file in use, whose template is found there too.
    home.write(".config/folimor/folimor.ini", "[Option]\r\nWqzFileName=mine.wqz\r\n");
    home.write(".config/folimor/mine.wqz", "[Pattern]\r\nModelFile=mine.html\r\nBody=%BODY%\r\n");
    home.write(".config/folimor/mine.html", "<p>mine</p>%BODY%");
    result = folimor({"chapter03.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::ReadBytes(home.file("novel/chapter03.html")).rfind("<p>mine</p>", 0), 0u);
  }
  EXPECT_EQ(Tree(root_.path()), packageTree);
}

}  // namespace
}  // namespace folimor
