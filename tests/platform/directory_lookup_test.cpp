#include "platform/directory_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "tests/platform/casefold_disk.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::TempFolder;

class DirectoryLookupTest : public ::testing::Test {
 protected:
  DirectoryLookupTest() {
    folder.write("Chapter01.txt", "");
    std::filesystem::create_directory(folder.file("Novels 2006"));
    symlink("nowhere", folder.file("dangling").c_str());
  }

  TempFolder folder;
  CachingDirectoryLookup lookup;
};

TEST_F(DirectoryLookupTest, GivesStoredNamesOfEntriesThatExist) {
  const std::optional<std::string> none;
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Chapter01.txt", "Chapter01.txt"},
      {"Novels 2006", "Novels 2006"},
      {"dangling", "dangling"},
      {".", "."},
      {"..", ".."},
      {"missing.txt", none},
      {"chapter01.txt", none},  // this folder tells letter case apart
      {"", none},
  };
  for (const auto& [name, stored] : cases) {
    EXPECT_EQ(lookup.storedName(folder.prefix(), name), stored) << name;
  }
  EXPECT_EQ(lookup.storedName(folder.file("missing/"), "Chapter01.txt"), none);
}

TEST_F(DirectoryLookupTest, FindsAnEntryMadeAfterTheFolderWasRead) {
  ASSERT_EQ(lookup.storedName(folder.prefix(), "Chapter01.txt"), "Chapter01.txt");
  folder.write("Chapter02.txt", "");
  EXPECT_EQ(lookup.storedName(folder.prefix(), "Chapter02.txt"), "Chapter02.txt");
}

TEST_F(DirectoryLookupTest, AnEntryRenamedAfterTheFolderWasReadKeepsItsNewName) {
  ASSERT_EQ(lookup.storedName(folder.prefix(), "Chapter01.txt"), "Chapter01.txt");
  std::filesystem::rename(folder.file("Chapter01.txt"), folder.file("Chapter07.txt"));
  EXPECT_EQ(lookup.storedName(folder.prefix(), "Chapter07.txt"), "Chapter07.txt");
}

TEST_F(DirectoryLookupTest, AnEmptyFolderMeansTheCurrentFolder) {
  const testing::CurrentFolder inFolder(folder.prefix());
  EXPECT_EQ(lookup.storedName("", "Chapter01.txt"), "Chapter01.txt");
  EXPECT_EQ(lookup.storedName("", "missing.txt"), std::nullopt);
}

// On a folder that folds letter case, any spelling finds the entry, and the lookup gives the
// spelling the folder stores: of two hard links to one file, the one that differs only in case.
TEST(CaseInsensitiveDirectoryLookupTest, GivesTheStoredSpelling) {
  const testing::CasefoldDisk disk;
  if (!disk.made()) GTEST_SKIP() << "no case-insensitive folder: " << disk.whyNotMade();
  const std::string folder = disk.folder() + "/";
  testing::WriteBytes(folder + "Chapter01.txt", "");
  std::filesystem::create_hard_link(folder + "Chapter01.txt", folder + "another.txt");
  std::filesystem::create_directory(folder + "Novels 2006");
  const std::optional<std::string> none;
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Chapter01.txt", "Chapter01.txt"}, {"chapter01.txt", "Chapter01.txt"},
      {"CHAPTER01.TXT", "Chapter01.txt"}, {"ANOTHER.txt", "another.txt"},
      {"novels 2006", "Novels 2006"},     {"chapter02.txt", none},
  };
  CachingDirectoryLookup lookup;
  for (const auto& [name, stored] : cases) {
    EXPECT_EQ(lookup.storedName(folder, name), stored) << name;
  }
}

}  // namespace
}  // namespace folimor
