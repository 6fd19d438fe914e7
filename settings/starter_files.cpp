#include "settings/starter_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/file_replacement.h"
#include "platform/input_file.h"
#include "platform/io_error.h"
#include "platform/program_stand_in.h"
#include "platform/user_folders.h"
#include "settings/ini_file.h"
#include "settings/preferences.h"

namespace folimor {

namespace {

constexpr const char* kStarterTemplateName = "template.html";

bool Exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

std::string ReadiedStandInProgramPath(const std::string& programPath, const CodePage& codePage) {
  std::string standIn = StandInProgramPath(programPath);
  if (standIn == programPath) return standIn;
  const std::string folder = FolderOf(standIn);
  if (!MadeUserFolder(folder)) throw IoError::fromErrno(errno);
  for (const char* name : {kDefaultSettingsFileName, kStarterTemplateName}) {
    const std::string starter = FolderOf(programPath) + name;
    const std::string copy = folder + name;
    if (Exists(copy) || !Exists(starter)) continue;
    if (!ReplaceFileContents(copy, InputFile(starter).readAll()).ok()) {
      throw CannotWriteError(copy, codePage);
    }
  }
  return standIn;
}

}  // namespace folimor
