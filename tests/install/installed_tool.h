#pragma once

#include <QStandardPaths>
#include <QString>

namespace folimor::testing {

// Whether the program `tool` is found on the PATH.
inline bool Installed(const char* tool) {
  return !QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty();
}

}  // namespace folimor::testing
