#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "tests/faults/child_program.h"

namespace folimor::testing {

// Does `work` in a child process that runs as `user`; true when it succeeded.
inline bool AsUser(const ChildUser& user, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool done =
        setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0 && work();
    _exit(done ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace folimor::testing
