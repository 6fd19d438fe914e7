#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor::fuzz {

// Whether `text` holds what a notation keeps as the source's own markup: "<" or "&".
bool HoldsSourceMarkup(std::string_view text);

// Whether every element that `markup` opens is closed, innermost first, and nothing else is
// closed; <BR>, <br> and <img> stand alone, comments are skipped.
bool IsWellFormed(std::string_view markup);

// The text that `markup` shows as a plain line: tags and comments dropped, and the readings of
// ruby (<rt>) with their parentheses (<rp>) too.
std::string TextOf(std::string_view markup);

// Whether a character of `text` is one that some notation reads: a bar (either width), a
// reading's bracket, a note's bracket, a parenthesis (either width), or source markup.
bool HoldsNotationMarks(std::string_view text, const CodePage& codePage);

// A body line with none of the notations' marks, as every notation puts it: each run of one or two
// ASCII digits, and "!!", "!?" and "?!" alone, set upright; the line end after it.
std::string ModelUnmarkedBodyLine(std::string_view line, const CodePage& codePage);

}  // namespace folimor::fuzz
