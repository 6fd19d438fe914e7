#include "conversion/pattern_list.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace folimor {

TPatternList::TPatternList(const Collator& collator) : collator_(collator) {}

void TPatternList::AddPattern(const std::string& label, int kind, int line,
                              const std::string& text) {
  auto pattern = std::make_unique<TPattern>();
  pattern->Kind = static_cast<std::uint8_t>(kind);
  pattern->Line = static_cast<std::uint8_t>(line);
  pattern->Text = text;
  // After every equal label, so that entries with equal labels keep the order they came in.
  const auto place = std::upper_bound(
      entries_.begin(), entries_.end(), label,
      [this](const std::string& a, const Entry& b) { return collator_.compare(a, b.label) < 0; });
  const auto inserted = entries_.insert(place, Entry{label, std::move(pattern)});
  if (observer_) observer_->patternInserted(static_cast<int>(inserted - entries_.begin()));
}

int TPatternList::IndexOfLabel(const std::string& label) const {
  const auto first = std::lower_bound(
      entries_.begin(), entries_.end(), label,
      [this](const Entry& a, const std::string& b) { return collator_.compare(a.label, b) < 0; });
  if (first == entries_.end() || collator_.compare(first->label, label) != 0) return -1;
  return static_cast<int>(first - entries_.begin());
}

void TPatternList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("TPatternList::Delete");
  entries_.erase(entries_.begin() + index);
  if (observer_) observer_->patternRemoved(index);
}

void TPatternList::Clear() {
  entries_.clear();
  if (observer_) observer_->patternsCleared();
}

int TPatternList::Count() const { return static_cast<int>(entries_.size()); }

const std::string& TPatternList::LabelAt(int index) const {
  return entries_.at(static_cast<std::size_t>(index)).label;
}

const TPattern& TPatternList::PatternAt(int index) const {
  return *entries_.at(static_cast<std::size_t>(index)).pattern;
}

void TPatternList::setObserver(TPatternListObserver* observer) { observer_ = observer; }

}  // namespace folimor
