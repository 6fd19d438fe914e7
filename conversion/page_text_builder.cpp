#include "conversion/page_text_builder.h"

namespace folimor {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

PageTextBuilder::PageTextBuilder(ContentSink& out) : out_(out) {}

void PageTextBuilder::put(std::string_view piece) {
  std::size_t pos = 0;
  while (pos < piece.size()) {
    const char c = piece[pos];
    if (pendingCr_) {
      pendingCr_ = false;
      out_.put(kLineBreak);
      lineOpen_ = false;
      if (c == '\n') {
        ++pos;
        continue;
      }
    }
    if (c == '\r') {
      pendingCr_ = true;
      ++pos;
    } else if (c == '\n') {
      out_.put(kLineBreak);
      lineOpen_ = false;
      ++pos;
    } else {
      const std::size_t runStart = pos;
      while (pos < piece.size() && !isLineBreak(piece[pos])) ++pos;
      out_.put(piece.substr(runStart, pos - runStart));
      lineOpen_ = true;
    }
  }
}

void PageTextBuilder::finish() {
  if (pendingCr_ || lineOpen_) out_.put(kLineBreak);
  pendingCr_ = lineOpen_ = false;
}

std::string NormalizedPageText(std::string_view text) {
  StringSink page;
  page.text().reserve(text.size() + text.size() / 16 + kLineBreak.size());
  PageTextBuilder builder(page);
  builder.put(text);
  builder.finish();
  return std::move(page.text());
}

}  // namespace folimor
