/*
 * Gathers small pieces in a buffer so that many puts cost few write calls; finish() has to come
 * last, as the final buffered bytes reach the file only there.
 */
#include "platform/file_sink.h"

#include <unistd.h>

#include <cerrno>

namespace folimor {

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

}  // namespace

FileSink::FileSink(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

void FileSink::put(std::string_view bytes) {
  if (error_ != 0) return;
  written_ += bytes.size();
  if (buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_.append(bytes);
    return;
  }
  // What was put earlier goes out first, so the file keeps the order of the puts.
  writeOut(buffer_);
  buffer_.clear();
  // A piece as large as the buffer goes straight to the file.
  if (bytes.size() >= kBufferSize) {
    writeOut(bytes);
  } else {
    buffer_.append(bytes);
  }
}

bool FileSink::finish() {
  writeOut(buffer_);
  buffer_.clear();
  errno = error_;
  return error_ == 0;
}

void FileSink::writeOut(std::string_view bytes) {
  while (error_ == 0 && !bytes.empty()) {
    const ssize_t count = write(fd_, bytes.data(), bytes.size());
    if (count < 0) {
      // After EINTR error_ stays 0 and the same bytes are tried again.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace folimor
