#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/content_sink.h"

namespace folimor {

// Writes what is put into it to an open file through a buffer.  The first failed write is kept
// and every later piece is dropped; finish() tells whether all of it reached the file.
class FileSink : public ContentSink {
 public:
  explicit FileSink(int fd);
  void put(std::string_view bytes) override;
  // Writes what the buffer still holds.  False, with errno set, when any write failed.
  bool finish();

  // How many bytes have been put into it.
  std::uint64_t written() const { return written_; }

 private:
  void writeOut(std::string_view bytes);

  int fd_;
  std::string buffer_;
  int error_ = 0;
  std::uint64_t written_ = 0;
};

}  // namespace folimor
