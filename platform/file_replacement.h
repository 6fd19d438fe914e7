#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/content_sink.h"
#include "platform/file_identity.h"

namespace folimor {

// Which step of a file replacement failed.
enum class WriteFailure { None, Create, Write };

struct WriteResult {
  WriteFailure failure = WriteFailure::None;
  int posixErrno = 0;
  bool ok() const { return failure == WriteFailure::None; }
};

// A failure while files are put in place, with the path (as given to stage) of the file it
// concerns.
struct CommitResult : WriteResult {
  std::string path;
};

// Files replaced together so that they reach the disk with one flush rather than one each.
// Every file is written at once into a new file beside its target, whose write-back starts
// right away; commit() then flushes them all, renames each over its target in the order they
// came, and flushes each folder once.  A killed process so leaves every target either old and
// whole or new and whole.  A target keeps its permission bits (a new one gets 0666 less the
// umask); a symbolic link is followed and its target replaced.  Only where a folder refuses new
// files is an existing writable file rewritten in place, at once and on the disk, with its space
// reserved first.  Temporary files that a killed process left beside a target are removed when
// that target is written.
class ReplacementBatch {
 public:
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
  // failed are in place, and it and those after it are dropped.
  CommitResult commit();

 private:
  // A file on its file system: device, inode of its folder, name.
  using Identity = std::tuple<std::uint64_t, std::uint64_t, std::string>;
  struct Waiting {
    std::string path;  // as given
    std::string temporaryPath;
    std::string target;
    std::string folder;
    std::uint64_t device;
    Identity identity;
  };

  bool folderIdentity(const std::string& folder, std::uint64_t& device, std::uint64_t& inode);
  void removeLeftovers(const std::string& folder, const std::string& name);
  void drop(std::size_t from);

  std::vector<Waiting> waiting_;
  std::set<Identity> waitingTargets_;
  std::set<FileIdentity> replacedFiles_;  // the existing targets of waitingTargets_
  std::uint64_t waitingBytes_ = 0;
  std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> folders_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>>
      leftovers_;
};

// Puts `contents` into the file at `path`, created or replaced as ReplacementBatch does, on the
// disk when it returns.
WriteResult ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace folimor
