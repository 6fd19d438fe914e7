#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>

#include "platform/file_io.h"
#include "platform/symbolic_link.h"

namespace folimor {

namespace {

constexpr int kNewFileAttempts = 100;
constexpr std::size_t kMaximumNameLength = NAME_MAX;

WriteResult failure(WriteFailure stage, int posixErrno) { return {stage, posixErrno}; }

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t count = write(fd, contents.data(), contents.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// ".<name>.<random>.tmp", with the name shortened where the whole would be too long a name.
std::string newFileName(const std::string& name) {
  static std::mt19937 generator{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(generator()));
  const std::size_t room = kMaximumNameLength - 1 - std::char_traits<char>::length(suffix);
  std::string fileName = ".";
  fileName.append(name, 0, room).append(suffix);
  return fileName;
}

struct NewFile {
  int fd;
  std::string path;
};

// Creates a file of this process's own in `folder`; nothing (errno set) when the folder refuses.
std::optional<NewFile> createNewFile(const std::string& folder, const std::string& name) {
  for (int attempt = 0; attempt < kNewFileAttempts; ++attempt) {
    std::string path = folder + newFileName(name);
    // 0666: the umask decides, as for any file the user creates.
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return NewFile{fd, std::move(path)};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void takeOverOwnerAndMode(int fd, const struct stat& old) {
  // Owner first: changing it may clear the set-user-ID and set-group-ID bits that fchmod sets.
  // Only the superuser may give a file away; otherwise the new file stays the user's own.
  [[maybe_unused]] const bool ownerTaken = fchown(fd, old.st_uid, old.st_gid) == 0;
  fchmod(fd, old.st_mode & 07777);
}

// Best effort: the rename reaches the disk with the folder.
void syncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes `contents` over the start of the existing file and then cuts it to that length, so
// that a failure part-way still leaves every byte not yet overwritten.  Devices and pipes are
// written to as they are.
WriteResult rewriteInPlace(const std::string& path, const struct stat& old,
                           std::string_view contents) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return failure(WriteFailure::Create, errno);
  const bool regular = S_ISREG(old.st_mode);
  const bool written =
      writeAll(fd, contents) &&
      (!regular || (ftruncate(fd, static_cast<off_t>(contents.size())) == 0 && fsync(fd) == 0));
  const int writeErrno = errno;
  const bool closed = close(fd) == 0;
  if (!written) return failure(WriteFailure::Write, writeErrno);
  if (!closed) return failure(WriteFailure::Write, errno);
  return {};
}

bool refusesNewFiles(int posixErrno) {
  return posixErrno == EACCES || posixErrno == EPERM || posixErrno == EROFS;
}

// Fills the new file, gets it to the disk and puts it in the place of `target`.
WriteResult completeNewFile(const NewFile& file, const std::string& target,
                            std::string_view contents) {
  if (!writeAll(file.fd, contents) || fsync(file.fd) != 0) {
    const int writeErrno = errno;
    close(file.fd);
    return failure(WriteFailure::Write, writeErrno);
  }
  if (close(file.fd) != 0) return failure(WriteFailure::Write, errno);
  if (rename(file.path.c_str(), target.c_str()) != 0) return failure(WriteFailure::Create, errno);
  return {};
}

}  // namespace

WriteResult replaceFileContents(const std::string& path, std::string_view contents) {
  if (path.empty()) return failure(WriteFailure::Create, ENOENT);
  const std::optional<std::string> target = finalLinkTarget(path);
  if (!target) return failure(WriteFailure::Create, errno);

  const std::size_t nameStart = target->rfind('/') + 1;  // 0 when there is no "/"
  const std::string folder = target->substr(0, nameStart);
  const std::string name = target->substr(nameStart);
  if (name.empty()) return failure(WriteFailure::Create, EISDIR);

  struct stat old;
  const bool exists = stat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return failure(WriteFailure::Create, errno);
  if (exists && S_ISDIR(old.st_mode)) return failure(WriteFailure::Create, EISDIR);
  // A file that its permissions keep from being written is not replaced either.
  if (exists && faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
    return failure(WriteFailure::Create, errno);
  }
  // Renaming over a device or a pipe would replace the node itself.
  if (exists && !S_ISREG(old.st_mode)) return rewriteInPlace(*target, old, contents);

  const std::optional<NewFile> file = createNewFile(folder, name);
  if (!file) {
    const int createErrno = errno;
    if (exists && refusesNewFiles(createErrno)) return rewriteInPlace(*target, old, contents);
    return failure(WriteFailure::Create, createErrno);
  }
  if (exists) takeOverOwnerAndMode(file->fd, old);
  const WriteResult result = completeNewFile(*file, *target, contents);
  if (!result.ok()) {
    unlink(file->path.c_str());
    return result;
  }
  syncFolder(folder);
  return result;
}

}  // namespace folimor
