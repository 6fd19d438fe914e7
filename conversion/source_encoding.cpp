/*
 * Turns a stored encoding choice into the lines of a source. The locale choice goes straight to
 * the file's own bytes; the others go through a SourceText, which LinesOf makes into lines. The
 * full and the first-lines reader must branch alike, or they would give different text for one
 * file.
 */
#include "conversion/source_encoding.h"

#include <utility>

#include "platform/source_text.h"

namespace folimor {

std::size_t SourceEncodingIndex(std::string_view stored) {
  for (std::size_t index = 0; index < kSourceEncodingChoices.size(); ++index) {
    if (kSourceEncodingChoices[index].stored == stored) return index;
  }
  return 0;
}

namespace {

SourceLines LinesOf(const InputFile& file, SourceText&& text) {
  // Without a whole text at hand, the lines come from the file itself.
  return text.whole ? SourceLines(std::move(*text.whole)) : SourceLines(file);
}

}  // namespace

SourceLines SourceLinesAs(const InputFile& file, const std::string& encoding,
                          const CodePage& codePage, bool& undetected) {
  // Cleared first, since the locale branch returns before any set is looked for.
  undetected = false;
  if (encoding == kKeepLocaleBytes) return SourceLines(file);
  SourceText text = encoding.empty() ? ReadSourceText(file, codePage)
                                     : ReadSourceTextIn(file, encoding, codePage);
  undetected = text.undetected;
  return LinesOf(file, std::move(text));
}

SourceLines FirstSourceLinesAs(const InputFile& file, const std::string& encoding,
                               const CodePage& codePage, std::size_t lineCount) {
  // lineCount plays no part here: the file is handed on as for a full read.
  if (encoding == kKeepLocaleBytes) return SourceLines(file);
  return LinesOf(file, encoding.empty() ? ReadSourceHead(file, codePage, lineCount)
                                        : ReadSourceHeadIn(file, encoding, codePage, lineCount));
}

}  // namespace folimor
