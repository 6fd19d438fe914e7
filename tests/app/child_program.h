#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace folimor::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Starts `program` with `arguments` from `workFolder`, as a user would start it on a machine
// without a display, and waits for it to end.  `runtimeFolder` stands for the login session's
// runtime folder; empty, the session has none.  With `standardOutputFile`, standard output goes
// to that file.  `moreEnvironment` adds variables or replaces them.
inline ProgramResult RunProgram(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& workFolder, const std::string& runtimeFolder,
                                const std::string& standardOutputFile = {},
                                const std::map<std::string, std::string>& moreEnvironment = {}) {
  const auto qtPath = [](const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
  };
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(variable);
  }
  environment.insert("LC_ALL", "C.UTF-8");
  // As in a login session; without it Qt warns on standard error about the missing folder.
  environment.remove("XDG_RUNTIME_DIR");
  if (!runtimeFolder.empty()) environment.insert("XDG_RUNTIME_DIR", qtPath(runtimeFolder));
  for (const auto& [name, value] : moreEnvironment) {
    environment.insert(QString::fromStdString(name), qtPath(value));
  }
  QStringList qtArguments;
  for (const std::string& argument : arguments) qtArguments << qtPath(argument);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(qtPath(workFolder));
  if (!standardOutputFile.empty()) process.setStandardOutputFile(qtPath(standardOutputFile));
  process.start(qtPath(program), qtArguments);
  ProgramResult result;
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "the program did not end normally";
    return result;
  }
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

// True when a program can be given a terminal here; a build container may have no /dev/pts.
inline bool TerminalsAvailable() {
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0) return false;
  close(terminal);
  return true;
}

// Starts `program` as RunProgram does, but on a terminal of 80 columns that takes both its
// standard output and standard error; gives all it wrote there (the terminal makes each "\n"
// "\r\n").
inline std::string RunProgramOnTerminal(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const std::string& workFolder,
                                        const std::string& runtimeFolder) {
  std::vector<char*> argv;
  std::vector<std::string> strings = {program};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  for (std::string& text : strings) argv.push_back(text.data());
  argv.push_back(nullptr);
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      unsetenv(variable);
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
    if (chdir(workFolder.c_str()) == 0) execv(program.c_str(), argv.data());
    _exit(127);
  }
  std::string written;
  if (child < 0) {
    ADD_FAILURE() << "no terminal for the program";
    return written;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(terminal, buffer, sizeof buffer);
    if (count > 0) {
      written.append(buffer, static_cast<std::size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO: the program has closed the terminal
    }
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return written;
}

}  // namespace folimor::testing
