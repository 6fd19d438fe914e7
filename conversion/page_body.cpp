/*
 * Streams the lines that no rule took from a rewound source to a sink, through a notation when
 * there is one.
 */
#include "conversion/page_body.h"

#include <memory>
#include <string>

namespace folimor {

PageBody::PageBody(const TakenLines& taken, NotationKind notation, const CodePage& codePage)
    : taken_(taken), notation_(notation), codePage_(codePage) {}

void PageBody::writeTo(SourceLines& source, ContentSink& out) const {
  source.rewind();
  const std::unique_ptr<TextNotation> notation = MakeNotation(notation_, codePage_);
  std::string written;
  std::size_t number = 0;
  for (std::string_view line; source.next(line);) {
    ++number;
    // The bitset ends at 255, the highest line a rule can name, and its operator[] checks no
    // range, so the number is tested first.
    if (number <= kHighestRuleLine && taken_[number]) continue;
    if (notation) {
      written.clear();
      notation->appendBodyLine(written, line);
      out.put(written);
    } else {
      out.put(line);
      out.put(kBodyLineEnd);
    }
  }
  if (notation) {
    written.clear();
    notation->appendBodyEnd(written);
    out.put(written);
  }
}

}  // namespace folimor
