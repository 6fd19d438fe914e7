#pragma once

#include <string>
#include <string_view>

namespace folimor::fuzz {

// A folder of the fuzzer's own on a memory file system where there is one, made once per
// process and removed with everything in it at exit.
class ScratchFolder {
 public:
  static const ScratchFolder& get();

  // The path of `name` in the folder.
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

  std::string read(const std::string& path) const;
  void write(const std::string& path, std::string_view bytes) const;
  void remove(const std::string& path) const;
  bool exists(const std::string& path) const;

 private:
  ScratchFolder();
  ~ScratchFolder();

  std::string path_;
};

}  // namespace folimor::fuzz
