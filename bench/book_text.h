#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor::bench {

// The code page a benchmark argument names: 0 for UTF-8, 1 for Shift-JIS (CP932).
const CodePage& BenchCodePage(long shiftJis);

// About `bytes` of a book's text in `codePage`: a title line, then Japanese prose lines with a
// few ASCII ones, each ending in CR LF.  When `label` is given, a line holding it comes about
// every 4 KB.
std::string BookText(std::size_t bytes, const CodePage& codePage, std::string_view label = {});

}  // namespace folimor::bench
