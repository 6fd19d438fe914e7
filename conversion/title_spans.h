#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace folimor {

// Where a page's <title> elements hold their text: from behind each "<title ...>" start tag (any
// letter case) to its "</title", or to the end of the page when that is missing.
class TitleSpans {
 public:
  explicit TitleSpans(std::string_view page);

  // True when the byte at `pos` lies inside a title's text.
  bool holds(std::size_t pos) const;

 private:
  std::vector<std::pair<std::size_t, std::size_t>> spans_;  // [first, last) byte offsets
};

}  // namespace folimor
