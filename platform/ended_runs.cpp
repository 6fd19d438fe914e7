#include "platform/ended_runs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "platform/file_identity.h"
#include "platform/recovery_copy.h"
#include "platform/run_lock.h"
#include "platform/temporary_file.h"
#include "platform/whole_file.h"

namespace folimor {

namespace {

// The names in `folder`; empty when it cannot be listed.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return names;
  while (const dirent* entry = readdir(directory)) names.emplace_back(entry->d_name);
  closedir(directory);
  return names;
}

// What a run left in the state folder: its recovery copies, finished or not.
struct RunFiles {
  std::vector<std::string> copies;
  std::vector<std::string> partialCopies;
};

std::map<std::string, RunFiles> RunsIn(const std::string& stateFolder) {
  std::map<std::string, RunFiles> runs;
  for (const std::string& name : NamesIn(stateFolder)) {
    if (name.ends_with(".lock") && IsRunId(name.substr(0, name.size() - 5))) {
      runs[name.substr(0, name.size() - 5)];
    } else if (const std::optional<CopyName> copy = ParseCopyName(name)) {
      RunFiles& files = runs[copy->runId];
      (copy->finished ? files.copies : files.partialCopies).push_back(stateFolder + name);
    }
  }
  return runs;
}

// True when `status` is that of the file that `copy` was made of.
bool IsCopiedFile(const struct stat& status, const RecoveryCopyContents& copy) {
  return S_ISREG(status.st_mode) && IdentityOf(status) == copy.file;
}

// Writes the copy's old bytes back into its file, when the file is still the one copied.
std::optional<UnrestoredFile> PutBack(const std::string& copyPath) {
  const std::optional<RecoveryCopyContents> copy = ReadRecoveryCopy(copyPath);
  if (!copy) return UnrestoredFile{{}, copyPath, false, EINVAL};
  UnrestoredFile unrestored{copy->filePath, copyPath, false, 0};
  // Looked at before it is opened, so that another file in its place is told as such, also one
  // that this user may not write.
  struct stat status;
  if (lstat(copy->filePath.c_str(), &status) != 0) {
    unrestored.posixErrno = errno;
    return unrestored;
  }
  unrestored.replaced = !IsCopiedFile(status, *copy);
  if (unrestored.replaced) return unrestored;
  const int fd = open(copy->filePath.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    unrestored.posixErrno = errno;
    return unrestored;
  }
  if (fstat(fd, &status) != 0) {
    unrestored.posixErrno = errno;
  } else if (!IsCopiedFile(status, *copy)) {
    unrestored.replaced = true;
  } else if (!WriteWholeFile(fd, copy->oldBytes)) {
    unrestored.posixErrno = errno;
  }
  close(fd);
  if (unrestored.replaced || unrestored.posixErrno != 0) return unrestored;
  RemoveRecoveryCopy(copyPath);
  return std::nullopt;
}

// Removes the temporary files that the run `runId` made in `folder`.
void RemoveTemporaryFiles(const std::string& folder, const std::string& runId) {
  for (const std::string& name : NamesIn(folder)) {
    if (IsTemporaryFileOf(name, runId)) unlink((folder + name).c_str());
  }
}

}  // namespace

std::vector<UnrestoredFile> CleanUpAfterEndedRuns(const std::string& stateFolder) {
  std::vector<UnrestoredFile> unrestored;
  for (const auto& [runId, files] : RunsIn(stateFolder)) {
    std::optional<EndedRun> ended = EndedRun::takeOver(stateFolder, runId);
    if (!ended) continue;
    for (const std::string& copy : files.copies) {
      if (std::optional<UnrestoredFile> notPutBack = PutBack(copy)) {
        unrestored.push_back(std::move(*notPutBack));
      }
    }
    // An unfinished copy: the rewrite it was made for never began.
    for (const std::string& partial : files.partialCopies) unlink(partial.c_str());
    for (const std::string& folder : ended->notedFolders()) RemoveTemporaryFiles(folder, runId);
    ended->forget();
  }
  return unrestored;
}

}  // namespace folimor
