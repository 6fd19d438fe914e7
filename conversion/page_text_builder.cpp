#include "conversion/page_text_builder.h"

#include <cstring>

namespace folimor {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The first CR or LF in [from, end), or end.
const char* FindLineBreak(const char* from, const char* end) {
  const auto size = static_cast<std::size_t>(end - from);
  const char* lf = static_cast<const char*>(std::memchr(from, '\n', size));
  const char* limit = lf != nullptr ? lf : end;
  const char* cr = static_cast<const char*>(std::memchr(from, '\r', limit - from));
  return cr != nullptr ? cr : limit;
}

}  // namespace

PageTextBuilder::PageTextBuilder(ContentSink& out) : out_(out) {}

// Text already in CR LF lines passes on in one piece; only a lone CR or LF splits it.
void PageTextBuilder::put(std::string_view piece) {
  if (piece.empty()) return;
  const char* pos = piece.data();
  const char* const end = pos + piece.size();
  if (pendingCr_) {
    pendingCr_ = false;
    out_.put(kLineBreak);
    lineOpen_ = false;
    if (*pos == '\n') ++pos;
  }
  const char* runStart = pos;
  while (pos < end) {
    const char* lineBreak = FindLineBreak(pos, end);
    if (lineBreak > pos) lineOpen_ = true;
    if (lineBreak == end) break;
    if (*lineBreak == '\r' && lineBreak + 1 < end && lineBreak[1] == '\n') {
      pos = lineBreak + 2;
      lineOpen_ = false;
      continue;
    }
    out_.put(std::string_view(runStart, lineBreak - runStart));
    pos = runStart = lineBreak + 1;
    if (*lineBreak == '\r' && pos == end) {
      // Whether an LF follows shows in the next piece.
      pendingCr_ = true;
      return;
    }
    out_.put(kLineBreak);
    lineOpen_ = false;
  }
  if (end > runStart) out_.put(std::string_view(runStart, end - runStart));
}
void PageTextBuilder::putPageText(std::string_view piece) {
  const std::size_t firstLf = piece.find('\n');
  if (firstLf == std::string_view::npos) {
    put(piece);
    return;
  }
  // Up to its first line break the piece may join a CR put before it; after that break the state
  // is known, and the rest passes on as it is, but for a CR at its very end.
  put(piece.substr(0, firstLf + 1));
  std::string_view rest = piece.substr(firstLf + 1);
  const bool endsInCr = !rest.empty() && rest.back() == '\r';
  if (endsInCr) rest.remove_suffix(1);
  if (!rest.empty()) {
    out_.put(rest);
    lineOpen_ = rest.back() != '\n';
  }
  if (endsInCr) put("\r");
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
