#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/content_sink.h"

namespace folimor {

// Turns pieces of text into page text on their way to a sink: lines each followed by CR LF.
// Every line break (CR LF, a lone CR or a lone LF; LF CR is two) becomes CR LF across the pieces'
// joins, and finish() gives a last line without a break its CR LF.  Every other byte, NUL
// included, passes as it is.
class PageTextBuilder : public ContentSink {
 public:
  explicit PageTextBuilder(ContentSink& out);

  void put(std::string_view piece) override;

  // Puts a piece cut out of page text, as put() would.  Inside it every line break is CR LF
  // already, so only its ends, where it meets what comes before and after, are looked at.
  void putPageText(std::string_view piece);
  void finish();

 private:
  ContentSink& out_;
  bool pendingCr_ = false;  // a CR whose line break is written once the next byte is known
  bool lineOpen_ = false;   // bytes of a line have gone out since the last line break
};

// `text` as page text: lines each followed by CR LF.
std::string NormalizedPageText(std::string_view text);

}  // namespace folimor
