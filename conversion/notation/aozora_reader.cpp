/*
 * Turns a line of code-page bytes into the units of a MarkedLine. read walks the text from left to
 * right, tries source markup, character notes, other notes, bars, readings and upright runs in
 * that order, and puts a single character when none of them fits. Readings, targets and range ends
 * work backwards on units already put, so units have to arrive in text order. A range's start
 * waits in the line as its typed note, and endRange reads it again when the end comes. Notation
 * that cannot be converted mostly stays as typed, except where the line's form drops it.
 */
#include "conversion/notation/aozora_reader.h"

#include "conversion/notation/character_note.h"
#include "conversion/notation/inline_forms.h"
#include "conversion/notation/kanji.h"

namespace folimor {

namespace {

constexpr std::size_t kNpos = std::string_view::npos;

// EncodeMarks stops at the first mark the set lacks and leaves the later ones empty. An empty mark
// would match at any position in startsWith, so `complete` has to be checked before a line is read
// with these marks.
AozoraMarks MakeMarks(const CodePage& codePage) {
  AozoraMarks marks;
  marks.complete = EncodeMarks(codePage, {
                                             {&marks.bar, "｜"},
                                             {&marks.readingOpen, "《"},
                                             {&marks.readingClose, "》"},
                                             {&marks.noteOpen, "［＃"},
                                             {&marks.noteClose, "］"},
                                             {&marks.bracketOpen, "［"},
                                             {&marks.characterNote, "※［＃"},
                                         });
  return marks;
}

// A note's text as an HTML comment, which never holds "--".
std::string Comment(std::string_view note) {
  std::string comment = "<!-- ";
  for (const char c : note) {
    // The opening ends in a space, so a note's first dash is not parted from anything. The note
    // "a--b" comes out as "<!-- a- -b -->".
    if (c == '-' && comment.back() == '-') comment += ' ';
    comment += c;
  }
  if (comment.back() == '-') comment += ' ';
  return comment + " -->";
}

}  // namespace

const AozoraMarks& AozoraMarks::of(const CodePage& codePage) {
  return MarksOf(codePage, &MakeMarks);
}

// Both members are references, so the code page must outlive the reader.
AozoraReader::AozoraReader(const CodePage& codePage)
    : codePage_(codePage), marks_(AozoraMarks::of(codePage)) {}

// `pos` may equal the text's size but not pass it, or compare throws. A mark cut off by the end of
// the text does not match.
bool AozoraReader::startsWith(std::string_view text, std::size_t pos,
                              const std::string& mark) const {
  return text.compare(pos, mark.size(), mark) == 0;
}

// A plain byte search can hit inside a character of several bytes, so a hit counts when a
// character starts there. `knownStart` moves along with the hits, which spares measuring the
// characters again from `from`.
std::size_t AozoraReader::findMark(std::string_view text, std::size_t from,
                                   const std::string& mark) const {
  std::size_t knownStart = from;
  for (std::size_t hit = text.find(mark, from); hit != kNpos; hit = text.find(mark, hit + 1)) {
    knownStart = codePage_.characterStartAt(text, hit, knownStart);
    if (knownStart == hit) return hit;
  }
  return kNpos;
}

// Brackets inside the note are counted, so its own "］" is the one met at depth 0. In "a［b］c］" the
// first "］" takes the depth from 1 back to 0 and the second is returned.
std::size_t AozoraReader::noteClose(std::string_view text, std::size_t from) const {
  int depth = 0;
  for (std::size_t pos = from; pos < text.size(); pos += codePage_.characterLength(text, pos)) {
    if (startsWith(text, pos, marks_.bracketOpen)) {
      ++depth;
    } else if (startsWith(text, pos, marks_.noteClose)) {
      if (depth == 0) return pos;
      --depth;
    }
  }
  return kNpos;
}

std::optional<FoundNote> AozoraReader::noteAt(std::string_view text, std::size_t pos) const {
  if (!startsWith(text, pos, marks_.noteOpen)) return std::nullopt;
  const std::size_t from = pos + marks_.noteOpen.size();
  const std::size_t close = noteClose(text, from);
  if (close == kNpos) return std::nullopt;
  const std::string_view note = text.substr(from, close - from);
  const std::string utf8 = codePage_.toUtf8(note);
  NoteMeaning meaning = ReadAozoraNote(utf8);
  std::string_view target;
  if (!meaning.target.empty()) {
    // The target's own bytes: the note's, without the words before and after it.
    const auto head = static_cast<std::size_t>(meaning.target.data() - utf8.data());
    // The target's place is known in UTF-8 bytes, which differ in number from the code page's, so
    // the words around it are encoded again and measured. With "「X」に傍点" in a two-byte set, the
    // head is 3 bytes in UTF-8 but 2 here and the tail is 8, so the target is the 11 - 2 - 8 = 1
    // byte at offset 2.
    const std::size_t headBytes = codePage_.fromUtf8(utf8.substr(0, head)).size();
    const std::size_t tailBytes =
        codePage_.fromUtf8(std::string_view(utf8).substr(head + meaning.target.size())).size();
    target = note.substr(headBytes, note.size() - headBytes - tailBytes);
    // This view points into `utf8`, which ends with this call; FoundNote's own target points into
    // `text` instead.
    meaning.target = {};
  }
  return FoundNote{pos, close + marks_.noteClose.size(), target, std::move(meaning)};
}

std::string AozoraReader::readingMarkup(std::string_view reading) const {
  std::string markup;
  std::size_t copied = 0;
  for (std::size_t pos = findMark(reading, 0, marks_.characterNote); pos != kNpos;
       pos = findMark(reading, pos + 1, marks_.characterNote)) {
    const std::size_t from = pos + marks_.characterNote.size();
    const std::size_t close = noteClose(reading, from);
    if (close == kNpos) break;
    const std::optional<std::string> character =
        NotedCharacter(reading.substr(from, close - from), codePage_);
    // `copied` stays where it is, so a note that names no character goes out as typed with the
    // next stretch copied.
    if (!character) continue;
    markup += reading.substr(copied, pos - copied);
    markup += *character;
    copied = close + marks_.noteClose.size();
  }
  markup += reading.substr(copied);
  return markup;
}

// Positions here are units, not bytes. For "これは漢字《かんじ》" the line holds 5 units at the reading and
// the base is units 3 to 5. A bar is one unit, so its base starts right after it, whatever
// characters that base holds. On false the line is unchanged and read goes on with the "《" as a
// character.
bool AozoraReader::putRuby(std::string_view reading, std::size_t pendingBar, LineForm form,
                           MarkedLine& line) const {
  if (reading.empty()) return false;
  const std::size_t end = line.size();
  // The run of kanji, characters written as notes counting as kanji, right before the reading.
  const std::size_t baseFrom =
      pendingBar != kNpos ? pendingBar + 1 : KanjiRunStart(line, [&](std::size_t unit) {
        return line.kind(unit) == UnitKind::CharacterNote ||
               (line.kind(unit) == UnitKind::Character &&
                IsKanji(line.plainOf(unit, unit + 1), codePage_));
      });
  if (baseFrom == end || line.holds(baseFrom, end, UnitKind::Block)) return false;
  return PutRuby(line, pendingBar != kNpos ? pendingBar : baseFrom, baseFrom,
                 readingMarkup(reading), form == LineForm::Plain, codePage_);
}

void AozoraReader::markRange(std::size_t first, std::size_t last, const NoteMeaning& meaning,
                             MarkedLine& line) const {
  const UnitKind kind = meaning.block ? UnitKind::Block : UnitKind::Markup;
  // Upright text marked upright again is one upright run, not one inside another.
  bool plainText = meaning.open == kUprightOpen;
  // endRange starts its range at the unit it has just emptied, whose kind is RangeStart, so that
  // kind must pass here. Other kinds carry markup that rebuilding from the plain text would lose,
  // so they are wrapped instead.
  for (std::size_t unit = first; plainText && unit < last; ++unit) {
    const UnitKind inside = line.kind(unit);
    plainText = inside == UnitKind::Character || inside == UnitKind::Upright ||
                inside == UnitKind::RangeStart;
  }
  if (plainText) {
    const std::string plain(line.plainOf(first, last));
    line.replace(first, last, plain, meaning.open + plain + meaning.close, kind);
  } else {
    line.wrap(first, last, meaning.open, meaning.close, kind);
  }
}

// Inline markup cannot go round a heading, but a heading's own markup may. On false putNote keeps
// the note as typed.
bool AozoraReader::markTarget(const FoundNote& note, MarkedLine& line) const {
  const auto found = line.findLast(note.target);
  if (!found || (!note.meaning.block && line.holds(found->first, found->second, UnitKind::Block))) {
    return false;
  }
  markRange(found->first, found->second, note.meaning, line);
  return true;
}

bool AozoraReader::endRange(const FoundNote& note, MarkedLine& line) const {
  // The nearest start of the same kind that no markup has taken in.
  for (std::size_t unit = line.size(); unit-- > 0;) {
    if (line.kind(unit) != UnitKind::RangeStart) continue;
    // The unit's markup is the start note as typed, so reading it again gives the key and the
    // markup to use. Starts with another key are passed over, which lets ranges of different kinds
    // overlap.
    const std::string_view start = line.markupOf(unit, unit + 1);
    const std::optional<FoundNote> startNote = noteAt(start, 0);
    if (!startNote || startNote->meaning.key != note.meaning.key) continue;
    // The search ends here, since a range from an earlier start would take in the same block.
    if (!startNote->meaning.block && line.holds(unit, line.size(), UnitKind::Block)) return false;
    // The start note's markup goes; what follows it is marked.
    line.replace(unit, unit + 1, {}, {}, UnitKind::RangeStart);
    markRange(unit, line.size(), startNote->meaning, line);
    return true;
  }
  return false;
}

// The cases that return have dealt with the note or dropped it; those that break reach the last
// line, which keeps it as typed.
void AozoraReader::putNote(const FoundNote& note, std::string_view typed, LineForm form,
                           MarkedLine& line) const {
  const NoteMeaning& meaning = note.meaning;
  switch (meaning.action) {
    case NoteAction::EditorsNote:
      if (form != LineForm::Plain) line.put({}, Comment(typed), UnitKind::Kept);
      return;
    case NoteAction::Mark:
      // A heading is a block: in a rule's line its text stays, unmarked.
      if (form == LineForm::Plain || (meaning.block && form != LineForm::Body)) return;
      if (!markTarget(note, line)) break;
      return;
    case NoteAction::RangeStart:
      if (form == LineForm::Plain || (meaning.block && form != LineForm::Body)) return;
      // The typed note serves twice: endRange finds the start through it, and it is what shows if
      // no end follows.
      line.put({}, typed, UnitKind::RangeStart);
      return;
    case NoteAction::RangeEnd:
      if (form == LineForm::Plain || (meaning.block && form != LineForm::Body)) return;
      if (!endRange(note, line)) break;
      return;
    case NoteAction::LineIndent:
    case NoteAction::Foot:
    case NoteAction::BlockStart:
    case NoteAction::BlockEnd:
    case NoteAction::PageBreak:
      // These work on whole lines and blocks, which only a body line's start holds.
      if (form != LineForm::Body) return;
      break;
    case NoteAction::Unknown:
      if (form == LineForm::Plain) return;
      break;
  }
  line.put({}, typed, UnitKind::Kept);
}

void AozoraReader::read(std::string_view text, LineForm form, SourceMarkup& source,
                        MarkedLine& line, std::optional<FoundNote>* footNote) const {
  std::size_t pendingBar = kNpos;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Source markup comes first, so that marks inside a tag are not taken for notation.
    if (const std::size_t markup = source.lengthAt(text, pos)) {
      const std::string_view kept = text.substr(pos, markup);
      line.put(kept, kept, UnitKind::Kept);
      pos += markup;
      continue;
    }
    // This must come before the "※" is put as a character, or the "［＃" behind it would be read as
    // an ordinary note.
    if (startsWith(text, pos, marks_.characterNote)) {
      const std::size_t from = pos + marks_.characterNote.size();
      const std::size_t close = noteClose(text, from);
      if (close != kNpos) {
        const std::size_t end = close + marks_.noteClose.size();
        const std::string_view typed = text.substr(pos, end - pos);
        const std::optional<std::string> character =
            NotedCharacter(text.substr(from, close - from), codePage_);
        // A note that names no character shows as typed but still has the kind CharacterNote, so
        // it can be part of a ruby base.
        line.put(typed, character ? std::string_view(*character) : typed, UnitKind::CharacterNote);
        pos = end;
        continue;
      }
    }
    if (const std::optional<FoundNote> note = noteAt(text, pos)) {
      // Without `footNote` such a note goes to putNote, which keeps it in a body line and drops it
      // in the other forms.
      if (footNote && note->meaning.action == NoteAction::Foot) {
        *footNote = note;
        return;
      }
      putNote(*note, text.substr(note->start, note->end - note->start), form, line);
      pos = note->end;
      continue;
    }
    if (startsWith(text, pos, marks_.bar)) {
      // The bar's unit index is kept for the next reading. A second bar before that reading takes
      // its place, and the first stays in the line as typed.
      pendingBar = line.size();
      line.put({}, marks_.bar, UnitKind::BaseStart);
      pos += marks_.bar.size();
      continue;
    }
    if (startsWith(text, pos, marks_.readingOpen)) {
      const std::size_t from = pos + marks_.readingOpen.size();
      const std::size_t close = findMark(text, from, marks_.readingClose);
      if (close != kNpos) {
        // When this fails, the "《" is put as a character below and the reading's text is read like
        // the rest of the line.
        const bool converted = putRuby(text.substr(from, close - from), pendingBar, form, line);
        // A bar gives its base to the first reading after it, converted or not.
        pendingBar = kNpos;
        if (converted) {
          pos = close + marks_.readingClose.size();
          continue;
        }
      }
    }
    if (form == LineForm::Body) {
      if (const std::size_t run = PutUprightRun(text, pos, line)) {
        pos += run;
        continue;
      }
    }
    const std::string_view character = text.substr(pos, codePage_.characterLength(text, pos));
    line.put(character, character, UnitKind::Character);
    pos += character.size();
  }
}

}  // namespace folimor
