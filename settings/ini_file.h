#pragma once

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/error.h"
#include "settings/ini_document.h"

namespace folimor {

// The INI file at `path` as it stands; empty when it is missing or cannot be read.
IniDocument ReadIniDocument(const std::string& path);

// The settings file at `path`, as ReadIniDocument reads it, except that something other than a
// regular file there (a folder, a FIFO, a device) throws Error "%s は開けません", the path shown
// through `codePage`.
IniDocument ReadSettingsDocument(const std::string& path, const CodePage& codePage);

// The error of a write that fails: "%s に書き込めません", the path shown through `codePage`.
Error CannotWriteError(const std::string& path, const CodePage& codePage);

// One value to write: its section, its key and the value.
struct IniValue {
  std::string section;
  std::string key;
  std::string value;
};

// Writes the values in order, as one replacement of the file, keeping every other line as it
// stands: the change is on the disk when this returns, and a failure leaves the old file whole.
// Throws Error "%s に書き込めません", the path shown through `codePage`, also for a value holding
// a line break (it would end the line) and for an existing file that cannot be read (its other
// lines would be lost).
void WriteIniValues(const std::string& path, const std::vector<IniValue>& values,
                    const CodePage& codePage = CodePage::fromEnvironment());

}  // namespace folimor
