#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_path.h"

namespace folimor {

namespace {

constexpr std::size_t kFirstReadSize = 4096;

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
  size_ = static_cast<std::uint64_t>(status.st_size);
}

InputFile::~InputFile() { close(fd_); }

std::string InputFile::readAll() {
  // One byte more than the size, so that reaching the end needs no growth; the files of /proc
  // show no size.
  std::string bytes(size_ != 0 ? size_ + 1 : kFirstReadSize, '\0');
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
    // Short of what was asked, at the size the file had when opened: its end, without asking
    // again only to be told so.
    if (size_ != 0 && offset + filled >= size_) break;
  }
  return filled;
}

}  // namespace folimor
