#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_sink.h"
#include "platform/in_place_rewrite.h"
#include "platform/replacement_target.h"
#include "platform/run_lock.h"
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

// The folder part of a path as given, empty or ending with "/".
std::string GivenFolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The renames reach the disk with the folder.  A folder that cannot be flushed at all is no
// failure.
bool FlushFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool flushed = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  const int flushErrno = errno;
  close(fd);
  errno = flushErrno;
  return flushed;
}

}  // namespace

ReplacementBatch::~ReplacementBatch() { drop(0); }

WriteResult ReplacementBatch::stage(const std::string& path, const ContentWriter& write) {
  ReplacementTarget target;
  if (const WriteResult resolved = ResolveReplacementTarget(path, target); !resolved.ok()) {
    return resolved;
  }
  RunLock& run = ThisRun();
  const std::optional<TemporaryFile> file = CreateTemporaryFile(run, target.folder, target.name);
  if (!file) {
    const int createErrno = errno;
    if (!target.old || !RefusesNewFiles(createErrno)) return {WriteFailure::Create, createErrno};
    StringSink contents;
    write(contents);
    return RewriteInPlace(run, target, contents.text());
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
  WriteResult result;
  std::uint64_t folderDevice = 0;
  std::uint64_t folderInode = 0;
  int flushFd = -1;
  if (!sink.finish()) {
    result = {WriteFailure::Write, errno};
  } else if (!folderIdentity(target.folder, folderDevice, folderInode)) {
    result = {WriteFailure::Create, errno};
  } else if (flushGroupOf(folderDevice) == nullptr &&
             (flushFd = fcntl(file->fd, F_DUPFD_CLOEXEC, 0)) < 0) {
    result = {WriteFailure::Write, errno};
  }
  if (result.ok()) StartWriteBack(file->fd, sink.written());
  if (close(file->fd) != 0 && result.ok()) result = {WriteFailure::Write, errno};
  if (!result.ok()) {
    if (flushFd >= 0) close(flushFd);
    unlink(file->path.c_str());
    return result;
  }
  // The new file lies in the folder, so on the folder's file system.
  if (FlushGroup* group = flushGroupOf(folderDevice)) {
    ++group->files;
    group->oneFolder = group->oneFolder && GivenFolderOf(path) == GivenFolderOf(group->firstPath);
  } else {
    flushGroups_.push_back({folderDevice, flushFd, 1, path, true});
  }
  Identity identity{folderDevice, folderInode, target.name};
  waitingTargets_.insert(identity);
  if (target.old) replacedFiles_.insert(IdentityOf(*target.old));
  waiting_.push_back({path, file->path, target.path, target.folder, std::move(identity)});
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
  for (const FlushGroup& group : flushGroups_) {
    // A file of its own, or its file system once for all.
    if ((group.files == 1 ? fsync(group.fd) : syncfs(group.fd)) != 0) {
      result = {{WriteFailure::Write, errno}, group.firstPath, group.oneFolder};
      drop(0);
      return result;
    }
  }
  // Each folder renamed into, with the first file renamed there.
  std::map<std::string, std::string> renamedFolders;
  for (std::size_t index = 0; index < waiting_.size(); ++index) {
    const Waiting& file = waiting_[index];
    if (rename(file.temporaryPath.c_str(), file.target.c_str()) != 0) {
      result = {{WriteFailure::Create, errno}, file.path, false};
      drop(index);
      break;
    }
    renamedFolders.emplace(file.folder, file.path);
  }
  for (const auto& [folder, firstPath] : renamedFolders) {
    if (!FlushFolder(folder) && result.ok()) {
      result = {{WriteFailure::Write, errno}, firstPath, true};
    }
  }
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

ReplacementBatch::FlushGroup* ReplacementBatch::flushGroupOf(std::uint64_t device) {
  for (FlushGroup& group : flushGroups_) {
    if (group.device == device) return &group;
  }
  return nullptr;
}

void ReplacementBatch::drop(std::size_t from) {
  for (std::size_t index = from; index < waiting_.size(); ++index) {
    unlink(waiting_[index].temporaryPath.c_str());
  }
  waiting_.clear();
  for (const FlushGroup& group : flushGroups_) close(group.fd);
  flushGroups_.clear();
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
