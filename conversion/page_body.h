#pragma once

#include <bitset>
#include <cstddef>

#include "conversion/notation/notation.h"
#include "conversion/pattern.h"
#include "conversion/source_lines.h"
#include "platform/code_page.h"
#include "platform/content_sink.h"

namespace folimor {

// The body text of a page: every source line that no line rule took, in source order, each
// followed by "<BR>" and CR LF, or as the notation writes it.  It is written straight from the
// source, never held whole.
class PageBody {
 public:
  // The source lines that rules took, by their numbers from 1.
  using TakenLines = std::bitset<kHighestRuleLine + 1>;

  PageBody(const TakenLines& taken, NotationKind notation, const CodePage& codePage);

  // Writes the body of `source`, which it reads again from its first line.
  void writeTo(SourceLines& source, ContentSink& out) const;

 private:
  TakenLines taken_;
  NotationKind notation_;
  const CodePage& codePage_;
};

}  // namespace folimor
