#pragma once

#include <cstdint>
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

// What InputFile throws for something other than a regular file (a folder, a FIFO, a device, a
// socket): access denied, as the tool reads nothing else.
class NotRegularFileError : public IoError {
 public:
  NotRegularFileError();
};

// A regular file opened for reading; closed when the object goes.  Opening never blocks and
// nothing but a regular file is ever read.
class InputFile {
 public:
  // Throws IoError when the file cannot be opened, NotRegularFileError when it is no regular file.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads everything from the current position to the end.  Throws IoError.
  std::string readAll();

  // Reads up to `size` bytes from `offset` on into `buffer`: fewer only at the end of the file.
  // Throws IoError.
  std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const;

  // The file's size as the system tells it now; 0 when it cannot tell.
  std::uint64_t size() const;

 private:
  int fd_ = -1;
};

// True when `path` names an existing regular file (a symbolic link is followed).  Throws IoError
// for a path that holds a NUL byte, which no file can have.
bool isExistingFile(const std::string& path);

// The running program's full path.
std::string programPath();

// Makes `folder` the current folder.  Throws IoError.
void changeCurrentFolder(const std::string& folder);

// The current folder as the system reports it (no trailing "/" except for the root).
std::string currentFolder();

}  // namespace folimor
