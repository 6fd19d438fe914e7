#pragma once

#include <string>

#include "platform/error.h"

namespace folimor {

// An operating-system I/O failure, numbered as the tool's I/O error table numbers them:
// 2 not found; 3 bad name; 4 too many open files; 5 access denied; 101 disk full; any other
// errno keeps its own value and shows "I/O エラー (%d)".  The table's 100 (read past the end)
// and 106 (input is not a number) keep their messages so that the table is whole, though no
// errno maps to them and nothing here raises them: reads stop at the end, and numbers are
// parsed where they are read.
class IoError : public Error {
 public:
  explicit IoError(int code);
  int code() const { return code_; }

  static int codeFromErrno(int posixErrno);
  static std::string messageFor(int code);
  // An errno that keeps its own value shows "I/O エラー (%d)" even where that value is one of
  // the table's codes: EIO (5) is no refused access.
  static IoError fromErrno(int posixErrno);

 private:
  IoError(int code, const std::string& message);
  int code_;
};

}  // namespace folimor
