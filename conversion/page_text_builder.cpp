#include "conversion/page_text_builder.h"

namespace folimor {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool isLineBreakOrNul(char c) { return c == '\r' || c == '\n' || c == '\0'; }

}  // namespace

PageTextBuilder::PageTextBuilder(std::size_t expectedSize) { text_.reserve(expectedSize); }

void PageTextBuilder::append(std::string_view piece) {
  std::size_t pos = 0;
  while (pos < piece.size() && !ended_) {
    const char c = piece[pos];
    if (pendingCr_) {
      pendingCr_ = false;
      text_ += kLineBreak;
      if (c == '\n') {
        ++pos;
        continue;
      }
    }
    if (c == '\0') {
      ended_ = true;
    } else if (c == '\r') {
      pendingCr_ = true;
      ++pos;
    } else if (c == '\n') {
      text_ += kLineBreak;
      ++pos;
    } else {
      const std::size_t runStart = pos;
      while (pos < piece.size() && !isLineBreakOrNul(piece[pos])) ++pos;
      text_.append(piece.substr(runStart, pos - runStart));
    }
  }
}

std::string PageTextBuilder::finish() && {
  if (pendingCr_ || (!text_.empty() && text_.back() != '\n')) text_ += kLineBreak;
  return std::move(text_);
}

std::string NormalizedPageText(std::string_view text) {
  PageTextBuilder builder(text.size() + text.size() / 16 + kLineBreak.size());
  builder.append(text);
  return std::move(builder).finish();
}

}  // namespace folimor
