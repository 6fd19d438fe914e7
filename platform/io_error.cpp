/*
 * Turns errno values into the table's codes and messages. A code from the table gets its text from
 * messageFor(), while fromErrno() builds the text of any other errno itself, because small errno
 * values overlap the codes. For such an overlap code() is the same for both kinds of failure and
 * the message alone tells them apart.
 */
#include "platform/io_error.h"

#include <cerrno>
#include <string>

namespace folimor {

namespace {

constexpr int kDiskFull = 101;
// Codes of the table that no errno maps to; their messages are kept all the same.
constexpr int kReadPastEnd = 100;
constexpr int kNotANumber = 106;

// The table's code for an errno it names, or 0.
int TableCodeForErrno(int posixErrno) {
  switch (posixErrno) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      return 5;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    // 0 can stand for no code because the table has no code 0.
    default:
      return 0;
  }
}

std::string OtherErrorMessage(int code) { return "I/O エラー (" + std::to_string(code) + ")"; }

}  // namespace

IoError::IoError(int code) : IoError(code, messageFor(code)) {}

IoError::IoError(int code, const std::string& message) : Error(message), code_(code) {}

int IoError::codeFromErrno(int posixErrno) {
  const int tableCode = TableCodeForErrno(posixErrno);
  return tableCode != 0 ? tableCode : posixErrno;
}

std::string IoError::messageFor(int code) {
  switch (code) {
    case 2:
      return "ファイルが見つかりません";
    case 3:
      return "不正なファイル名です";
    case 4:
      return "オープンしたファイルが多すぎます";
    case 5:
      return "ファイルへのアクセスが拒否されました";
    case kReadPastEnd:
      return "ファイルの末尾以降を読み込みました";
    case kDiskFull:
      return "ディスクがいっぱいです";
    case kNotANumber:
      return "入力値が数値ではありません";
    default:
      return OtherErrorMessage(code);
  }
}

IoError IoError::fromErrno(int posixErrno) {
  const int tableCode = TableCodeForErrno(posixErrno);
  // On Linux EACCES (13) becomes code 5 with the table's message, while EINTR (4) finds no table
  // code and keeps 4, shown as "I/O エラー (4)".
  if (tableCode != 0) return IoError(tableCode);
  return IoError(posixErrno, OtherErrorMessage(posixErrno));
}

}  // namespace folimor
