/*
 * Keeps a file's old bytes in a copy with a header that names the file, and reads or removes such
 * copies later. Saving writes a partial file, flushes it, renames it and flushes the folder, in
 * that order; a failure comes back as an errno value. The header and the file names are each built
 * in one function and parsed in another, so both sides must change together.
 */
#include "platform/recovery_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "platform/ascii_text.h"
#include "platform/current_folder.h"
#include "platform/input_file.h"
#include "platform/random_digits.h"

namespace folimor {

namespace {

constexpr std::string_view kFinishedSuffix = ".copy";
constexpr std::string_view kPartialSuffix = ".partial";
constexpr std::size_t kRandomDigits = 8;
constexpr std::string_view kFirstLine = "folimor recovery copy\n";

// The first line, then "<device> <inode> <length of the path>", the path and a line break, then
// the old bytes.
std::string Header(const std::string& filePath, const FileIdentity& file) {
  // The path's length stands before it because a path may itself hold a line break.
  return std::string(kFirstLine) + std::to_string(file.device) + ' ' + std::to_string(file.inode) +
         ' ' + std::to_string(filePath.size()) + '\n' + filePath + '\n';
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked for, so the loop goes on with what is left.
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fsync(fd) == 0;
  // close may change errno, and SaveRecoveryCopy reports the value that fsync left.
  const int flushErrno = errno;
  close(fd);
  errno = flushErrno;
  return flushed;
}

// Reads a decimal number ended by `end` from the front of `text`, and takes both off it.
template <typename Number>
bool TakeNumber(std::string_view& text, char end, Number& number) {
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end character must really be there: "12 " ended by a space gives 12, while "12" alone is
  // refused, as is a number too large for its type.
  if (error != std::errc() || stop == text.data() + text.size() || *stop != end) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
  return true;
}

}  // namespace

SavedCopy SaveRecoveryCopy(const RunLock& run, const std::string& filePath,
                           const FileIdentity& file, std::string_view oldBytes) {
  if (!run.held()) return {{}, EACCES};
  // The next start may find another current folder.
  std::string wholePath;
  try {
    wholePath = WholePath(filePath);
  } catch (const IoError&) {
    return {{}, ENOENT};
  }
  const std::string base = run.stateFolder() + run.id() + '-' + RandomHexDigits(kRandomDigits);
  const std::string partial = base + std::string(kPartialSuffix);
  SavedCopy saved{base + std::string(kFinishedSuffix)};

  // O_EXCL makes an existing name an error instead of overwriting another copy, and 0600 keeps the
  // old bytes from other users.
  const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return {{}, errno};
  bool whole = WriteAll(fd, Header(wholePath, file)) && WriteAll(fd, oldBytes) && fsync(fd) == 0;
  // Taken before close and unlink can change errno; it means something only when `whole` is false.
  int failure = errno;
  if (close(fd) != 0 && whole) {
    whole = false;
    failure = errno;
  }
  if (whole && rename(partial.c_str(), saved.path.c_str()) == 0) {
    // The new name is sure to last only once the folder is flushed. If that fails, the finished
    // copy is removed again, so that a later start does not put back a copy whose saving was
    // reported as failed.
    if (FlushFolder(run.stateFolder())) return saved;
    failure = errno;
    unlink(saved.path.c_str());
  } else {
    if (whole) failure = errno;
    unlink(partial.c_str());
  }
  return {{}, failure};
}

void RemoveRecoveryCopy(const std::string& copyPath) {
  if (unlink(copyPath.c_str()) != 0) return;
  FlushFolder(copyPath.substr(0, copyPath.rfind('/') + 1));
}

std::optional<RecoveryCopyContents> ReadRecoveryCopy(const std::string& copyPath) {
  std::string bytes;
  try {
    bytes = InputFile(copyPath).readAll();
  } catch (const IoError&) {
    return std::nullopt;
  }
  std::string_view rest = bytes;
  if (!rest.starts_with(kFirstLine)) return std::nullopt;
  rest.remove_prefix(kFirstLine.size());
  RecoveryCopyContents contents;
  std::size_t pathSize = 0;
  // The size test comes before the index, so `rest[pathSize]` is in range. The copy of an empty
  // file passes too, since the line break still follows the path.
  if (!TakeNumber(rest, ' ', contents.file.device) || !TakeNumber(rest, ' ', contents.file.inode) ||
      !TakeNumber(rest, '\n', pathSize) || rest.size() <= pathSize || rest[pathSize] != '\n') {
    return std::nullopt;
  }
  contents.filePath = rest.substr(0, pathSize);
  contents.oldBytes = rest.substr(pathSize + 1);
  return contents;
}

std::optional<CopyName> ParseCopyName(std::string_view name) {
  bool finished = false;
  if (name.ends_with(kFinishedSuffix)) {
    finished = true;
    name.remove_suffix(kFinishedSuffix.size());
  } else if (name.ends_with(kPartialSuffix)) {
    name.remove_suffix(kPartialSuffix.size());
  } else {
    return std::nullopt;
  }
  // A run id holds no dash, so the first one ends it: "0123456789abcdef-89abcdef.copy" gives the
  // id "0123456789abcdef", finished.
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !IsRunId(name.substr(0, dash)) ||
      name.size() - dash - 1 != kRandomDigits || !IsLowerHex(name.substr(dash + 1))) {
    return std::nullopt;
  }
  return CopyName{std::string(name.substr(0, dash)), finished};
}

}  // namespace folimor
