#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace folimor::testing {

// Everything under `folder`, folders included, as paths relative to it.
inline std::set<std::string> Tree(const std::string& folder) {
  std::set<std::string> paths;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::recursive_directory_iterator(folder)) {
    paths.insert(entry.path().lexically_relative(folder).string());
  }
  return paths;
}

}  // namespace folimor::testing
