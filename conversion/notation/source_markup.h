#pragma once

#include <cstddef>
#include <string_view>

namespace folimor {

// The source's own markup, which a notation passes through untouched: tags ("<b>", "</p>" on one
// line), comments ("<!-- … -->", which may span lines) and character references ("&amp;",
// "&#x6318;").  One reader follows one text from line to line.
class SourceMarkup {
 public:
  // The length of the markup that starts at `pos` of `line` (or goes on there, for a comment that
  // an earlier line opened); 0 when no markup starts there.  All of these start with, and the
  // comments' ends are made of, ASCII bytes that no double-byte character holds as its second.
  std::size_t lengthAt(std::string_view line, std::size_t pos);

  // True when a comment opened on an earlier line goes on.
  bool inComment() const { return inComment_; }

 private:
  bool inComment_ = false;
};

}  // namespace folimor
