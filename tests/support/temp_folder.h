#pragma once

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/file_bytes.h"

namespace folimor::testing {

// The names of the entries directly in `folder`.
inline std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A fresh folder under /tmp for one test, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = "/tmp/folimor-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, without a final "/".
  const std::string& path() const { return path_; }
  // The folder with a final "/", as a name is put after it.
  std::string prefix() const { return path_ + "/"; }
  // The path of `name` (which may hold folders) inside the folder.
  std::string file(const std::string& name) const { return prefix() + name; }
  // The paths of `names` inside the folder, in the same order.
  std::vector<std::string> files(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(file(name));
    return paths;
  }

  // Creates or replaces the file `name`, and any folders it names, with `bytes`; gives its path.
  std::string write(const std::string& name, std::string_view bytes) const {
    const std::string path = file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, bytes);
    return path;
  }
  // Every byte of the file `name`; throws when there is no such file.
  std::string read(const std::string& name) const { return ReadBytes(file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

  // The names of the entries directly in the folder.
  std::set<std::string> entries() const { return FolderEntries(path_); }

 private:
  std::string path_;
};

}  // namespace folimor::testing
