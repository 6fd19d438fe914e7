#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input_file.h"

namespace folimor {

// The lines of a source text one after the other, without their line ends.  A line ends at CR,
// CR LF or a lone LF; the byte 1A (Ctrl-Z) ends the text; a line break at the very end starts no
// further line, so an empty text has no lines.  A file is read in pieces from its start, so that
// a large source need not be held whole: only the line being read is.
class SourceLines {
 public:
  // The lines of a file, from its start; the file must outlive the walk.  Throws IoError when
  // reading fails.
  explicit SourceLines(const InputFile& file);
  // The lines of a text held whole.
  explicit SourceLines(std::string text);

  // Gives the next line, valid until the next call; false after the last.
  bool next(std::string_view& line);

  // Starts again at the first line: from what was read when that holds the whole text, as it
  // does for a small file, or else from the file.
  void rewind();

 private:
  const char* data() const { return buffer_.data(); }
  std::size_t find(char byte, std::size_t from) const;
  // Keeps the unread bytes and reads more after them; false at the end of the text.
  bool readMore();

  const InputFile* file_ = nullptr;  // none for a text held whole
  std::string buffer_;
  std::uint64_t fileOffset_ = 0;
  bool atEnd_ = false;          // nothing more to read: the file's end or a Ctrl-Z was reached
  bool wholeTextRead_ = false;  // the buffer holds the text from its start to its end
  std::size_t pos_ = 0;         // the start of the next line in data()
  std::size_t end_ = 0;         // the end of what has been read
  // Where the next CR and the next LF stand (end_ when there is none), each looked for again only
  // once the lines have passed it, so that a text without one of them is still read once.
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
};

}  // namespace folimor
