#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/child_program.h"
#include "tests/faults/strace.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {

// The built program copied into a throw-away folder of its own, with its preferences (report
// the pages, open none), a template and the settings file in use beside it, and a state folder
// of its own.  It is started from another folder, headless.
class ProgramFolder {
 public:
  static constexpr const char* kTemplate =
      "<title>%PAGE%</title>\r\n<a href=\"%PREV%\">prev</a> <a href=\"%NEXT%\">next</a>\r\n"
      "%BODY%";

  ProgramFolder() {
    std::filesystem::copy_file(FOLIMOR_EXECUTABLE, folder_.file("folimor"));
    folder_.write("folimor.ini", "[Option]\r\nFinishAndReport=1\r\nFinishAndBrowser=0\r\n");
    WriteSettingsInUse(folder_, kTemplate,
                       "PrevHTML=%PREV%\r\nNextHTML=%NEXT%\r\nPageNumber=%PAGE%\r\n");
  }

  // Starts the program; with a `wrapper` (strace and its options, say), starts that, with the
  // program and `arguments` after the wrapper's own.
  std::unique_ptr<ChildProgram> start(const std::vector<std::string>& arguments,
                                      std::optional<ChildUser> user = std::nullopt,
                                      const Wrapper& wrapper = {}) const {
    std::vector<std::string> command = wrapper.command;
    command.push_back(folder_.file("folimor"));
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = environment();
    variables.insert(variables.end(), wrapper.environment.begin(), wrapper.environment.end());
    return std::make_unique<ChildProgram>(
        command.front(), std::vector<std::string>(command.begin() + 1, command.end()), work_.path(),
        runtime_.path(), user, variables);
  }

  ChildResult run(const std::vector<std::string>& arguments,
                  std::optional<ChildUser> user = std::nullopt, const Wrapper& wrapper = {}) const {
    return start(arguments, user, wrapper)->wait();
  }

  // Lets `user` start the program from its folders; the program's folder, as in an installation
  // of the user's own, and the runtime and state folders, as a login session's are, become
  // theirs.
  void openTo(const ChildUser& user) const {
    for (const std::string& folder : {folder_.path(), work_.path()}) chmod(folder.c_str(), 0755);
    for (const std::string& folder : {folder_.path(), runtime_.path(), state_.path()}) {
      if (chown(folder.c_str(), user.uid, user.gid) != 0) {
        throw std::runtime_error("cannot hand over " + folder);
      }
    }
  }

  // What the program's runs start with besides the locale and the runtime folder.
  std::vector<std::string> environment() const { return {"XDG_STATE_HOME=" + state_.path()}; }

  // The runtime folder that the program's runs are given.
  const std::string& runtimeFolder() const { return runtime_.path(); }

  // The program's own state folder, where its locks and recovery copies lie.
  std::string stateFolder() const { return state_.file("folimor"); }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  TempFolder work_;
  TempFolder runtime_;
  TempFolder state_;
};

// True when `page` is one that a run wrote from the template above for page `number`.
inline bool IsWrittenPage(const std::string& page, int number) {
  return page.rfind("<title>" + std::to_string(number) + "</title>\r\n", 0) == 0;
}

// The message of the error report that a headless run printed: the line after the caption, as
// the report shows it (with the "." it adds).  Empty when the run printed no error report.
inline std::string ReportedError(const ChildResult& result) {
  const std::string caption = "Folimor ver1.1\n";
  if (result.err.compare(0, caption.size(), caption) != 0) return {};
  const std::size_t start = caption.size();
  return result.err.substr(start, result.err.find('\n', start) - start);
}

}  // namespace folimor::testing
