#pragma once

#include <cstddef>
#include <string_view>

namespace folimor {

// The lines of a source text one after the other, without their line ends.  A line ends at CR,
// CR LF or a lone LF; the byte 1A (Ctrl-Z) ends the text; a line break at the very end starts no
// further line, so an empty text has no lines.  The lines are views into the source.
class SourceLines {
 public:
  explicit SourceLines(std::string_view source);

  // Gives the next line; false after the last.
  bool next(std::string_view& line);

 private:
  std::size_t find(char byte, std::size_t from) const;

  std::string_view text_;
  std::size_t pos_ = 0;
  // Where the next CR and the next LF stand (the text's size when there is none), each looked for
  // again only once the lines have passed it, so that a text without one byte is still read once.
  std::size_t nextCr_;
  std::size_t nextLf_;
};

}  // namespace folimor
