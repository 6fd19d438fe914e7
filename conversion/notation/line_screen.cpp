#include "conversion/notation/line_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace folimor {

namespace {

constexpr std::size_t kStep = 16;

// What a comparison of sixteen bytes gives: all ones where it holds.
using Hits = signed char __attribute__((vector_size(kStep)));

bool Any(Hits hits) {
  std::uint64_t halves[2];
  std::memcpy(halves, &hits, kStep);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

LineScreen::Bytes LineScreen::load(const unsigned char* from) {
  Bytes bytes;
  std::memcpy(&bytes, from, kStep);
  return bytes;
}

struct LineScreen::Seen {
  Hits mark{};
  Hits markup{};
  Hits runs{};
};

LineScreen::LineScreen(const std::vector<std::string>& marks) {
  for (const std::string& mark : marks) {
    const bool single = mark.size() == 1;
    const auto before = static_cast<unsigned char>(single ? 0 : mark[mark.size() - 2]);
    const auto last = static_cast<unsigned char>(mark.back());
    const unsigned char beforeMask = single ? 0 : 0xFF;
    markEnds_.push_back({Bytes{} + beforeMask, Bytes{} + before, Bytes{} + last});
  }
}

void LineScreen::step(const unsigned char* before, const unsigned char* current, Seen& seen) const {
  const Bytes bytes = load(current);
  const Bytes previous = load(before);
  for (const MarkEnd& end : markEnds_) {
    seen.mark |= ((previous & end.beforeMask) == end.before) & (bytes == end.last);
  }
  seen.markup |= (bytes == '<') | (bytes == '&');
  seen.runs |= (bytes - static_cast<unsigned char>('0') < 10) | (bytes == '!') | (bytes == '?');
}

LineLook LineScreen::look(std::string_view line) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t size = line.size();
  if (size == 0) return {};
  Seen seen;
  // The first byte has a zero before it, which no mark holds.
  const unsigned char first[kStep + 1] = {0, bytes[0]};
  step(first, first + 1, seen);
  if (size <= kStep + 1) {
    // The rest of a short line, and zeros after it.
    unsigned char padded[kStep + 1] = {};
    std::memcpy(padded, bytes, size);
    step(padded, padded + 1, seen);
  } else {
    // The last step goes back over bytes already seen, to end at the line's end.
    for (std::size_t pos = 1; pos < size; pos += kStep) {
      const std::size_t from = std::min(pos, size - kStep);
      step(bytes + from - 1, bytes + from, seen);
    }
  }
  return {Any(seen.mark), Any(seen.markup), Any(seen.runs)};
}

}  // namespace folimor
