#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace folimor::testing {

// Makes `folder` the current folder while the object lives; the one that was current before
// comes back when it goes, even where `folder` has been removed meanwhile.  Made without a
// folder, it only brings the current folder back, whatever the code under test changed it to.
class ScopedCurrentFolder {
 public:
  ScopedCurrentFolder() = default;
  explicit ScopedCurrentFolder(const std::string& folder) { std::filesystem::current_path(folder); }
  ~ScopedCurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(saved_, ignored);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path saved_ = std::filesystem::current_path();
};

}  // namespace folimor::testing
