#pragma once

#include <cstddef>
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

// The first `lineCount` lines of `file`'s text in the code page, read from the file's first bytes
// only, as ReadSourceText reads the whole text.  Whether the text is used as it is, is found in
// those lines alone; the set that another text is read in, in its first few kilobytes up to a
// line end (more where those hold fewer lines or name no set).  So the lines are those of the
// whole text unless its start and its rest differ in that (valid in the code page in its first
// lines but not after them, say).  `whole` holds the text read, which may go on beyond those
// lines, or nothing when the file is to be read as it comes.  Throws IoError.
SourceText ReadSourceHead(const InputFile& file, const CodePage& codePage, std::size_t lineCount);

// The first `lineCount` lines of `file`'s text, as ReadSourceTextIn reads the whole text in
// `charset`, from the file's bytes up to the end of those lines only.  Throws IoError.
SourceText ReadSourceHeadIn(const InputFile& file, const std::string& charset,
                            const CodePage& codePage, std::size_t lineCount);

}  // namespace folimor
