#include "platform/directory_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "tests/platform/casefold_disk.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::TempFolder;

class DirectoryLookupTest : public ::testing::Test {
 protected:
  DirectoryLookupTest() {
    folder_.write("Chapter01.txt", "");
    std::filesystem::create_directory(folder_.file("Novels 2006"));
    symlink("nowhere", folder_.file("dangling").c_str());
  }

  TempFolder folder_;
  CachingDirectoryLookup lookup_;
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
    EXPECT_EQ(lookup_.storedName(folder_.prefix(), name), stored) << name;
  }
  EXPECT_EQ(lookup_.storedName(folder_.file("missing/"), "Chapter01.txt"), none);
}

TEST_F(DirectoryLookupTest, FindsAnEntryMadeAfterTheFolderWasRead) {
  ASSERT_EQ(lookup_.storedName(folder_.prefix(), "Chapter01.txt"), "Chapter01.txt");
  folder_.write("Chapter02.txt", "");
  EXPECT_EQ(lookup_.storedName(folder_.prefix(), "Chapter02.txt"), "Chapter02.txt");
}

TEST_F(DirectoryLookupTest, AnEntryRenamedAfterTheFolderWasReadKeepsItsNewName) {
  ASSERT_EQ(lookup_.storedName(folder_.prefix(), "Chapter01.txt"), "Chapter01.txt");
  std::filesystem::rename(folder_.file("Chapter01.txt"), folder_.file("Chapter07.txt"));
  EXPECT_EQ(lookup_.storedName(folder_.prefix(), "Chapter07.txt"), "Chapter07.txt");
}

TEST_F(DirectoryLookupTest, AnEmptyFolderMeansTheCurrentFolder) {
  const testing::ScopedCurrentFolder inFolder(folder_.prefix());
  EXPECT_EQ(lookup_.storedName("", "Chapter01.txt"), "Chapter01.txt");
  EXPECT_EQ(lookup_.storedName("", "missing.txt"), std::nullopt);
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
