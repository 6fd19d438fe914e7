#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folimor {

// What one pass over a line's bytes tells a notation about it.
struct LineLook {
  // The line may hold one of the notation's marks: the last two bytes of one stand in it (a
  // mark's last byte, for a mark of one byte).  The notation's own reading tells the rest apart;
  // when false, no mark is there.
  bool mark = false;
  bool markup = false;  // a "<" or "&": the source's own markup may start there
  bool runs = false;    // ASCII digits, "!" or "?", which a body line may set upright
};

// Looks at a line for a notation's marks, the source's markup and upright runs at once, sixteen
// bytes at a step: most lines of a book hold none of them and go into the page as they are.
class LineScreen {
 public:
  // `marks`: the notation's marks in the code page's bytes, none of them empty.
  explicit LineScreen(const std::vector<std::string>& marks);

  LineLook look(std::string_view line) const;

 private:
  // Sixteen bytes, in the compiler's vector extensions, which become the machine's own vector
  // instructions.
  using Bytes = unsigned char __attribute__((vector_size(16)));

  // The last two bytes of a mark, each in all sixteen places.  A mark of one byte has its byte
  // last, and a before that every byte matches: zero, under a zero mask.
  struct MarkEnd {
    Bytes beforeMask;
    Bytes before;
    Bytes last;
  };

  static Bytes load(const unsigned char* from);

  struct Seen;
  // Looks at the 16 bytes from `current`, each with the byte before it at the same place of
  // `before`.
  void step(const unsigned char* before, const unsigned char* current, Seen& seen) const;

  std::vector<MarkEnd> markEnds_;
};

}  // namespace folimor
