#include "conversion/inserted_line.h"

#include "conversion/aozora_ruby.h"

namespace folimor {

InsertedLine::InsertedLine(bool aozoraRuby, const CodePage& codePage)
    : aozoraRuby_(aozoraRuby), codePage_(codePage) {}

std::string_view InsertedLine::operator()(std::string_view line) {
  if (!aozoraRuby_) return line;
  withRuby_.clear();
  AppendWithAozoraRuby(withRuby_, line, codePage_);
  return withRuby_;
}

}  // namespace folimor
