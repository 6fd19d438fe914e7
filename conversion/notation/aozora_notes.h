#pragma once

#include <string>
#include <string_view>

namespace folimor {

// What an Aozora Bunko note "［＃…］" asks for.
enum class NoteAction {
  Unknown,     // nothing this notation knows: the note stays as typed
  Mark,        // marks its target, the nearest text before it: "「X」に傍点"
  RangeStart,  // marks the text up to its range's end: "傍点" … "傍点終わり"
  RangeEnd,
  EditorsNote,  // the editor's remark ("「X」は底本では「Y」", "ママ"): out of the reader's view
  LineIndent,  // the line indented: "３字下げ"
  Foot,        // the rest of the line set to the foot: "地付き", "地から２字上げ"
  BlockStart,  // "ここから２字下げ" … "ここで字下げ終わり"
  BlockEnd,
  PageBreak,  // "改ページ", "改頁", "改丁", "改段"
};

// A note's meaning.  Markup is ASCII, the same bytes in every code page this notation serves.
struct NoteMeaning {
  NoteAction action = NoteAction::Unknown;
  std::string_view target{};  // Mark: the text marked, a view into the note
  std::string open{};         // Mark, RangeStart, BlockStart: the markup that opens
  std::string close{};        // ... and the markup that closes
  std::string key{};          // RangeStart/End, BlockStart/End: what pairs an end with its start
  bool block = false;         // Mark, RangeStart: a heading, which inline markup never holds
  bool hanging = false;       // BlockStart: each line of the block is one block of its own
  int amount = 0;             // LineIndent, Foot: the number of characters
};

// The meaning of the note whose text (between "［＃" and "］") is `note`, in UTF-8.
NoteMeaning ReadAozoraNote(std::string_view note);

// The markup of a line indented by `amount` characters, and of the rest of a line set to the foot
// `amount` characters above it.
std::string IndentOpen(int amount);
std::string FootOpen(int amount);
inline constexpr std::string_view kBlockClose = "</div>";

}  // namespace folimor
