#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace folimor {

// Length of the well-formed UTF-8 sequence that starts at `pos` (pos < text.size()), or 0 when
// the byte there does not start one: overlong forms, surrogates, values above U+10FFFF and cut
// sequences are not well formed.
std::size_t WellFormedUtf8Length(std::string_view text, std::size_t pos);

// Length of the longest start of `text` that is made of whole well-formed sequences: the
// position of the first byte that does not belong to one (or that begins one cut off by the end).
std::size_t WellFormedUtf8Prefix(std::string_view text);

// True when `bytes` are the first bytes of a well-formed sequence, but not all of them.
bool IsCutUtf8Sequence(std::string_view bytes);

// `text` with every byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string SanitizedUtf8(std::string_view text);

}  // namespace folimor
