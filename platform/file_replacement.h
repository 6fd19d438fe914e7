#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content_sink.h"
#include "platform/expected.h"
#include "platform/file_identity.h"
#include "platform/temporary_file.h"

namespace folimor {

struct ReplacementTarget;

// Which step of a file replacement failed.
enum class WriteFailure { None, Create, Write };

struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  int posixErrno = 0;
  bool ok() const { return failure == WriteFailure::None; }
};

// A failure while files are put in place: a flush (WriteFailure::Write) or a rename (Create).
// `path` is the file it concerns, as given to stage: the one whose rename failed, or the first
// of those a flush concerned.  `wholeFolder` tells that the failure concerns every file waiting
// in that file's folder, and none elsewhere.
struct CommitResult : WriteResult {
  std::string path;
  bool wholeFolder = false;
};

// Files replaced together so that they reach the disk with one flush rather than one each.
// Every file is written at once into a new file beside its target, whose write-back starts
// right away; commit() then flushes them all, renames each over its target in the order they
// came, and flushes each folder once.  A killed process so leaves every target either old and
// whole or new and whole.  A target keeps its permission bits (a new one gets 0666 less the
// umask); a symbolic link is followed and its target replaced, except a link that someone else
// planted in a sticky folder open to everyone.  Only where a folder refuses new files is an
// existing writable file rewritten in place, at once and on the disk, journaled in a recovery
// copy (in_place_rewrite.h).  The new files carry this run's id (run_lock.h), so that a later
// start removes them should the run be killed.
class ReplacementBatch {
 public:
  // Bounds on the extra disk space that files waiting to be put in place take up: full() tells
  // when either is reached.
  static constexpr std::size_t kMostWaitingFiles = 1000;
  static constexpr std::uint64_t kMostWaitingBytes = 256u << 20;

  ReplacementBatch() = default;
  // Removes the new files of anything not yet put in place.
  ~ReplacementBatch();
  ReplacementBatch(const ReplacementBatch&) = delete;
  ReplacementBatch& operator=(const ReplacementBatch&) = delete;

  // Writes the new contents of `path`.  A failure leaves the target as it was.
  WriteResult stage(const std::string& path, const ContentWriter& write);

  // True when the files waiting to be put in place are so many or so large that they should be.
  bool full() const;

  // True when `path` is the target of a file waiting to be put in place.
  bool holds(const std::string& path);

  // True when `file` is the existing target of a file waiting to be put in place: what holds()
  // tells for a path that names an existing file, known without looking the path up again.
  bool replaces(const FileIdentity& file) const;

  // Puts every waiting file in place, on the disk.  On a failure the files before the one that
  // failed are in place, and it and those after it are dropped; a flush that fails drops all.
  CommitResult commit();

 private:
  struct Waiting {
    std::string path;  // as given
    TemporaryFile file;
    std::string target;
    std::string folder;
  };
  // A name in a folder, whatever path leads to the folder.
  struct FolderEntry {
    FileIdentity folder;
    std::string name;
    auto operator<=>(const FolderEntry&) const = default;
  };
  // The waiting files on one file system.  They are flushed through a descriptor opened when
  // the first of them was written, so that any write-back error since then shows in the flush.
  struct FlushGroup {
    std::uint64_t device;
    int fd;
    std::size_t files;
    std::string firstPath;  // as given
    bool oneFolder;         // all lie in the folder of firstPath, as given
  };

  // Adds the written new file of `path` to those waiting, once it is closed.
  WriteResult queue(const std::string& path, const ReplacementTarget& target, TemporaryFile file,
                    std::uint64_t size);
  Expected<FileIdentity> folderIdentity(const std::string& folder);
  FlushGroup* flushGroupOf(std::uint64_t device);
  // Forgets every waiting file; the new files not yet in place are removed.
  void drop();

  std::vector<Waiting> waiting_;
  std::vector<FlushGroup> flushGroups_;
  std::set<FolderEntry> waitingTargets_;
  std::set<FileIdentity> replacedFiles_;  // the existing targets of waitingTargets_
  std::uint64_t waitingBytes_ = 0;
  std::map<std::string, FileIdentity> folders_;
};

// Puts `contents` into the file at `path`, created or replaced as ReplacementBatch does, on the
// disk when it returns.
WriteResult ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace folimor
