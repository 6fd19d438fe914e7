#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace folimor {

// The lock that marks this run of the program as going on, held for as long as the process
// lives: an open file description lock on a file of its own in the state folder, "<id>.lock".
// The run's id is in the name of every file it leaves elsewhere (temporary files beside the
// pages, recovery copies), so that another run, in whatever PID namespace or on whatever machine
// shares the state folder, removes or restores them only once this lock is free: when the run
// is over, however it ended.  The lock file also lists the folders in which the run makes
// temporary files, so that a later start can remove what a killed run left there.
class RunLock {
 public:
  // Takes a new lock in `stateFolder` (ending with "/").  Without a state folder, or where no
  // lock file can be made there, the run goes on without one: held() is false, and what it
  // leaves is never taken for an ended run's.
  explicit RunLock(const std::optional<std::string>& stateFolder);
  // Removes the lock file and releases the lock.
  ~RunLock();
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  // Sixteen lower-case hex digits, new for every run.
  const std::string& id() const { return id_; }
  bool held() const { return fd_ >= 0; }
  // The state folder that holds the lock, when held.
  const std::string& stateFolder() const { return stateFolder_; }

  // Notes that the run makes temporary files in `folder` (empty for the current folder, else
  // ending with "/"), once per folder.
  void noteFolder(const std::string& folder);

 private:
  int fd_ = -1;
  pid_t owner_;  // a forked child that ends without starting another program leaves it alone
  std::string id_;
  std::string stateFolder_;
  std::string lockPath_;
  std::set<std::string> notedFolders_;
};

// The lock of this process's run, taken in MadeStateFolder() the first time it is asked for.
RunLock& ThisRun();

// True when `text` has the form of a run's id.
bool IsRunId(std::string_view text);

// "<id>.lock".
std::string LockFileName(std::string_view runId);

// The lock of a run that is over, taken over by a start that cleans up after that run, so that
// no other start does the same at the same time.
class EndedRun {
 public:
  // Takes over the lock of the run `runId` in `stateFolder` (ending with "/") when the run is
  // over: its lock file is free, or gone (a run removes it as it ends).  Nothing while the run
  // goes on, or when that cannot be told.
  static std::optional<EndedRun> takeOver(const std::string& stateFolder, const std::string& runId);
  ~EndedRun();
  EndedRun(EndedRun&& other) noexcept;
  EndedRun& operator=(EndedRun&&) = delete;
  EndedRun(const EndedRun&) = delete;
  EndedRun& operator=(const EndedRun&) = delete;

  // The folders in which the run noted that it made temporary files, each ending with "/".
  std::set<std::string> notedFolders() const;

  // Removes the run's lock file, once nothing of the run needs it any longer.
  void forget();

 private:
  EndedRun(int fd, std::string lockPath) : fd_(fd), lockPath_(std::move(lockPath)) {}

  int fd_;  // -1 where the run left no lock file
  std::string lockPath_;
};

}  // namespace folimor
