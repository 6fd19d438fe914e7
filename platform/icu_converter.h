#pragma once

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

#include "platform/code_page.h"

namespace folimor {

struct IcuConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using IcuConverter = std::unique_ptr<UConverter, IcuConverterCloser>;

// ICU's converter named `name`, or none when ICU does not know that set.
IcuConverter OpenIcuConverter(const std::string& name);

// The name of ICU's converter for the code page's set.  For the Shift-JIS family it is
// "windows-31j", CP932 as Windows maps it: 5C stays a backslash, half-width katakana and the NEC
// and IBM extensions convert.
std::string IcuConverterName(const CodePage& codePage);

// A to-Unicode callback under which bytes that do not convert become U+FFFD (ICU's own default
// gives U+001A for some sets).
void SubstituteReplacementCharacter(const void* context, UConverterToUnicodeArgs* args,
                                    const char* bytes, int32_t length,
                                    UConverterCallbackReason reason, UErrorCode* error);

// CP932 holds a few characters in their Windows forms only, where JIS-minded input methods and
// converters give other code points: WAVE DASH and FULLWIDTH TILDE are one character of the set,
// and so on.  Puts the Windows forms into `text`.
void UseWindowsJapaneseForms(icu::UnicodeString& text);

}  // namespace folimor
