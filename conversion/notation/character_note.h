#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// The character that a note "※［＃…］" writes out, from the code it names: JIS X 0213
// plane-row-cell ("第3水準1-84-77", "1-13-21") or a Unicode code point ("U+6318").  `note` is the
// note's text between "※［＃" and "］" in the code page's bytes.  The character comes in the code
// page's bytes, or as numeric character references ("&#x6318;") where the code page cannot hold
// it; nothing when the note names no code.
std::optional<std::string> NotedCharacter(std::string_view note, const CodePage& codePage);

// `utf8` in the code page's bytes, or as numeric character references where the set cannot hold
// it whole.
std::string CharacterInCodePage(std::string_view utf8, const CodePage& codePage);

}  // namespace folimor
