#include "conversion/page_text.h"

#include <vector>

#include "conversion/label_search.h"
#include "conversion/page_text_builder.h"

namespace folimor {

PageText::PageText(std::string_view templateText, const CodePage& codePage)
    : codePage_(codePage), text_(NormalizedPageText(templateText)) {}

void PageText::replaceLabel(std::string_view label, std::string_view replacement) {
  const std::vector<std::size_t> occurrences = FindLabel(text_, label, codePage_);
  if (occurrences.empty()) return;
  const std::string_view page = text_;
  PageTextBuilder builder(page.size() - occurrences.size() * label.size() +
                          occurrences.size() * replacement.size());
  std::size_t copied = 0;
  for (const std::size_t pos : occurrences) {
    builder.append(page.substr(copied, pos - copied));
    builder.append(replacement);
    copied = pos + label.size();
  }
  builder.append(page.substr(copied));
  text_ = std::move(builder).finish();
}

}  // namespace folimor
