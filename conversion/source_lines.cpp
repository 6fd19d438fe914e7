#include "conversion/source_lines.h"

#include <algorithm>
#include <cstring>

namespace folimor {

SourceLines::SourceLines(std::string_view source)
    : text_(source.substr(0, source.find('\x1A'))),
      nextCr_(find('\r', 0)),
      nextLf_(find('\n', 0)) {}

std::size_t SourceLines::find(char byte, std::size_t from) const {
  if (from >= text_.size()) return text_.size();
  const void* found = std::memchr(text_.data() + from, byte, text_.size() - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
               : text_.size();
}

bool SourceLines::next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  if (nextCr_ < pos_) nextCr_ = find('\r', pos_);
  if (nextLf_ < pos_) nextLf_ = find('\n', pos_);
  const std::size_t end = std::min(nextCr_, nextLf_);
  line = text_.substr(pos_, end - pos_);
  const bool crLf = end == nextCr_ && end + 1 == nextLf_;
  pos_ = end + (crLf ? 2 : 1);
  return true;
}

}  // namespace folimor
