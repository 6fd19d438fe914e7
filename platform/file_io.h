#pragma once

#include <string>

#include "platform/error.h"

namespace folimor {

// An operating-system I/O failure, numbered as the tool's I/O error table numbers them:
// 2 not found; 3 bad name; 4 too many open files; 5 access denied; 100 read past the end;
// 101 disk full; any other errno keeps its own value and shows "I/O エラー (%d)".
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

// A file opened for reading; closed when the object goes.
class InputFile {
 public:
  // Throws IoError when the file cannot be opened.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads everything from the current position to the end.  Throws IoError.
  std::string readAll();

 private:
  int fd_;
};

// True when `path` names an existing file that is not a folder.
bool isExistingFile(const std::string& path);

// The running program's full path.
std::string programPath();

// Makes `folder` the current folder.  Throws IoError.
void changeCurrentFolder(const std::string& folder);

// The current folder as the system reports it (no trailing "/" except for the root).
std::string currentFolder();

}  // namespace folimor
