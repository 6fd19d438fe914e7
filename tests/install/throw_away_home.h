#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/child_program.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {

// A home folder of its own, with the desktop's folders pointed inside it: the user's data and
// configuration under the home, the system's in a folder beside it that holds no program.  Tools
// started here see only what a test puts there, and PATH holds only the system's folders, not
// ~/.local/bin.
class ThrowAwayHome {
 public:
  ThrowAwayHome() {
    std::filesystem::create_directories(system_.file("share/applications"));
    std::filesystem::create_directories(system_.file("config"));
  }

  const std::string& path() const { return home_.path(); }
  std::string file(const std::string& name) const { return home_.file(name); }
  const TempFolder& folder() const { return home_; }
  std::string systemApplications() const { return system_.file("share/applications"); }

  std::map<std::string, std::string> environment() const {
    return {{"HOME", home_.path()},
            {"XDG_DATA_HOME", home_.file(".local/share")},
            {"XDG_CONFIG_HOME", home_.file(".config")},
            {"XDG_DATA_DIRS", system_.file("share")},
            {"XDG_CONFIG_DIRS", system_.file("config")},
            {"XDG_CURRENT_DESKTOP", ""},
            {"PATH", "/usr/local/bin:/usr/bin:/bin"},
            {"FOLIMOR_BUILD", FOLIMOR_BUILD_DIR}};
  }

  // Runs `program` from `folder` (the home when empty), with the home's environment and `more`.
  ProgramResult run(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder = {},
                    const std::map<std::string, std::string>& more = {}) const {
    std::map<std::string, std::string> variables = environment();
    for (const auto& [name, value] : more) variables[name] = value;
    return RunProgram(program, arguments, folder.empty() ? home_.path() : folder, runtime_.path(),
                      {}, variables);
  }

  // A shell command line, run as a user types it.
  ProgramResult shell(const std::string& command, const std::string& folder = {},
                      const std::map<std::string, std::string>& more = {}) const {
    return run("/bin/sh", {"-c", command}, folder, more);
  }

 private:
  TempFolder home_;
  TempFolder system_;
  TempFolder runtime_;
};

}  // namespace folimor::testing
