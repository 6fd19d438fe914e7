#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/source_lines.h"
#include "platform/code_page.h"
#include "platform/input_file.h"

namespace folimor {

// How sources are read, as the preferences keep it ("Option" "SourceEncoding"): empty finds each
// source's set, "locale" takes the bytes as they are, and a set's name converts from that set.
struct SourceEncodingChoice {
  std::string_view caption;  // as the window lists it
  std::string_view stored;
};

inline constexpr std::string_view kKeepLocaleBytes = "locale";

inline constexpr std::array<SourceEncodingChoice, 7> kSourceEncodingChoices = {{
    {"自動判別", ""},
    {"ロケールのまま", kKeepLocaleBytes},
    {"Shift_JIS", "Shift_JIS"},
    {"UTF-8", "UTF-8"},
    {"EUC-JP", "EUC-JP"},
    {"GB18030", "GB18030"},
    {"Big5", "Big5"},
}};

// The place of a stored value among the choices; 0 (自動判別) for one that is none of them.
std::size_t SourceEncodingIndex(std::string_view stored);

// The lines of `file` in the code page, read as `encoding` says: its own bytes, or its text
// converted from its set.  `undetected` is set when no set could be named, and its bytes are used
// all the same.  Throws IoError.
SourceLines SourceLinesAs(const InputFile& file, const std::string& encoding,
                          const CodePage& codePage, bool& undetected);

// The first `lineCount` lines of `file` as SourceLinesAs gives them, read from the file's first
// bytes only (ReadSourceHead); the lines after them may be missing or cut short.  Throws IoError.
SourceLines FirstSourceLinesAs(const InputFile& file, const std::string& encoding,
                               const CodePage& codePage, std::size_t lineCount);

}  // namespace folimor
