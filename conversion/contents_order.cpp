#include "conversion/contents_order.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "conversion/page_names.h"
#include "platform/path_syntax.h"

namespace folimor {

namespace {

struct SortedName {
  std::string name;
  bool numbered = false;
  std::size_t prefixLength = 0;  // of the base name, before its number
  std::int32_t number = 0;

  std::string_view prefix() const { return std::string_view(name).substr(0, prefixLength); }
};

}  // namespace

void SortForContents(std::vector<std::string>& names, const CodePage& codePage,
                     const Collator& collator) {
  std::vector<SortedName> sorted;
  sorted.reserve(names.size());
  for (std::string& name : names) {
    SortedName& entry = sorted.emplace_back(SortedName{std::move(name)});
    if (const std::optional<NumberedName> numbered =
            NumberedNameOf(PathSyntax::baseName(entry.name), codePage)) {
      entry.numbered = true;
      entry.prefixLength = numbered->prefix.size();
      entry.number = numbered->number;
    }
  }
  std::stable_sort(sorted.begin(), sorted.end(), [&collator](const auto& a, const auto& b) {
    if (!a.numbered || !b.numbered) return a.numbered && !b.numbered;
    const int byPrefix = collator.compare(a.prefix(), b.prefix());
    if (byPrefix != 0) return byPrefix < 0;
    return a.number < b.number;
  });
  names.clear();
  for (SortedName& entry : sorted) names.push_back(std::move(entry.name));
}

}  // namespace folimor
