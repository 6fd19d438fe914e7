#pragma once

#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/input_file.h"

namespace folimor {

// A source text as the conversion is to read it: in the code page.
struct SourceText {
  // The whole text: the file's own bytes, or its text converted to the code page.  Nothing when
  // the file is in the code page and too large to be held whole: it is then read as it comes.
  std::optional<std::string> whole;
  // No set could be named for the file's bytes, so they are used as they are.
  bool undetected = false;
};

// Reads `file`'s text in the code page.  A text valid in the code page (up to a Ctrl-Z, where the
// text ends) is used as it is; except, under a code page other than UTF-8, well-formed UTF-8 with
// characters of more than one byte that the detector ranks as UTF-8, which is read as UTF-8.  Any
// other text is read in the set that its byte-order mark names, else in the set that the
// detector names, if the whole text converts from it; a mark is dropped.  Throws IoError.
SourceText ReadSourceText(const InputFile& file, const CodePage& codePage);

// Reads `file`'s text as a text in `charset`, converted to the code page whatever a detector would
// say: bytes not valid in that set become U+FFFD, and the set's own byte-order mark is dropped.  A
// file in the code page's own set is used as it is.  Throws IoError.
SourceText ReadSourceTextIn(const InputFile& file, const std::string& charset,
                            const CodePage& codePage);

}  // namespace folimor
