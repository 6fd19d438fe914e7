#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "platform/input_file.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using testing::MakeFifo;
using testing::MakeSocket;
using testing::TempFolder;

std::optional<IoError> OpeningError(const std::string& path) {
  try {
    InputFile file(path);
  } catch (const IoError& error) {
    return error;
  }
  return std::nullopt;
}

TEST(InputFileTest, ReadsEveryByteToTheEnd) {
  const TempFolder folder;
  std::string bytes(300000, 'x');
  bytes[1] = '\0';
  bytes[299999] = '\x1A';
  folder.write("big.txt", bytes);
  folder.write("empty.txt", "");
  EXPECT_EQ(InputFile(folder.file("big.txt")).readAll(), bytes);
  EXPECT_EQ(InputFile(folder.file("empty.txt")).readAll(), "");
}

TEST(InputFileTest, FailsToOpenWithTheCodeAndMessageOfTheCause) {
  const TempFolder folder;
  folder.write("a.txt", "");
  // Only regular files are read: the others are refused as access denied, without waiting for a
  // FIFO's writer or reading a device without end.
  const std::tuple<std::string, int, const char*> cases[] = {
      {folder.file("missing.txt"), 2, "ファイルが見つかりません"},
      {folder.prefix(), 5, "ファイルへのアクセスが拒否されました"},
      {folder.file("a.txt/b.txt"), 3, "不正なファイル名です"},
      {MakeSocket(folder.file("socket.txt")), 5, "ファイルへのアクセスが拒否されました"},
      {MakeFifo(folder.file("fifo.txt")), 5, "ファイルへのアクセスが拒否されました"},
      {"/dev/zero", 5, "ファイルへのアクセスが拒否されました"},
      // The system would read the path up to the NUL, which names another file.
      {folder.file("a.txt") + std::string(1, '\0') + "x", 3, "不正なファイル名です"},
  };
  for (const auto& [path, code, message] : cases) {
    const std::optional<IoError> error = OpeningError(path);
    ASSERT_TRUE(error) << path;
    EXPECT_EQ(error->code(), code) << path;
    EXPECT_STREQ(error->what(), message) << path;
  }
}

}  // namespace
}  // namespace folimor
