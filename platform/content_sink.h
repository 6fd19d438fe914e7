#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace folimor {

// Where a file's contents go, piece by piece, so that a large text never has to be held whole.
class ContentSink {
 public:
  virtual ~ContentSink() = default;
  virtual void put(std::string_view bytes) = 0;
};

// Puts a file's whole contents into the sink it is given.
using ContentWriter = std::function<void(ContentSink&)>;

// Collects everything put into it in one string.
class StringSink : public ContentSink {
 public:
  void put(std::string_view bytes) override { text_.append(bytes); }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace folimor
