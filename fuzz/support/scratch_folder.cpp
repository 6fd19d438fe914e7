/*
 * Keeps files in a temporary folder that one shared object creates and deletes. The first call of
 * the accessor makes the folder; the object's destructor removes it at normal process exit.
 */
#include "fuzz/support/scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace folimor::fuzz {

ScratchFolder::ScratchFolder() {
  const bool memory = std::filesystem::is_directory("/dev/shm");
  // mkdtemp overwrites the six X in place, so the pattern has to be a writable string.
  std::string pattern = std::string(memory ? "/dev/shm" : "/tmp") + "/folimor-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, remove_all reports a failing removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

const ScratchFolder& ScratchFolder::get() {
  static const ScratchFolder kFolder;
  return kFolder;
}

std::string ScratchFolder::read(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty, without an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchFolder::write(const std::string& path, std::string_view bytes) const {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void ScratchFolder::remove(const std::string& path) const {
  // A file that does not exist is no error here.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool ScratchFolder::exists(const std::string& path) const { return std::filesystem::exists(path); }

}  // namespace folimor::fuzz
