/*
 * Writes of a new file go to a temporary one beside it, which then takes the target's place by a
 * rename or is deleted by its destructor. The names carry the run's id, so that IsTemporaryFileOf
 * can later tell which run made a file; it must match the form that TemporaryName builds.
 */
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include "platform/ascii_text.h"
#include "platform/random_digits.h"

namespace folimor {

namespace {

constexpr int kCreateAttempts = 100;
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

std::string TemporaryName(const std::string& name, const std::string& runId) {
  // With a run id of 10 bytes the tail takes 1 + 10 + 1 + 8 + 4 = 24, so where NAME_MAX is 255 the
  // name keeps up to 230 bytes. The run id must be short enough for that subtraction not to wrap.
  const std::string tail =
      "." + runId + "-" + RandomHexDigits(kRandomDigits) + std::string(kSuffix);
  // A long name is cut: the tail alone tells whose the file is.
  const std::size_t room = NAME_MAX - 1 - tail.size();
  std::string fileName = ".";
  fileName.append(name, 0, room).append(tail);
  return fileName;
}

}  // namespace

TemporaryFile::TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

// The source is left with no descriptor and nothing to remove, so its destructor cannot close or
// delete what the new object now owns.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      removeAtEnd_(std::exchange(other.removeAtEnd_, false)) {}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (removeAtEnd_) unlink(path_.c_str());
}

int TemporaryFile::close() {
  // The descriptor is given up even when the close fails, so the destructor does not close a
  // number that may since belong to another file.
  const int closed = ::close(std::exchange(fd_, -1));
  return closed == 0 ? 0 : errno;
}

int TemporaryFile::renameOver(const std::string& target) {
  if (rename(path_.c_str(), target.c_str()) != 0) return errno;
  removeAtEnd_ = false;
  return 0;
}

Expected<TemporaryFile> CreateTemporaryFile(RunLock& run, const std::string& folder,
                                            const std::string& name) {
  run.noteFolder(folder);
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    std::string path = folder + TemporaryName(name, run.id());
    // 0666: the umask decides, as for any file the user creates.
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return TemporaryFile(fd, std::move(path));
    // Only a name already taken is worth another try with new random digits.
    if (errno != EEXIST) return SystemError{errno};
  }
  return SystemError{EEXIST};
}

bool IsTemporaryFileOf(std::string_view name, std::string_view runId) {
  // "." name "." run id "-" random ".tmp", with a name of one byte at least.
  const std::size_t tailSize = 1 + runId.size() + 1 + kRandomDigits + kSuffix.size();
  // The least size counts the leading dot and one byte of name, and keeps the cuts below within
  // the string.
  if (!name.starts_with('.') || !name.ends_with(kSuffix) || name.size() < 2 + tailSize) {
    return false;
  }
  const std::string_view tail = name.substr(name.size() - tailSize);
  const std::string_view random = tail.substr(1 + runId.size() + 1, kRandomDigits);
  return tail[0] == '.' && tail.substr(1, runId.size()) == runId && tail[1 + runId.size()] == '-' &&
         IsLowerHex(random);
}

}  // namespace folimor
