#include "conversion/source_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace folimor {

namespace {

// A source is read in pieces of at most this size; a smaller file in one piece with a byte to
// spare, so that its end shows at once.
constexpr std::size_t kPieceSize = 256 * 1024;
constexpr std::size_t kSmallestPiece = 4096;
constexpr char kCtrlZ = '\x1A';

}  // namespace

SourceLines::SourceLines(const InputFile& file) : file_(&file) {
  const std::uint64_t size = file.size();
  buffer_.resize(size < kPieceSize ? std::max<std::size_t>(size + 1, kSmallestPiece) : kPieceSize);
  nextCr_ = nextLf_ = end_;
}

SourceLines::SourceLines(std::string text)
    : buffer_(std::move(text)), atEnd_(true), wholeTextRead_(true) {
  end_ = std::min(buffer_.find(kCtrlZ), buffer_.size());
  nextCr_ = find('\r', 0);
  nextLf_ = find('\n', 0);
}

std::size_t SourceLines::find(char byte, std::size_t from) const {
  if (from >= end_) return end_;
  const void* found = std::memchr(data() + from, byte, end_ - from);
  return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data()) : end_;
}

bool SourceLines::readMore() {
  if (atEnd_) return false;
  // The unread bytes move to the front; a line longer than the buffer makes it grow.
  const std::size_t kept = end_ - pos_;
  std::memmove(buffer_.data(), buffer_.data() + pos_, kept);
  if (kept * 2 > buffer_.size()) buffer_.resize(std::max(kept * 2, kept + kPieceSize));
  const std::size_t count =
      file_->readAt(buffer_.data() + kept, buffer_.size() - kept, fileOffset_);
  fileOffset_ += count;
  pos_ = 0;
  end_ = kept + count;
  if (const void* ctrlZ = std::memchr(buffer_.data() + kept, kCtrlZ, count)) {
    end_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.data());
    atEnd_ = true;
  } else if (kept + count < buffer_.size()) {
    atEnd_ = true;
  }
  wholeTextRead_ = atEnd_ && fileOffset_ == count;
  nextCr_ = find('\r', 0);
  nextLf_ = find('\n', 0);
  return true;
}

void SourceLines::rewind() {
  pos_ = 0;
  if (!wholeTextRead_) {
    fileOffset_ = 0;
    atEnd_ = false;
    end_ = 0;
  }
  nextCr_ = find('\r', 0);
  nextLf_ = find('\n', 0);
}

bool SourceLines::next(std::string_view& line) {
  for (;;) {
    if (nextCr_ < pos_) nextCr_ = find('\r', pos_);
    if (nextLf_ < pos_) nextLf_ = find('\n', pos_);
    const std::size_t lineEnd = std::min(nextCr_, nextLf_);
    // A line ends within what has been read, unless a CR stands last and an LF may follow it.
    const bool whole = lineEnd < end_ && (lineEnd + 1 < end_ || data()[lineEnd] == '\n' || atEnd_);
    if (whole || (atEnd_ && pos_ < end_)) {
      line = std::string_view(data() + pos_, lineEnd - pos_);
      const bool crLf = lineEnd == nextCr_ && lineEnd + 1 == nextLf_;
      pos_ = std::min(end_, lineEnd + (crLf ? 2 : 1));
      if (lineEnd == end_) pos_ = end_;
      return true;
    }
    if (!readMore()) return false;
  }
}

}  // namespace folimor
