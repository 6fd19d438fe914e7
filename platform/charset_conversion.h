#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// What becomes of a byte that is not valid in the set a text is read in.
enum class InvalidBytes { FailTheConversion, BecomeReplacementCharacters };

// `bytes`, a text in the set that ICU's converter `charset` reads, converted to the code page
// through ICU.  A character that the code page lacks becomes an HTML numeric character reference
// ("&#x20BB7;"), so nothing is lost.  Nothing when ICU does not know `charset`, or when a byte of
// `bytes` is not valid in it and `invalid` says that fails the conversion.
std::optional<std::string> ConvertedToCodePage(
    std::string_view bytes, const std::string& charset, const CodePage& codePage,
    InvalidBytes invalid = InvalidBytes::FailTheConversion);

// Whether `charset` names the code page's own set, under whatever name ("Shift_JIS" and "SJIS").
bool IsCodePageSet(const std::string& charset, const CodePage& codePage);

}  // namespace folimor
