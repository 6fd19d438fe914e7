#pragma once

#include <bitset>
#include <cstddef>

#include "platform/code_page.h"
#include "platform/content_sink.h"
#include "platform/input_file.h"

namespace folimor {

// The body text of a page: every source line that no line rule took, in source order, each
// followed by "<BR>" and CR LF, its readings as ruby when `aozoraRuby` is on.  It is written
// straight from the source, never held whole.
class PageBody {
 public:
  // Line numbers from 1 that a rule can take.
  static constexpr std::size_t kRuledLines = 256;
  using TakenLines = std::bitset<kRuledLines>;

  // `source` must outlive the body; it is read anew each time the body is written.
  PageBody(const InputFile& source, const TakenLines& taken, bool aozoraRuby,
           const CodePage& codePage);

  void writeTo(ContentSink& out) const;

 private:
  const InputFile& source_;
  TakenLines taken_;
  bool aozoraRuby_;
  const CodePage& codePage_;
};

}  // namespace folimor
