/*
 * Keeps rules in a vector sorted by label, so that lookups and insertions find their place by
 * binary search. AddPattern inserts one entry, while AddPatterns sorts a batch and merges it in
 * once. A change is made first and reported afterwards, so the observer sees the list as it now
 * stands.
 */
#include "conversion/pattern_list.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace folimor {

TPatternList::TPatternList(const Collator& collator) : collator_(collator) {}

namespace {

std::unique_ptr<TPattern> MakePattern(int kind, int line, std::string text) {
  auto pattern = std::make_unique<TPattern>();
  // The stored number is a byte, whatever number it was given.
  pattern->Kind = static_cast<PatternKind>(static_cast<std::uint8_t>(kind));
  // Cut to a byte as well: 257 becomes 1.
  pattern->Line = static_cast<std::uint8_t>(line);
  pattern->Text = std::move(text);
  return pattern;
}

}  // namespace

void TPatternList::AddPattern(const std::string& label, int kind, int line,
                              const std::string& text) {
  auto pattern = MakePattern(kind, line, text);
  // After every equal label, so that entries with equal labels keep the order they came in.
  const auto place = std::upper_bound(
      entries_.begin(), entries_.end(), label,
      [this](const std::string& a, const Entry& b) { return collator_.compare(a, b.label) < 0; });
  const auto inserted = entries_.insert(place, Entry{label, std::move(pattern)});
  if (observer_) observer_->patternInserted(static_cast<int>(inserted - entries_.begin()));
}

void TPatternList::AddPatterns(std::vector<NewPattern> patterns) {
  std::vector<Entry> added;
  added.reserve(patterns.size());
  for (NewPattern& pattern : patterns) {
    added.push_back(Entry{std::move(pattern.label),
                          MakePattern(pattern.kind, pattern.line, std::move(pattern.text))});
  }
  const auto less = [this](const Entry& a, const Entry& b) { return before(a, b); };
  // Equal labels keep the order they came in, after those already in the list.
  std::stable_sort(added.begin(), added.end(), less);
  std::vector<Entry> merged;
  merged.reserve(entries_.size() + added.size());
  // On a tie std::merge takes from the first range, which puts the old entries first. Entries are
  // moved because their unique_ptr can't be copied.
  std::merge(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
             std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
             std::back_inserter(merged), less);
  entries_ = std::move(merged);
  notifyReset();
}

int TPatternList::IndexOfLabel(const std::string& label) const {
  // Finds the first entry not before the label, hence the first of several equal ones; it may also
  // be a greater one or the end, so the test below decides.
  const auto first = std::lower_bound(
      entries_.begin(), entries_.end(), label,
      [this](const Entry& a, const std::string& b) { return collator_.compare(a.label, b) < 0; });
  if (first == entries_.end() || collator_.compare(first->label, label) != 0) return -1;
  return static_cast<int>(first - entries_.begin());
}

void TPatternList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("TPatternList::Delete");
  entries_.erase(entries_.begin() + index);
  // The index is the one the entry had before it went.
  if (observer_) observer_->patternRemoved(index);
}

void TPatternList::Clear() {
  entries_.clear();
  notifyReset();
}

int TPatternList::Count() const { return static_cast<int>(entries_.size()); }

const std::string& TPatternList::LabelAt(int index) const {
  // A negative index becomes a huge size_t, which at() refuses with std::out_of_range.
  return entries_.at(static_cast<std::size_t>(index)).label;
}

const TPattern& TPatternList::PatternAt(int index) const {
  // The rule stands on the heap, so its address outlives insertions and merges until its own entry
  // is deleted or the list cleared; a reference from LabelAt has no such hold.
  return *entries_.at(static_cast<std::size_t>(index)).pattern;
}

bool TPatternList::before(const Entry& a, const Entry& b) const {
  return collator_.compare(a.label, b.label) < 0;
}

void TPatternList::notifyReset() {
  if (observer_) observer_->patternsReset();
}

// The list doesn't own the observer, which must be removed before it dies if the list is still to
// change. Entries already there are not reported.
void TPatternList::setObserver(TPatternListObserver* observer) { observer_ = observer; }

}  // namespace folimor
