#include "settings/ini_file.h"

#include <cerrno>

#include "platform/error.h"
#include "platform/file_replacement.h"
#include "platform/input_file.h"

namespace folimor {
namespace {

// The contents of the file that a write is about to change; empty for a file yet to be created.
std::string ContentsToChange(const std::string& path, const CodePage& codePage) {
  try {
    return InputFile(path).readAll();
  } catch (const IoError& error) {
    if (error.code() == IoError::codeFromErrno(ENOENT)) return {};
    throw CannotWriteError(path, codePage);
  }
}

// As ReadIniDocument, but something other than a regular file throws NotRegularFileError.
IniDocument ReadDocument(const std::string& path) {
  try {
    return IniDocument(InputFile(path).readAll());
  } catch (const NotRegularFileError&) {
    throw;
  } catch (const IoError&) {
    return IniDocument();
  }
}

}  // namespace

Error CannotWriteError(const std::string& path, const CodePage& codePage) {
  return Error(codePage.toUtf8(path) + " に書き込めません");
}

IniDocument ReadIniDocument(const std::string& path) {
  try {
    return ReadDocument(path);
  } catch (const NotRegularFileError&) {
    return IniDocument();
  }
}

IniDocument ReadSettingsDocument(const std::string& path, const CodePage& codePage) {
  try {
    return ReadDocument(path);
  } catch (const NotRegularFileError&) {
    throw Error(codePage.toUtf8(path) + " は開けません");
  }
}

void WriteIniValues(const std::string& path, const std::vector<IniValue>& values,
                    const CodePage& codePage) {
  for (const IniValue& entry : values) {
    if (entry.value.find_first_of("\r\n") != std::string::npos)
      throw CannotWriteError(path, codePage);
  }
  IniDocument document(ContentsToChange(path, codePage));
  for (const IniValue& entry : values) document.setValue(entry.section, entry.key, entry.value);
  if (!ReplaceFileContents(path, document.text()).ok()) throw CannotWriteError(path, codePage);
}

}  // namespace folimor
