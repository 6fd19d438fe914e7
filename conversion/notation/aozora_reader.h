#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/notation/aozora_notes.h"
#include "conversion/notation/marked_line.h"
#include "conversion/notation/source_markup.h"
#include "platform/code_page.h"

namespace folimor {

// Where a line goes, which decides what its notes may become.
enum class LineForm {
  Body,   // everything; runs of digits and "!?" marks set upright
  Rule,   // a line that a rule puts into the page: inline forms only, block notes dropped
  Plain,  // a line in the page's <title>: plain text, ruby as its base, notes dropped
};

// The marks of Aozora Bunko's notation in one code page.
struct AozoraMarks {
  std::string bar;            // ｜
  std::string readingOpen;    // 《
  std::string readingClose;   // 》
  std::string noteOpen;       // ［＃
  std::string noteClose;      // ］
  std::string bracketOpen;    // ［
  std::string characterNote;  // ※［＃
  bool complete = false;      // false when the set lacks one of them

  // The marks of `codePage`, kept from one call to the next.
  static const AozoraMarks& of(const CodePage& codePage);
};

// A note "［＃…］" found in a line: where it stands and what it asks for.
struct FoundNote {
  std::size_t start;        // the "［＃"
  std::size_t end;          // behind the "］"
  std::string_view target;  // a Mark's target, in the line's bytes
  NoteMeaning meaning;      // its target left empty: the note's text was UTF-8
};

// Reads lines written in Aozora Bunko's notation into marked lines.
class AozoraReader {
 public:
  explicit AozoraReader(const CodePage& codePage);

  const AozoraMarks& marks() const { return marks_; }

  // The note that starts at `pos` of `text`, if one does; nothing when the "［＃" there has no
  // "］".
  std::optional<FoundNote> noteAt(std::string_view text, std::size_t pos) const;

  // Reads `text` into `line` in `form`.  When `footNote` is given (body lines), a note that sets
  // the rest of the line to the foot ends the reading and is put there; the text after it is not
  // read.
  void read(std::string_view text, LineForm form, SourceMarkup& source, MarkedLine& line,
            std::optional<FoundNote>* footNote = nullptr) const;

 private:
  bool startsWith(std::string_view text, std::size_t pos, const std::string& mark) const;
  std::size_t findMark(std::string_view text, std::size_t from, const std::string& mark) const;
  // The "］" that closes the note whose text starts at `from`, notes inside it skipped.
  std::size_t noteClose(std::string_view text, std::size_t from) const;
  // `reading` with its characters written as notes made characters.
  std::string readingMarkup(std::string_view reading) const;
  bool putRuby(std::string_view reading, std::size_t pendingBar, LineForm form,
               MarkedLine& line) const;
  // Puts the note `typed` into the line as its meaning and `form` ask.
  void putNote(const FoundNote& note, std::string_view typed, LineForm form,
               MarkedLine& line) const;
  // Marks the nearest text the note names; false when there is none that can be marked.
  bool markTarget(const FoundNote& note, MarkedLine& line) const;
  // Marks the text from the range's start to here; false when no start can pair with this end.
  bool endRange(const FoundNote& note, MarkedLine& line) const;
  void markRange(std::size_t first, std::size_t last, const NoteMeaning& meaning,
                 MarkedLine& line) const;

  const CodePage& codePage_;
  const AozoraMarks& marks_;
};

}  // namespace folimor
