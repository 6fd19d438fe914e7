#include "platform/in_place_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/recovery_copy.h"
#include "platform/whole_file.h"

namespace folimor {

namespace {

// Room for `size` bytes from the start of the file, so that writing them cannot run out of space.
// A file system that cannot reserve still overwrites its own blocks in place, which covers a new
// text no longer than the old one.
bool SpaceReserved(int fd, std::size_t size, std::size_t oldSize) {
  if (size == 0) return true;
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  return errno == EOPNOTSUPP && size <= oldSize;
}

}  // namespace

WriteResult RewriteInPlace(const RunLock& run, const ReplacementTarget& target,
                           std::string_view contents) {
  // The target is no link; should one have taken its place meanwhile, it is not followed.
  const int fd = open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return {WriteFailure::Create, errno};
  struct stat status;
  std::string oldBytes;
  SavedCopy copy;
  int refusal = 0;
  if (fstat(fd, &status) != 0) {
    refusal = errno;
  } else if (!S_ISREG(status.st_mode)) {
    refusal = EACCES;
  } else if (!ReadWholeFile(fd, oldBytes, static_cast<std::size_t>(status.st_size)) ||
             !SpaceReserved(fd, contents.size(), oldBytes.size())) {
    refusal = errno;
  } else {
    copy = SaveRecoveryCopy(run, target.path, IdentityOf(status), oldBytes);
    refusal = copy.posixErrno;
  }
  if (refusal != 0) {
    close(fd);
    return {WriteFailure::Create, refusal};
  }
  WriteResult result;
  bool oldOrNew = true;
  if (!WriteWholeFile(fd, contents)) {
    result = {WriteFailure::Write, errno};
    oldOrNew = WriteWholeFile(fd, oldBytes);
  }
  if (close(fd) != 0 && result.ok()) result = {WriteFailure::Write, errno};
  // A file that is neither keeps its copy, for the next start to put back.
  if (oldOrNew) RemoveRecoveryCopy(copy.path);
  return result;
}

}  // namespace folimor
