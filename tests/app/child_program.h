#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace folimor {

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

}  // namespace folimor
