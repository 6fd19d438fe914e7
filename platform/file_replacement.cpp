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

// Writes the new contents into the file: how many bytes they are, or the write's error.
Expected<std::uint64_t> WriteContents(int fd, const ContentWriter& write) {
  FileSink sink(fd);
  write(sink);
  if (!sink.finish()) return SystemError{errno};
  return sink.written();
}

// The renames reach the disk with the folder: 0, or the errno of its flush.  A folder that cannot
// be flushed at all is no failure.
int FlushFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  const int flushErrno = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return flushErrno == EINVAL || flushErrno == ENOTSUP ? 0 : flushErrno;
}

}  // namespace

ReplacementBatch::~ReplacementBatch() { drop(); }

WriteResult ReplacementBatch::stage(const std::string& path, const ContentWriter& write) {
  ReplacementTarget target;
  if (const WriteResult resolved = ResolveReplacementTarget(path, target); !resolved.ok()) {
    return resolved;
  }
  RunLock& run = ThisRun();
  Expected<TemporaryFile> file = CreateTemporaryFile(run, target.folder, target.name);
  if (!file) {
    if (!target.old || !RefusesNewFiles(file.error())) return {WriteFailure::Create, file.error()};
    StringSink contents;
    write(contents);
    return RewriteInPlace(run, target, contents.text());
  }
  if (target.old) TakeOverOwnerAndMode(file->fd(), *target.old);
  const Expected<std::uint64_t> size = WriteContents(file->fd(), write);
  if (!size) return {WriteFailure::Write, size.error()};
  return queue(path, target, std::move(*file), *size);
}

WriteResult ReplacementBatch::queue(const std::string& path, const ReplacementTarget& target,
                                    TemporaryFile file, std::uint64_t size) {
  const Expected<FileIdentity> folder = folderIdentity(target.folder);
  if (!folder) return {WriteFailure::Create, folder.error()};
  // The new file lies in the folder, so on the folder's file system.
  FlushGroup* group = flushGroupOf(folder->device);
  int flushFd = -1;
  if (group == nullptr && (flushFd = fcntl(file.fd(), F_DUPFD_CLOEXEC, 0)) < 0) {
    return {WriteFailure::Write, errno};
  }
  StartWriteBack(file.fd(), size);
  if (const int closeErrno = file.close(); closeErrno != 0) {
    if (flushFd >= 0) close(flushFd);
    return {WriteFailure::Write, closeErrno};
  }
  if (group != nullptr) {
    ++group->files;
    group->oneFolder = group->oneFolder && GivenFolderOf(path) == GivenFolderOf(group->firstPath);
  } else {
    flushGroups_.push_back({folder->device, flushFd, 1, path, true});
  }
  waitingTargets_.insert({*folder, target.name});
  if (target.old) replacedFiles_.insert(IdentityOf(*target.old));
  waiting_.push_back({path, std::move(file), target.path, target.folder});
  waitingBytes_ += size;
  return {};
}

bool ReplacementBatch::full() const {
  return waiting_.size() >= kMostWaitingFiles || waitingBytes_ >= kMostWaitingBytes;
}

bool ReplacementBatch::holds(const std::string& path) {
  if (waiting_.empty()) return false;
  const Expected<LinkTarget> followed = FinalLinkTarget(path);
  if (!followed) return false;
  const std::size_t nameStart = followed->path.rfind('/') + 1;
  const Expected<FileIdentity> folder = folderIdentity(followed->path.substr(0, nameStart));
  return folder && waitingTargets_.contains({*folder, followed->path.substr(nameStart)});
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
      drop();
      return result;
    }
  }
  // Each folder renamed into, with the first file renamed there.
  std::map<std::string, std::string> renamedFolders;
  for (Waiting& file : waiting_) {
    if (const int renameErrno = file.file.renameOver(file.target); renameErrno != 0) {
      result = {{WriteFailure::Create, renameErrno}, file.path, false};
      break;
    }
    renamedFolders.emplace(file.folder, file.path);
  }
  // The files from the one that failed on are removed before the folders are flushed.
  if (!result.ok()) drop();
  for (const auto& [folder, firstPath] : renamedFolders) {
    if (const int flushErrno = FlushFolder(folder); flushErrno != 0 && result.ok()) {
      result = {{WriteFailure::Write, flushErrno}, firstPath, true};
    }
  }
  drop();
  return result;
}

Expected<FileIdentity> ReplacementBatch::folderIdentity(const std::string& folder) {
  if (const auto known = folders_.find(folder); known != folders_.end()) return known->second;
  struct stat status;
  if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return SystemError{errno};
  return folders_.emplace(folder, IdentityOf(status)).first->second;
}

ReplacementBatch::FlushGroup* ReplacementBatch::flushGroupOf(std::uint64_t device) {
  for (FlushGroup& group : flushGroups_) {
    if (group.device == device) return &group;
  }
  return nullptr;
}

void ReplacementBatch::drop() {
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
