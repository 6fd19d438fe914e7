/*
 * Keeps a line as two strings that grow side by side, its plain text and its markup, with a table
 * saying where each unit starts in both. A unit stores no length: it ends where the next one
 * starts. Text is put at the end, and a later mark can merge earlier units into one, after which
 * the starts behind it are shifted.
 */
#include "conversion/notation/marked_line.h"

#include <algorithm>

namespace folimor {

void MarkedLine::clear() {
  plain_.clear();
  markup_.clear();
  units_.clear();
}

std::size_t MarkedLine::plainStart(std::size_t unit) const {
  // One past the last unit is a valid argument and gives the text's size, so a range may run to
  // the line's end.
  return unit < units_.size() ? units_[unit].plainStart : plain_.size();
}

std::size_t MarkedLine::markupStart(std::size_t unit) const {
  return unit < units_.size() ? units_[unit].markupStart : markup_.size();
}

std::string_view MarkedLine::plainOf(std::size_t first, std::size_t last) const {
  return std::string_view(plain_).substr(plainStart(first), plainStart(last) - plainStart(first));
}

std::string_view MarkedLine::markupOf(std::size_t first, std::size_t last) const {
  return std::string_view(markup_).substr(markupStart(first),
                                          markupStart(last) - markupStart(first));
}

bool MarkedLine::holds(std::size_t first, std::size_t last, UnitKind kind) const {
  for (std::size_t unit = first; unit < last; ++unit) {
    if (units_[unit].kind == kind) return true;
  }
  return false;
}

void MarkedLine::put(std::string_view plain, std::string_view markup, UnitKind kind) {
  // The unit must be recorded before the texts grow, since their sizes at this moment are its
  // starts.
  units_.push_back({plain_.size(), markup_.size(), kind});
  plain_ += plain;
  markup_ += markup;
}

// A binary search works because starts never decrease. Units with empty plain text share their
// start with the next unit, and the first of them is found.
std::size_t MarkedLine::unitAtPlain(std::size_t pos) const {
  return static_cast<std::size_t>(
      std::lower_bound(units_.begin(), units_.end(), pos,
                       [](const Unit& unit, std::size_t at) { return unit.plainStart < at; }) -
      units_.begin());
}

std::optional<std::pair<std::size_t, std::size_t>> MarkedLine::findLast(std::string_view plain,
                                                                        std::size_t from) const {
  if (plain.empty()) return std::nullopt;
  const std::size_t lowest = plainStart(from);
  // Position 0 ends the search by hand: 0 - 1 would wrap to npos, and rfind would start again from
  // the end.
  for (std::size_t pos = plain_.rfind(plain); pos != std::string::npos && pos >= lowest;
       pos = pos == 0 ? std::string::npos : plain_.rfind(plain, pos - 1)) {
    const std::size_t first = unitAtPlain(pos);
    const std::size_t last = unitAtPlain(pos + plain.size());
    // Turns down a hit that cuts a unit. With units "12" and "3", a search for "23" hits at 1, but
    // the next unit starts at 2.
    if (plainStart(first) == pos && plainStart(last) == pos + plain.size()) {
      return std::make_pair(first, last);
    }
  }
  return std::nullopt;
}

void MarkedLine::replace(std::size_t first, std::size_t last, std::string_view plain,
                         std::string_view markup, UnitKind kind) {
  const std::size_t plainFrom = plainStart(first);
  const std::size_t markupFrom = markupStart(first);
  const std::size_t plainSize = plainStart(last) - plainFrom;
  const std::size_t markupSize = markupStart(last) - markupFrom;
  // The new texts may be views into the old ones.
  const std::string newPlain(plain);
  const std::string newMarkup(markup);
  plain_.replace(plainFrom, plainSize, newPlain);
  markup_.replace(markupFrom, markupSize, newMarkup);
  units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(first),
               units_.begin() + static_cast<std::ptrdiff_t>(last));
  units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(first),
                Unit{plainFrom, markupFrom, kind});
  // Units behind the new one move by the difference in size: when 4 bytes become 10, a start of 8
  // becomes 14. Adding first keeps the unsigned value from passing below zero.
  for (std::size_t unit = first + 1; unit < units_.size(); ++unit) {
    units_[unit].plainStart = units_[unit].plainStart + newPlain.size() - plainSize;
    units_[unit].markupStart = units_[unit].markupStart + newMarkup.size() - markupSize;
  }
}

void MarkedLine::wrap(std::size_t first, std::size_t last, std::string_view open,
                      std::string_view close, UnitKind kind) {
  std::string markup(open);
  markup += markupOf(first, last);
  markup += close;
  replace(first, last, std::string(plainOf(first, last)), markup, kind);
}

}  // namespace folimor
