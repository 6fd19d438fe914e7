#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace folimor {

// Builds a page's text from pieces in one pass, as lines each followed by CR LF: every line break
// (CR LF, a lone CR or a lone LF; LF CR is two) becomes CR LF across the pieces' joins, a NUL byte
// ends the text, and a last line without a break gets one.
class PageTextBuilder {
 public:
  explicit PageTextBuilder(std::size_t expectedSize);

  void append(std::string_view piece);
  std::string finish() &&;

 private:
  std::string text_;
  bool pendingCr_ = false;  // a CR whose line break is written once the next byte is known
  bool ended_ = false;      // a NUL byte has ended the text
};

// `text` as page text: lines each followed by CR LF, up to its first NUL byte.
std::string NormalizedPageText(std::string_view text);

}  // namespace folimor
