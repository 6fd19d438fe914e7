#include <gtest/gtest.h>

#include <filesystem>

#include "platform/current_folder.h"
#include "platform/io_error.h"
#include "platform/program_location.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

TEST(CurrentFolderTest, ChangesToAFolderAndReportsItWithoutFinalDelimiter) {
  const testing::TempFolder folder;
  const std::string previous = CurrentFolder();
  ChangeCurrentFolder(folder.prefix());
  const std::string changed = CurrentFolder();
  ChangeCurrentFolder("/");
  const std::string root = CurrentFolder();
  ChangeCurrentFolder(previous);
  EXPECT_EQ(changed, std::filesystem::canonical(folder.prefix()).string());
  EXPECT_EQ(root, "/");
}

TEST(CurrentFolderTest, AFolderThatIsMissingFailsWithCodeTwo) {
  try {
    ChangeCurrentFolder("/nonexistent-folimor-folder");
    FAIL();
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), 2);
  }
}

TEST(ProgramPathTest, NamesTheRunningProgram) {
  const std::string path = ProgramPath();
  EXPECT_EQ(std::filesystem::path(path).filename(), "platform_tests");
  EXPECT_TRUE(std::filesystem::path(path).is_absolute());
}

}  // namespace
}  // namespace folimor
