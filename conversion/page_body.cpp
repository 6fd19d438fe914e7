#include "conversion/page_body.h"

#include "conversion/inserted_line.h"

namespace folimor {

namespace {

constexpr std::string_view kBodyLineEnd = "<BR>\r\n";

}  // namespace

PageBody::PageBody(SourceLines& source, const TakenLines& taken, bool aozoraRuby,
                   const CodePage& codePage)
    : source_(source), taken_(taken), aozoraRuby_(aozoraRuby), codePage_(codePage) {}

void PageBody::writeTo(ContentSink& out) const {
  source_.rewind();
  InsertedLine inserted(aozoraRuby_, codePage_);
  std::size_t number = 0;
  for (std::string_view line; source_.next(line);) {
    ++number;
    if (number < kRuledLines && taken_[number]) continue;
    out.put(inserted(line));
    out.put(kBodyLineEnd);
  }
}

}  // namespace folimor
