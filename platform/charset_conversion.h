#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// `bytes`, a text in the set that ICU's converter `charset` reads, converted to the code page
// through ICU.  A character that the code page lacks becomes an HTML numeric character reference
// ("&#x20BB7;"), so nothing is lost.  Nothing when a byte of `bytes` is not valid in `charset`, or
// ICU does not know that set.
std::optional<std::string> ConvertedToCodePage(std::string_view bytes, const std::string& charset,
                                               const CodePage& codePage);

}  // namespace folimor
