#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/notation/line_screen.h"
#include "conversion/notation/marked_line.h"
#include "conversion/notation/source_markup.h"
#include "platform/code_page.h"

namespace folimor {

// What the notations share on a line's way into the page.

inline constexpr std::string_view kUprightOpen = "<span class=\"tcy\">";
inline constexpr std::string_view kSpanClose = "</span>";

// `utf8` in the code page's bytes; nothing when the set cannot hold all of it.
std::optional<std::string> EncodedText(const CodePage& codePage, std::string_view utf8);

// Puts each text, given in UTF-8, into its string in the code page's bytes.  False as soon as
// the set cannot hold one of them.
bool EncodeMarks(const CodePage& codePage,
                 std::initializer_list<std::pair<std::string*, std::string_view>> texts);

// The marks that `make` gives for `codePage`, made again only when the code page changes.
template <typename Marks>
const Marks& MarksOf(const CodePage& codePage, Marks (*make)(const CodePage&)) {
  thread_local std::optional<std::string> charset;
  thread_local Marks marks;
  if (charset != codePage.charset()) {
    marks = make(codePage);
    charset = codePage.charset();
  }
  return marks;
}

// Makes the units from `first` to the line's end one ruby: the units from `baseFrom` on are its
// base (those before it, a bar, go), `reading` its reading (markup).  In plain text the base
// alone.  False, changing nothing, when the ruby marks do not exist in the code page.
bool PutRuby(MarkedLine& line, std::size_t first, std::size_t baseFrom, std::string_view reading,
             bool plain, const CodePage& codePage);

// Where the run of kanji that ends the line starts (the line's size when none does), counting
// the units that `kanji` takes.
template <typename KanjiTest>
std::size_t KanjiRunStart(const MarkedLine& line, KanjiTest kanji) {
  std::size_t start = line.size();
  while (start > 0 && kanji(start - 1)) --start;
  return start;
}

// Puts the run of ASCII digits, or of "!" and "?", that starts at `pos`, upright where it is one
// or two digits or "!!", "!?", "?!"; gives its length, 0 when no such run starts there.
std::size_t PutUprightRun(std::string_view text, std::size_t pos, MarkedLine& line);

// Appends a body line that `look` found without a mark and without source markup, and that no
// source comment holds: the line itself, its runs set upright as PutUprightRun sets them.  False,
// appending nothing, for any other line, which the notation reads.
bool AppendUnmarkedBodyLine(std::string& out, std::string_view line, const LineLook& look,
                            const SourceMarkup& source, const CodePage& codePage);
}  // namespace folimor
