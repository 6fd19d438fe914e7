#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace folimor {

// What one unit of a marked line is.
enum class UnitKind : std::uint8_t {
  Character,      // one source character, put as it is
  Upright,        // digits or marks set upright, which the notation made
  Markup,         // inline markup around other units (ruby, emphasis, ...)
  CharacterNote,  // a character written as a note: it counts as a kanji for readings
  Block,          // a heading: inline markup never holds it
  Kept,           // kept as it is: the source's own tag, comment or reference, a note as typed
  RangeStart,     // where a range's start note stands; its markup is the note as typed until the
                  // range's end turns it into the range's markup
  BaseStart,      // a bar that starts a reading's base; its markup is the bar as typed
};

// One line on its way into the page: the markup it becomes, beside its plain text (the text that a
// later note names, without readings or markup), cut into units that the notes mark whole.
class MarkedLine {
 public:
  void clear();

  std::size_t size() const { return units_.size(); }
  UnitKind kind(std::size_t unit) const { return units_[unit].kind; }
  const std::string& markup() const { return markup_; }
  std::string_view plainOf(std::size_t first, std::size_t last) const;
  std::string_view markupOf(std::size_t first, std::size_t last) const;
  // True when one of the units [first, last) is of `kind`.
  bool holds(std::size_t first, std::size_t last, UnitKind kind) const;

  void put(std::string_view plain, std::string_view markup, UnitKind kind);

  // The units [first, last) whose plain text is the last occurrence of `plain` from unit `from`
  // on that begins and ends on unit boundaries; nothing when there is none.
  std::optional<std::pair<std::size_t, std::size_t>> findLast(std::string_view plain,
                                                              std::size_t from = 0) const;

  // Makes the units [first, last) one unit of `kind` with this plain text and markup.
  void replace(std::size_t first, std::size_t last, std::string_view plain, std::string_view markup,
               UnitKind kind);
  // Makes the units [first, last) one unit of `kind`: their markup between `open` and `close`.
  void wrap(std::size_t first, std::size_t last, std::string_view open, std::string_view close,
            UnitKind kind);

 private:
  struct Unit {
    std::size_t plainStart;
    std::size_t markupStart;
    UnitKind kind;
  };

  std::size_t plainStart(std::size_t unit) const;
  std::size_t markupStart(std::size_t unit) const;
  // The first unit whose plain text starts at or after `pos`.
  std::size_t unitAtPlain(std::size_t pos) const;

  std::string plain_;
  std::string markup_;
  std::vector<Unit> units_;
};

}  // namespace folimor
