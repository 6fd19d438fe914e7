#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace folimor::testing {

// How a child program ended.
struct ChildResult {
  bool exited = false;  // false: ended by a signal
  int exitCode = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

// Someone to run a child program as, in place of this process's own user.
struct ChildUser {
  uid_t uid;
  gid_t gid;
};

// A program started as a user would start it on a machine without a display, with the locale
// C.UTF-8; its standard output and error go to files, so that it never waits for this process
// to read them.  It can be ended with SIGKILL at any moment.  `moreEnvironment` holds further
// "NAME=value" entries.
class ChildProgram {
 public:
  ChildProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workFolder, const std::string& runtimeFolder,
               std::optional<ChildUser> user = std::nullopt,
               const std::vector<std::string>& moreEnvironment = {}) {
    std::vector<std::string> environment = childEnvironment(runtimeFolder, moreEnvironment);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int out = openCapture("out");
    const int err = openCapture("err");

    pid_ = fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here to exec.
      if (dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
      if (user &&
          (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0)) {
        _exit(126);
      }
      if (chdir(workFolder.c_str()) != 0) _exit(126);
      execve(program.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    close(out);
    close(err);
    if (pid_ < 0) throw std::runtime_error("fork failed");
  }
  ~ChildProgram() {
    if (!finished_) {
      kill();
      wait();
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  pid_t pid() const { return pid_; }

  void kill(int signal = SIGKILL) const { ::kill(pid_, signal); }

  // True once the program has ended; it is then reaped, and wait() gives its result at once.
  bool hasEnded() {
    if (finished_) return true;
    return reap(WNOHANG);
  }

  // Waits for the program to end.
  ChildResult wait() {
    if (!finished_) reap(0);
    ChildResult result;
    result.exited = WIFEXITED(status_);
    result.exitCode = result.exited ? WEXITSTATUS(status_) : -1;
    result.signal = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
    result.out = capture_.read("out");
    result.err = capture_.read("err");
    return result;
  }

 private:
  static std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
  }

  static std::vector<std::string> childEnvironment(const std::string& runtimeFolder,
                                                   const std::vector<std::string>& more) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view name = NameOf(*variable);
      const bool given = std::any_of(more.begin(), more.end(), [name](const std::string& entry) {
        return NameOf(entry) == name;
      });
      if (given || name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
          name == "LC_ALL" || name == "XDG_RUNTIME_DIR" || name == "XDG_STATE_HOME") {
        continue;
      }
      environment.emplace_back(*variable);
    }
    environment.push_back("LC_ALL=C.UTF-8");
    // As in a login session; without it Qt would speak of the missing folder.
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeFolder);
    environment.insert(environment.end(), more.begin(), more.end());
    return environment;
  }

  int openCapture(const std::string& name) const {
    const std::string path = capture_.file(name);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    return fd;
  }

  bool reap(int options) {
    pid_t ended;
    do {
      ended = waitpid(pid_, &status_, options);
    } while (ended < 0 && errno == EINTR);
    finished_ = ended == pid_;
    return finished_;
  }

  TempFolder capture_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool finished_ = false;
};

}  // namespace folimor::testing
