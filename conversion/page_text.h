#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"
#include "platform/content_sink.h"

namespace folimor {

// The page being filled: one text of lines, each followed by CR LF.  Every replacement searches
// the page as it stands and never the text it inserts; the result is page text again.
class PageText {
 public:
  // The page of a template: all its bytes, every line break made CR LF.
  PageText(std::string_view templateText, const CodePage& codePage);

  // Replaces every occurrence of `label` (see FindLabel) by `replacement`; an empty label
  // replaces nothing.
  void replaceLabel(std::string_view label, std::string_view replacement);

  // As above, but an occurrence inside a <title> element, which holds no markup, is replaced by
  // `titleReplacement`.
  void replaceLabel(std::string_view label, std::string_view replacement,
                    std::string_view titleReplacement);

  // Puts the page into `out` with every occurrence of `label` replaced by what `replacement`
  // writes, as replaceLabel would, without the whole page being held.
  void writeReplacing(std::string_view label, const ContentWriter& replacement,
                      ContentSink& out) const;

  const std::string& text() const { return text_; }

 private:
  // Puts the page with the occurrences of a label `labelSize` long replaced, each by what
  // `replacement` writes for its index among the occurrences.
  using OccurrenceWriter = std::function<void(std::size_t occurrence, ContentSink& out)>;
  void writeReplacingAt(const std::vector<std::size_t>& occurrences, std::size_t labelSize,
                        const OccurrenceWriter& replacement, ContentSink& out) const;

  const CodePage& codePage_;
  std::string text_;
};

}  // namespace folimor
