#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_path.h"

namespace folimor {

namespace {

constexpr std::size_t kFirstReadSize = 4096;

// The bytes still to come, as far as the file's size tells; 0 when it tells nothing (the files
// of /proc show no size).
std::size_t remainingSizeHint(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  const off_t position = lseek(fd, 0, SEEK_CUR);
  if (position < 0 || position >= status.st_size) return 0;
  return static_cast<std::size_t>(status.st_size - position);
}

}  // namespace

NotRegularFileError::NotRegularFileError() : IoError(codeFromErrno(EACCES)) {}

InputFile::InputFile(const std::string& path) {
  const char* systemPath = SystemPath(path);
  // Looked at before opening, so that a device or a socket is never opened at all.
  struct stat status;
  if (stat(systemPath, &status) != 0) throw IoError::fromErrno(errno);
  if (!S_ISREG(status.st_mode)) throw NotRegularFileError();
  // Should the name have been given to a FIFO meanwhile, opening it still returns at once, and
  // the file's own status tells.  A regular file ignores O_NONBLOCK.
  fd_ = open(systemPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) throw IoError::fromErrno(errno);
  if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd_);
    throw NotRegularFileError();
  }
}

InputFile::~InputFile() { close(fd_); }

std::string InputFile::readAll() {
  // One byte more than the size hint, so that reaching the end needs no growth.
  const std::size_t hint = remainingSizeHint(fd_);
  std::string bytes(hint != 0 ? hint + 1 : kFirstReadSize, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t count = read(fd_, bytes.data() + filled, bytes.size() - filled);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw IoError::fromErrno(errno);
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

std::uint64_t InputFile::size() const {
  struct stat status;
  return fstat(fd_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

std::size_t InputFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count =
        pread(fd_, buffer + filled, size - filled, static_cast<off_t>(offset + filled));
    if (count < 0) {
      if (errno == EINTR) continue;
      throw IoError::fromErrno(errno);
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  return filled;
}

}  // namespace folimor
