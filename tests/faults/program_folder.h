#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/child_program.h"
#include "tests/support/settings_in_use.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {

// The built program copied into a throw-away folder of its own, with its preferences (report
// the pages, open none), a template and the settings file in use beside it.  It is started from
// another folder, headless.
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

  std::unique_ptr<ChildProgram> start(const std::vector<std::string>& arguments,
                                      std::optional<ChildUser> user = std::nullopt) const {
    return std::make_unique<ChildProgram>(folder_.file("folimor"), arguments, work_.path(),
                                          runtime_.path(), user);
  }

  ChildResult run(const std::vector<std::string>& arguments,
                  std::optional<ChildUser> user = std::nullopt) const {
    return start(arguments, user)->wait();
  }

  // Lets `user` start the program from its folders; the runtime folder becomes theirs, as a
  // login session's is.
  void openTo(const ChildUser& user) const {
    for (const std::string& folder : {folder_.path(), work_.path()}) chmod(folder.c_str(), 0755);
    if (chown(runtime_.path().c_str(), user.uid, user.gid) != 0) {
      throw std::runtime_error("cannot hand over " + runtime_.path());
    }
  }

 private:
  TempFolder folder_;
  TempFolder work_;
  TempFolder runtime_;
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
