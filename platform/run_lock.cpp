#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/ascii_text.h"
#include "platform/current_folder.h"
#include "platform/io_error.h"
#include "platform/user_folders.h"

namespace folimor {

namespace {

constexpr std::size_t kIdDigits = 16;
constexpr int kLockAttempts = 10;
constexpr std::string_view kLockSuffix = ".lock";

// Drawn afresh from the system for each run: a generator's state would be shared with a fork.
std::string NewRunId() {
  std::random_device random;
  const unsigned long long bits = (static_cast<unsigned long long>(random()) << 32) | random();
  char digits[kIdDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", bits);
  return digits;
}

bool TakeRunLock(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened;
  struct stat named;
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

RunLock::RunLock(const std::optional<std::string>& stateFolder) : owner_(getpid()) {
  id_ = NewRunId();
  if (!stateFolder) return;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt, id_ = NewRunId()) {
    const std::string path = *stateFolder + LockFileName(id_);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    // A start that cleans up after ended runs may have found the file before it was locked and
    // removed it: then it is made again under another id.
    if (TakeRunLock(fd) && SameFile(fd, path)) {
      fd_ = fd;
      stateFolder_ = *stateFolder;
      lockPath_ = path;
      return;
    }
    close(fd);
  }
}

RunLock::~RunLock() {
  if (fd_ < 0 || getpid() != owner_) return;
  unlink(lockPath_.c_str());
  close(fd_);
}

void RunLock::noteFolder(const std::string& folder) {
  if (fd_ < 0 || notedFolders_.contains(folder)) return;
  notedFolders_.insert(folder);
  std::string entry;
  try {
    entry = WholePath(folder);
  } catch (const IoError&) {
    return;
  }
  // One entry per folder, ended by a NUL byte, which no path holds.  Unflushed: a power cut takes
  // the temporary files with it as well.
  entry += '\0';
  [[maybe_unused]] const ssize_t written = write(fd_, entry.data(), entry.size());
}

RunLock& ThisRun() {
  static RunLock run(MadeStateFolder());
  return run;
}

bool IsRunId(std::string_view text) { return text.size() == kIdDigits && IsLowerHex(text); }

std::string LockFileName(std::string_view runId) { return std::string(runId).append(kLockSuffix); }

std::optional<EndedRun> EndedRun::takeOver(const std::string& stateFolder,
                                           const std::string& runId) {
  std::string lockPath = stateFolder + LockFileName(runId);
  const int fd = open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno != ENOENT) return std::nullopt;
    return EndedRun(-1, std::move(lockPath));
  }
  // Another start may have cleaned up after the run and removed the file meanwhile.
  if (!TakeRunLock(fd) || !SameFile(fd, lockPath)) {
    close(fd);
    return std::nullopt;
  }
  return EndedRun(fd, std::move(lockPath));
}

EndedRun::~EndedRun() {
  if (fd_ >= 0) close(fd_);
}

EndedRun::EndedRun(EndedRun&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), lockPath_(std::move(other.lockPath_)) {}

std::set<std::string> EndedRun::notedFolders() const {
  std::set<std::string> folders;
  if (fd_ < 0) return folders;
  std::string entries;
  char buffer[4096];
  off_t offset = 0;
  for (ssize_t count; (count = pread(fd_, buffer, sizeof buffer, offset)) > 0; offset += count) {
    entries.append(buffer, static_cast<std::size_t>(count));
  }
  for (std::size_t start = 0, end; (end = entries.find('\0', start)) != std::string::npos;
       start = end + 1) {
    std::string folder = entries.substr(start, end - start);
    if (folder.starts_with('/') && folder.ends_with('/')) folders.insert(std::move(folder));
  }
  return folders;
}

void EndedRun::forget() {
  if (fd_ >= 0) unlink(lockPath_.c_str());
}

}  // namespace folimor
