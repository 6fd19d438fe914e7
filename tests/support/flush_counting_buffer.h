#pragma once

#include <sstream>

namespace folimor::testing {

// A string buffer that counts its flushes, so that text left in a stream's buffer shows.
class FlushCountingBuffer : public std::stringbuf {
 public:
  int flushes_ = 0;

 protected:
  int sync() override {
    ++flushes_;
    return std::stringbuf::sync();
  }
};

}  // namespace folimor::testing
