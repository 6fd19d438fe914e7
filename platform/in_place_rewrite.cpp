#include "platform/in_place_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace folimor {

namespace {

bool WriteAllAt(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t count = pwrite(fd, bytes.data(), bytes.size(), offset);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
    offset += count;
  }
  return true;
}

bool ReadAllAt(int fd, std::string& bytes, std::size_t size) {
  bytes.resize(size);
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count =
        pread(fd, bytes.data() + filled, size - filled, static_cast<off_t>(filled));
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return true;
}

// Room for `size` bytes from the start of the file, so that writing them cannot run out of space.
// A file system that cannot reserve still overwrites its own blocks in place, which covers a new
// text no longer than the old one.
bool SpaceReserved(int fd, std::size_t size, std::size_t oldSize) {
  if (size == 0) return true;
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  return errno == EOPNOTSUPP && size <= oldSize;
}

bool WrittenWhole(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes) && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
         fsync(fd) == 0;
}

}  // namespace

WriteResult RewriteInPlace(const ReplacementTarget& target, std::string_view contents) {
  const int fd = open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {WriteFailure::Create, errno};
  // What keeps the old file safe is checked before its first byte changes.
  struct stat status;
  std::string oldBytes;
  int refusal = 0;
  if (fstat(fd, &status) != 0) {
    refusal = errno;
  } else if (!S_ISREG(status.st_mode)) {
    refusal = EACCES;
  } else if (!ReadAllAt(fd, oldBytes, static_cast<std::size_t>(status.st_size)) ||
             !SpaceReserved(fd, contents.size(), oldBytes.size())) {
    refusal = errno;
  }
  if (refusal != 0) {
    close(fd);
    return {WriteFailure::Create, refusal};
  }
  WriteResult result;
  if (!WrittenWhole(fd, contents)) {
    result = {WriteFailure::Write, errno};
    WrittenWhole(fd, oldBytes);
  }
  if (close(fd) != 0 && result.ok()) result = {WriteFailure::Write, errno};
  return result;
}

}  // namespace folimor
