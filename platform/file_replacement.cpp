#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_sink.h"
#include "platform/in_place_rewrite.h"
#include "platform/replacement_target.h"
#include "platform/symbolic_link.h"
#include "platform/temporary_file.h"

namespace folimor {

namespace {

// Bounds on the extra disk space that files waiting to be put in place take up.
constexpr std::size_t kMostWaitingFiles = 1000;
constexpr std::uint64_t kMostWaitingBytes = 256u << 20;

bool RefusesNewFiles(int posixErrno) {
  return posixErrno == EACCES || posixErrno == EPERM || posixErrno == EROFS;
}

// A file at least this large starts on its way to the disk as soon as it is written.  Smaller ones
// wait for the flush at commit, where the system joins their writes: starting each small page on
// its own made a book of 12 KB pages about a quarter slower.
constexpr std::uint64_t kEarlyWriteBackSize = 1 << 20;

// Starts writing a large file's pages to the disk without waiting, so that the flush at commit
// finds most of the work done.  Where the system cannot, the flush does it all.
void StartWriteBack(int fd, std::uint64_t size) {
  if (size >= kEarlyWriteBackSize) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool FlushFile(const std::string& path, bool wholeFileSystem) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = (wholeFileSystem ? syncfs(fd) : fsync(fd)) == 0;
  const int flushErrno = errno;
  close(fd);
  errno = flushErrno;
  return flushed;
}

// Best effort: the renames reach the disk with the folder.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

ReplacementBatch::~ReplacementBatch() { drop(0); }

WriteResult ReplacementBatch::stage(const std::string& path, const ContentWriter& write) {
  ReplacementTarget target;
  if (const WriteResult resolved = ResolveReplacementTarget(path, target); !resolved.ok()) {
    return resolved;
  }
  removeLeftovers(target.folder, target.name);
  const std::optional<TemporaryFile> file = CreateTemporaryFile(target.folder, target.name);
  if (!file) {
    const int createErrno = errno;
    if (!target.old || !RefusesNewFiles(createErrno)) return {WriteFailure::Create, createErrno};
    StringSink contents;
    write(contents);
    return RewriteInPlace(target, contents.text());
  }

  if (target.old) TakeOverOwnerAndMode(file->fd, *target.old);
  FileSink sink(file->fd);
  try {
    write(sink);
  } catch (...) {
    close(file->fd);
    unlink(file->path.c_str());
    throw;
  }
  bool written = sink.finish();
  int writeErrno = errno;
  if (written) StartWriteBack(file->fd, sink.written());
  if (close(file->fd) != 0 && written) {
    written = false;
    writeErrno = errno;
  }
  std::uint64_t folderDevice = 0;
  std::uint64_t folderInode = 0;
  WriteResult result;
  if (!written) {
    result = {WriteFailure::Write, writeErrno};
  } else if (!folderIdentity(target.folder, folderDevice, folderInode)) {
    result = {WriteFailure::Create, errno};
  }
  if (!result.ok()) {
    unlink(file->path.c_str());
    return result;
  }
  // The new file lies in the folder, so on the folder's file system.
  Identity identity{folderDevice, folderInode, target.name};
  waitingTargets_.insert(identity);
  if (target.old) replacedFiles_.insert(IdentityOf(*target.old));
  waiting_.push_back(
      {path, file->path, target.path, target.folder, folderDevice, std::move(identity)});
  waitingBytes_ += sink.written();
  return result;
}

bool ReplacementBatch::full() const {
  return waiting_.size() >= kMostWaitingFiles || waitingBytes_ >= kMostWaitingBytes;
}

bool ReplacementBatch::holds(const std::string& path) {
  if (waiting_.empty()) return false;
  const std::optional<std::string> finalPath = FinalLinkTarget(path);
  if (!finalPath) return false;
  const std::size_t nameStart = finalPath->rfind('/') + 1;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  if (!folderIdentity(finalPath->substr(0, nameStart), device, inode)) return false;
  return waitingTargets_.contains(Identity{device, inode, finalPath->substr(nameStart)});
}

bool ReplacementBatch::replaces(const FileIdentity& file) const {
  return replacedFiles_.contains(file);
}

CommitResult ReplacementBatch::commit() {
  CommitResult result;
  if (waiting_.empty()) return result;
  // One flush for all: a file of its own, or each file system once.
  std::set<std::uint64_t> flushedDevices;
  for (const Waiting& file : waiting_) {
    if (!flushedDevices.insert(file.device).second) continue;
    if (!FlushFile(file.temporaryPath, waiting_.size() > 1)) {
      result.failure = WriteFailure::Write;
      result.posixErrno = errno;
      result.path = file.path;
      drop(0);
      return result;
    }
  }
  std::set<std::string> renamedFolders;
  for (std::size_t index = 0; index < waiting_.size(); ++index) {
    const Waiting& file = waiting_[index];
    if (rename(file.temporaryPath.c_str(), file.target.c_str()) != 0) {
      result.failure = WriteFailure::Create;
      result.posixErrno = errno;
      result.path = file.path;
      drop(index);
      break;
    }
    renamedFolders.insert(file.folder);
  }
  for (const std::string& folder : renamedFolders) FlushFolder(folder);
  drop(waiting_.size());
  return result;
}

bool ReplacementBatch::folderIdentity(const std::string& folder, std::uint64_t& device,
                                      std::uint64_t& inode) {
  auto known = folders_.find(folder);
  if (known == folders_.end()) {
    struct stat status;
    if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return false;
    known =
        folders_
            .emplace(folder, std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino))
            .first;
  }
  device = known->second.first;
  inode = known->second.second;
  return true;
}

void ReplacementBatch::removeLeftovers(const std::string& folder, const std::string& name) {
  auto listed = leftovers_.find(folder);
  if (listed == leftovers_.end()) {
    listed = leftovers_.emplace(folder, LeftoverTemporaryFiles(folder)).first;
  }
  const auto found = listed->second.find(name);
  if (found == listed->second.end()) return;
  for (const std::string& path : found->second) unlink(path.c_str());
  listed->second.erase(found);
}

void ReplacementBatch::drop(std::size_t from) {
  for (std::size_t index = from; index < waiting_.size(); ++index) {
    unlink(waiting_[index].temporaryPath.c_str());
  }
  waiting_.clear();
  waitingTargets_.clear();
  replacedFiles_.clear();
  waitingBytes_ = 0;
}

WriteResult ReplaceFileContents(const std::string& path, std::string_view contents) {
  ReplacementBatch batch;
  const WriteResult staged =
      batch.stage(path, [contents](ContentSink& sink) { sink.put(contents); });
  if (!staged.ok()) return staged;
  return batch.commit();
}

}  // namespace folimor
