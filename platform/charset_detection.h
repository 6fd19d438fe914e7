#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace folimor {

// The set that a byte-order mark names (UTF-8, UTF-16 LE or BE), as ICU's converter name, and
// the mark's length.
struct MarkedCharset {
  std::string charset;
  std::size_t markLength;
};

// The set named by the byte-order mark at the start of `bytes`, if any.
std::optional<MarkedCharset> CharsetOfMark(std::string_view bytes);

// The set `bytes` are in, as the name of ICU's converter for it.  A Japanese text whose bytes all
// convert in UTF-8, Shift_JIS or EUC-JP (tried in that order), with kana for at least a fifth of
// its characters beyond ASCII and 64 kana at the least, is in that set.  Any other is in the set
// that ICU's charset detector ranks first, when it is one of the sets texts are expected in
// (Japanese, Chinese and Korean sets, UTF-8 and the Latin sets; never UTF-16 or UTF-32 without a
// mark) and the detector's confidence in it is at least 30; else nothing.
std::optional<std::string> DetectedCharset(std::string_view bytes);

}  // namespace folimor
