#include "conversion/notation/aozora_ruby.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace folimor {

namespace {

constexpr std::size_t kNpos = std::string_view::npos;

// The notation's marks and the markup that replaces them, as bytes of one code page.
struct RubyMarks {
  std::string baseStart;     // ｜
  std::string readingOpen;   // 《
  std::string readingClose;  // 》
  std::string noteOpen;      // ※［＃
  std::string noteClose;     // ］
  std::string rubyOpen;      // <ruby>
  std::string readingStart;  // <rp>（</rp><rt>
  std::string rubyClose;     // </rt><rp>）</rp></ruby>
  bool complete = false;     // false when the set lacks one of them
};

// `utf8` in the code page's bytes; nothing when the set cannot hold all of it.
std::optional<std::string> Encoded(const CodePage& codePage, std::string_view utf8) {
  std::string bytes = codePage.fromUtf8(utf8);
  if (codePage.toUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

RubyMarks MakeMarks(const CodePage& codePage) {
  RubyMarks marks;
  const std::pair<std::string*, std::string_view> texts[] = {
      {&marks.baseStart, "｜"},
      {&marks.readingOpen, "《"},
      {&marks.readingClose, "》"},
      {&marks.noteOpen, "※［＃"},
      {&marks.noteClose, "］"},
      {&marks.rubyOpen, "<ruby>"},
      {&marks.readingStart, "<rp>（</rp><rt>"},
      {&marks.rubyClose, "</rt><rp>）</rp></ruby>"},
  };
  for (const auto& [mark, utf8] : texts) {
    std::optional<std::string> bytes = Encoded(codePage, utf8);
    if (!bytes) return marks;
    *mark = std::move(*bytes);
  }
  marks.complete = true;
  return marks;
}

// The marks of this code page, kept from one line to the next: making them goes through ICU.
const RubyMarks& MarksFor(const CodePage& codePage) {
  thread_local std::optional<std::string> charset;
  thread_local RubyMarks marks;
  if (charset != codePage.charset()) {
    marks = MakeMarks(codePage);
    charset = codePage.charset();
  }
  return marks;
}

bool IsKanjiCodePoint(UChar32 c) {
  switch (c) {
    case U'々':
    case U'〆':
    case U'〇':
    case U'ヶ':
      return true;
  }
  return (c >= 0x3400 && c <= 0x4DBF)        // extension A
         || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
         || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
         || (c >= 0x20000 && c <= 0x323AF);  // extensions B to H, compatibility supplement
}

// True when the one character `character` is a kanji.  No single-byte character is one.
bool IsKanji(std::string_view character, const CodePage& codePage) {
  if (character.size() < 2) return false;
  const std::string utf8 = codePage.toUtf8(character);
  const auto length = static_cast<int32_t>(utf8.size());
  int32_t offset = 0;
  UChar32 c = 0;
  U8_NEXT(utf8.data(), offset, length, c);
  return offset == length && IsKanjiCodePoint(c);
}

// One line on its way out: its characters are copied as they are until a reading turns the base
// before it into ruby.
class RubyLine {
 public:
  RubyLine(std::string& out, std::string_view line, const CodePage& codePage,
           const RubyMarks& marks, RubyForm form)
      : out_(out), line_(line), codePage_(codePage), marks_(marks), form_(form) {}

  void append() {
    std::size_t pos = 0;
    while (pos < line_.size()) {
      if (startsWith(pos, marks_.readingOpen)) {
        const std::size_t readingEnd =
            findMark(pos + marks_.readingOpen.size(), marks_.readingClose);
        // Without a "》" further on, no later "《" on the line can close either.
        if (readingEnd == kNpos) break;
        if (convertedRuby(pos, readingEnd)) {
          pos = copied_ = readingEnd + marks_.readingClose.size();
          continue;
        }
        // A "｜" gives its base to the first "《" after it, converted or not.
        pendingBase_.reset();
      } else if (startsWith(pos, marks_.baseStart)) {
        pendingBase_ = pos;
      } else if (startsWith(pos, marks_.noteOpen)) {
        const std::size_t noteEnd = findMark(pos + marks_.noteOpen.size(), marks_.noteClose);
        if (noteEnd != kNpos) {
          units_.push_back({pos, true});
          pos = noteEnd + marks_.noteClose.size();
          continue;
        }
      }
      units_.push_back({pos, false});
      pos += codePage_.characterLength(line_, pos);
    }
    out_ += line_.substr(copied_);
  }

 private:
  // One character, or a whole "※［＃…］" note, of the text not yet copied.
  struct Unit {
    std::size_t start;
    bool note;
  };

  bool startsWith(std::size_t pos, const std::string& mark) const {
    return line_.compare(pos, mark.size(), mark) == 0;
  }

  // The first `mark` from `from` on (a character start) that starts a character.
  std::size_t findMark(std::size_t from, const std::string& mark) const {
    std::size_t knownStart = from;
    for (std::size_t hit = line_.find(mark, from); hit != kNpos; hit = line_.find(mark, hit + 1)) {
      knownStart = codePage_.characterStartAt(line_, hit, knownStart);
      if (knownStart == hit) return hit;
    }
    return kNpos;
  }

  // Start of the run of kanji and notes that ends at `end`; `end` itself when there is none.
  std::size_t kanjiRunStart(std::size_t end) const {
    std::size_t start = end;
    for (auto unit = units_.rbegin(); unit != units_.rend(); ++unit) {
      if (!unit->note && !IsKanji(line_.substr(unit->start, start - unit->start), codePage_)) break;
      start = unit->start;
    }
    return start;
  }

  // Writes the ruby for the reading between the "《" at `readingOpen` and the "》" at
  // `readingEnd`, with the text before it; false, writing nothing, when there is no base or no
  // reading.
  bool convertedRuby(std::size_t readingOpen, std::size_t readingEnd) {
    const std::size_t readingFrom = readingOpen + marks_.readingOpen.size();
    if (readingEnd == readingFrom) return false;
    const std::size_t baseFrom =
        pendingBase_ ? *pendingBase_ + marks_.baseStart.size() : kanjiRunStart(readingOpen);
    if (baseFrom == readingOpen) return false;

    const std::size_t markupFrom = pendingBase_.value_or(baseFrom);
    out_ += line_.substr(copied_, markupFrom - copied_);
    const std::string_view base = line_.substr(baseFrom, readingOpen - baseFrom);
    if (form_ == RubyForm::BaseOnly) {
      out_ += base;
    } else {
      out_ += marks_.rubyOpen;
      out_ += base;
      out_ += marks_.readingStart;
      out_ += line_.substr(readingFrom, readingEnd - readingFrom);
      out_ += marks_.rubyClose;
    }
    pendingBase_.reset();
    units_.clear();
    return true;
  }

  std::string& out_;
  const std::string_view line_;
  const CodePage& codePage_;
  const RubyMarks& marks_;
  const RubyForm form_;
  std::size_t copied_ = 0;                  // bytes of the line already in `out_`
  std::optional<std::size_t> pendingBase_;  // the "｜" that the next "《" takes its base from
  std::vector<Unit> units_;                 // the text from `copied_` on, as far as looked at
};

}  // namespace

void AppendWithAozoraRuby(std::string& out, std::string_view line, const CodePage& codePage,
                          RubyForm form) {
  const RubyMarks& marks = MarksFor(codePage);
  if (!marks.complete || line.find(marks.readingOpen) == kNpos) {
    out += line;
    return;
  }
  RubyLine(out, line, codePage, marks, form).append();
}

}  // namespace folimor
