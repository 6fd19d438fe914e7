#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io_error.h"

namespace folimor {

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

  // The file's size when it was opened; 0 for a file that shows none.
  std::uint64_t size() const { return size_; }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace folimor
