#pragma once

#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// True when `character` (one character in the code page's bytes) is a kanji: a CJK ideograph of
// any block (compatibility ideographs included), or 々 〆 ヶ 〇.  No single-byte character is one.
bool IsKanji(std::string_view character, const CodePage& codePage);

}  // namespace folimor
