#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io_error.h"

namespace folimor {
namespace {

TEST(IoErrorTest, MapsErrnoToTheToolsCodesAndMessages) {
  struct Case {
    int posixErrno;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {ENOENT, 2, "ファイルが見つかりません"},
      {ENOTDIR, 3, "不正なファイル名です"},
      {ENAMETOOLONG, 3, "不正なファイル名です"},
      {EINVAL, 3, "不正なファイル名です"},
      {EMFILE, 4, "オープンしたファイルが多すぎます"},
      {ENFILE, 4, "オープンしたファイルが多すぎます"},
      {EACCES, 5, "ファイルへのアクセスが拒否されました"},
      {EPERM, 5, "ファイルへのアクセスが拒否されました"},
      {EISDIR, 5, "ファイルへのアクセスが拒否されました"},
      {EROFS, 5, "ファイルへのアクセスが拒否されました"},
      {ENOSPC, 101, "ディスクがいっぱいです"},
      {EDQUOT, 101, "ディスクがいっぱいです"},
      {EPIPE, 32, "I/O エラー (32)"},
      // errno values that equal codes of the table still show their own number.
      {EIO, 5, "I/O エラー (5)"},
      {ENETDOWN, 100, "I/O エラー (100)"},
  };
  for (const Case& c : cases) {
    const IoError error = IoError::fromErrno(c.posixErrno);
    EXPECT_EQ(IoError::codeFromErrno(c.posixErrno), c.code) << c.posixErrno;
    EXPECT_EQ(error.code(), c.code) << c.posixErrno;
    EXPECT_STREQ(error.what(), c.message) << c.posixErrno;
  }
}

TEST(IoErrorTest, CodesCarryTheirMessages) {
  EXPECT_STREQ(IoError(100).what(), "ファイルの末尾以降を読み込みました");
  EXPECT_STREQ(IoError(106).what(), "入力値が数値ではありません");
  EXPECT_STREQ(IoError(2).what(), "ファイルが見つかりません");
  EXPECT_STREQ(IoError(1234).what(), "I/O エラー (1234)");
  EXPECT_EQ(IoError::messageFor(101), "ディスクがいっぱいです");
}

}  // namespace
}  // namespace folimor
