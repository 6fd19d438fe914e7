/*
 * Fills a page by finding a label in the held text and writing the text anew around each
 * occurrence. All replacements run through writeReplacingAt, which sends page pieces and inserted
 * text through one PageTextBuilder, so the result keeps its CR LF lines. replaceLabel then swaps
 * the new page in, while writeReplacing leaves the held one as it is.
 */
#include "conversion/page_text.h"

#include <vector>

#include "conversion/label_search.h"
#include "conversion/page_text_builder.h"
#include "conversion/title_spans.h"

namespace folimor {

PageText::PageText(std::string_view templateText, const CodePage& codePage)
    : codePage_(codePage), text_(NormalizedPageText(templateText)) {}

void PageText::replaceLabel(std::string_view label, std::string_view replacement) {
  const std::vector<std::size_t> occurrences = FindLabel(text_, label, codePage_);
  if (occurrences.empty()) return;
  StringSink page;
  page.text().reserve(text_.size() - occurrences.size() * label.size() +
                      occurrences.size() * replacement.size());
  writeReplacingAt(
      occurrences, label.size(),
      [replacement](std::size_t /*occurrence*/, ContentSink& out) { out.put(replacement); }, page);
  // Swapped in only when complete, since the pieces were views into the old text.
  text_ = std::move(page.text());
}

void PageText::replaceLabel(std::string_view label, std::string_view replacement,
                            std::string_view titleReplacement) {
  if (titleReplacement == replacement) {
    replaceLabel(label, replacement);
    return;
  }
  const std::vector<std::size_t> occurrences = FindLabel(text_, label, codePage_);
  if (occurrences.empty()) return;
  // The occurrences are offsets into text_ as it stands, so the titles must be found in that same
  // text, before it is replaced.
  const TitleSpans titles(text_);
  StringSink page;
  writeReplacingAt(
      occurrences, label.size(),
      [&](std::size_t occurrence, ContentSink& out) {
        out.put(titles.holds(occurrences[occurrence]) ? titleReplacement : replacement);
      },
      page);
  text_ = std::move(page.text());
}

void PageText::writeReplacing(std::string_view label, const ContentWriter& replacement,
                              ContentSink& out) const {
  writeReplacingAt(
      FindLabel(text_, label, codePage_), label.size(),
      [&replacement](std::size_t /*occurrence*/, ContentSink& sink) { replacement(sink); }, out);
}

// Needs the occurrences in ascending order without overlap, or pos - copied would wrap. With none,
// the page goes out whole. For "a#b" with a label "#" at 1 it puts "a", the replacement, then "b"
// from 2.
void PageText::writeReplacingAt(const std::vector<std::size_t>& occurrences, std::size_t labelSize,
                                const OccurrenceWriter& replacement, ContentSink& out) const {
  const std::string_view page = text_;
  PageTextBuilder builder(out);
  std::size_t copied = 0;
  for (std::size_t index = 0; index < occurrences.size(); ++index) {
    const std::size_t pos = occurrences[index];
    builder.putPageText(page.substr(copied, pos - copied));
    replacement(index, builder);
    copied = pos + labelSize;
  }
  builder.putPageText(page.substr(copied));
  // Also writes the line break that a CR at the end of a replacement may have left waiting.
  builder.finish();
}

}  // namespace folimor
