#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace folimor::testing {

// strace, with which the tests watch the system calls a program makes, or make one of them fail
// or end the program at exactly that call.
constexpr const char* kStrace = "/usr/bin/strace";

// Why strace cannot trace a program here (it is not installed, or tracing is not allowed, as in
// some containers), or empty.
inline std::string WhyStraceCannotRun() {
  if (access(kStrace, X_OK) != 0) return "strace is not installed";
  const std::string probe = std::string(kStrace) + " -qq -o /dev/null -e trace=none /bin/true";
  if (std::system(probe.c_str()) != 0) return "strace cannot trace a program here";
  return {};
}

// A command that starts the program under test, with what it adds to the program's environment.
struct Wrapper {
  std::vector<std::string> command;
  std::vector<std::string> environment;
};

// What a program under strace needs in its environment: LeakSanitizer, when the build has it,
// cannot work under ptrace, so leaks are not looked for there.
inline std::vector<std::string> TracedEnvironment() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return {std::string("ASAN_OPTIONS=") + (options != nullptr ? options : "") + ":detect_leaks=0"};
}

// strace and its options, up to the program, that trace `calls` (as -e trace takes them) of a
// program and all its threads into `log`, each descriptor shown with the path it is open on.
inline Wrapper Tracing(const std::string& log, const std::string& calls) {
  return {{kStrace, "-f", "-qq", "-y", "-o", log, "-e", "trace=" + calls, "--"},
          TracedEnvironment()};
}

// strace and its options, up to the program, that tamper with the program's system calls as
// -e inject has it ("fsync:error=EIO:when=2", "pwrite64:signal=KILL").
inline Wrapper Injecting(const std::string& injection) {
  return {{kStrace, "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + injection, "--"},
          TracedEnvironment()};
}

// One system call as strace logged it.
struct TracedCall {
  pid_t process;
  std::string name;
  std::string line;  // all of it after the process id
};

// The calls that the log at `path` holds, in order.
inline std::vector<TracedCall> ReadTrace(const std::string& path) {
  std::vector<TracedCall> calls;
  std::ifstream log(path);
  for (std::string line; std::getline(log, line);) {
    // "1234  write(...) = 5": the process id, padded with blanks.
    const std::size_t space = line.find(' ');
    const std::size_t call = line.find_first_not_of(' ', space);
    const std::size_t parenthesis = line.find('(', call);
    if (call == std::string::npos || parenthesis == std::string::npos) continue;
    calls.push_back({static_cast<pid_t>(std::stol(line.substr(0, space))),
                     line.substr(call, parenthesis - call), line.substr(call)});
  }
  return calls;
}

}  // namespace folimor::testing
