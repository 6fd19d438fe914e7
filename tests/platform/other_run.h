#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/run_lock.h"

namespace folimor::testing {

// Another run of the program, played by a child process with a lock of its own in a given state
// folder: it does its work, then either ends as a killed run would (its lock file stays, its lock
// is free) or goes on holding its lock until the object goes.
class OtherRun {
 public:
  enum class Then { Ends, GoesOn };

  OtherRun(const std::string& stateFolder, Then then, const std::function<void(RunLock&)>& work) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      RunLock run(stateFolder);
      if (!run.held()) _exit(2);
      work(run);
      if (write(ready[1], run.id().data(), run.id().size()) != 16) _exit(3);
      if (then == Then::GoesOn) pause();
      // Without the lock's destructor: gone as at a kill.
      _exit(0);
    }
    close(ready[1]);
    char id[16];
    const bool worked = read(ready[0], id, sizeof id) == sizeof id;
    close(ready[0]);
    id_.assign(id, sizeof id);
    if (!worked) throw std::runtime_error("the other run did not do its work");
    if (then == Then::Ends) waitpid(child_, nullptr, 0);
    goesOn_ = then == Then::GoesOn;
  }
  ~OtherRun() {
    if (!goesOn_) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;

  const std::string& id() const { return id_; }

 private:
  pid_t child_ = -1;
  std::string id_;
  bool goesOn_ = false;
};

}  // namespace folimor::testing
