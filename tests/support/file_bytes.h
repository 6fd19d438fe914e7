#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace folimor::testing {

// Creates or replaces the file at `path` with exactly `bytes`.  Throws std::runtime_error when
// the file cannot be written, so that a test never runs on a setup that did not happen.
inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Writes `bytes` over the start of the existing file at `path`, leaving the rest as it was, as a
// rewrite cut off half-way would.  Throws std::runtime_error when the file cannot be written.
inline void WriteOverStart(const std::string& path, std::string_view bytes) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Every byte of the file at `path`.  Throws std::runtime_error when there is no such file, so
// that a missing file never reads as an empty one.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace folimor::testing
