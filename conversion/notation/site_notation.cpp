/*
 * Turns a line in a site's notation into page markup: ruby from bracketed readings, emphasis dots
 * and, in body lines, upright runs. SiteRules sets the limits and says which brackets count. A
 * LineScreen first picks out lines without a mark, which mostly skip the full reading. The others
 * go through read, which walks the text once from left to right and puts units into line_; a
 * reading then reaches back over the units already there to find its base. The markup is taken
 * from line_ before the next line is read.
 */
#include "conversion/notation/site_notation.h"

#include <unicode/utf8.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/notation/inline_forms.h"
#include "conversion/notation/kanji.h"
#include "conversion/notation/line_screen.h"
#include "conversion/notation/source_markup.h"

namespace folimor {

namespace {

constexpr std::size_t kNpos = std::string_view::npos;
constexpr std::string_view kHalfWidthBar = "|";
constexpr std::string_view kParenOpen = "(";
constexpr std::string_view kParenClose = ")";
constexpr std::string_view kEmphasisOpen = "<em class=\"sesame_dot\">";
constexpr std::string_view kEmphasisClose = "</em>";

// The sites' marks in one code page.
struct SiteMarks {
  std::string bar;             // ｜
  std::string readingOpen;     // 《
  std::string readingClose;    // 》
  std::string emphasisOpen;    // 《《
  std::string emphasisClose;   // 》》
  std::string fullParenOpen;   // （
  std::string fullParenClose;  // ）
  std::string repeatMark;      // 々
  bool complete = false;       // false when the set lacks one of them
};

SiteMarks MakeMarks(const CodePage& codePage) {
  SiteMarks marks;
  marks.complete = EncodeMarks(codePage, {
                                             {&marks.bar, "｜"},
                                             {&marks.readingOpen, "《"},
                                             {&marks.readingClose, "》"},
                                             {&marks.emphasisOpen, "《《"},
                                             {&marks.emphasisClose, "》》"},
                                             {&marks.fullParenOpen, "（"},
                                             {&marks.fullParenClose, "）"},
                                             {&marks.repeatMark, "々"},
                                         });
  return marks;
}

LineScreen ScreenFor(const SiteMarks& marks, const SiteRules& rules) {
  // EncodeMarks stops at the first mark the set lacks, so some strings may still be empty, and
  // LineScreen takes no empty mark.
  if (!marks.complete) return LineScreen({});
  // The double bracket needs no entry, as it ends in the single one. Closing marks matter only
  // after an opening one, so they are left out too.
  std::vector<std::string> screened{marks.readingOpen, marks.bar, std::string(kHalfWidthBar)};
  if (rules.parentheses) {
    screened.push_back(marks.fullParenOpen);
    screened.emplace_back(kParenOpen);
  }
  return LineScreen(screened);
}

// Covers hiragana and the full-width katakana block, long vowel mark included. Half-width katakana
// and spaces fall outside, so a parenthesis holding them is no reading.
bool IsKana(UChar32 c) { return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF); }

class SiteNotation : public TextNotation {
 public:
  SiteNotation(const SiteRules& rules, const CodePage& codePage)
      : rules_(rules),
        codePage_(codePage),
        marks_(MarksOf(codePage, &MakeMarks)),
        screen_(ScreenFor(marks_, rules)) {}

  void appendBodyLine(std::string& out, std::string_view line) override {
    // Without the full set of marks the notation cannot be read, so the line goes in unchanged,
    // still with its line end.
    if (!marks_.complete) {
      out += line;
    } else if (!AppendUnmarkedBodyLine(out, line, screen_.look(line), bodySource_, codePage_)) {
      read(line, true, false, bodySource_);
      out += line_.markup();
    }
    out += kBodyLineEnd;
  }
  // Every form read here closes within its own line, so nothing is left open.
  void appendBodyEnd(std::string& /*out*/) override {}
  void appendRuleLine(std::string& out, std::string_view line) override {
    appendRead(out, line, false);
  }
  void appendPlainLine(std::string& out, std::string_view line) override {
    appendRead(out, line, true);
  }

 private:
  void appendRead(std::string& out, std::string_view line, bool plain) {
    // Without a mark, nothing in the line changes.
    if (!marks_.complete || !screen_.look(line).mark) {
      out += line;
      return;
    }
    // A fresh state for each line: a comment left open in the body must not affect a rule's line,
    // nor the other way round.
    SourceMarkup source;
    read(line, false, plain, source);
    out += line_.markup();
  }

  bool startsWith(std::string_view text, std::size_t pos, std::string_view mark) const {
    // `pos` may equal the text's size, as after a bar that ends the line; the compared piece is
    // then empty and equals no mark. A larger `pos` would throw.
    return text.compare(pos, mark.size(), mark) == 0;
  }

  // The first `mark` from `from` on (a character start) that starts a character.
  std::size_t findMark(std::string_view text, std::size_t from, std::string_view mark) const {
    std::size_t knownStart = from;
    for (std::size_t hit = text.find(mark, from); hit != kNpos; hit = text.find(mark, hit + 1)) {
      // In a multi-byte set a mark's bytes can also appear inside or across other characters, so a
      // hit counts only where a character starts. Each check resumes from the last known start
      // instead of going back to `from`.
      knownStart = codePage_.characterStartAt(text, hit, knownStart);
      if (knownStart == hit) return hit;
    }
    return kNpos;
  }

  // The limits are in characters, not bytes: three kana of two bytes each count as 3.
  std::size_t characterCount(std::string_view text) const {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += codePage_.characterLength(text, pos)) {
      ++count;
    }
    return count;
  }

  bool kanaOnly(std::string_view text) const {
    const std::string utf8 = codePage_.toUtf8(text);
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t offset = 0; offset < length;) {
      UChar32 c = 0;
      U8_NEXT(utf8.data(), offset, length, c);
      if (!IsKana(c)) return false;
    }
    // Empty text is not kana, so "()" stays as typed.
    return length > 0;
  }

  // The length of the reading's opening bracket at `pos` ("《", or with parentheses "(" and
  // "（"), and its closing bracket; 0 when none starts there.
  std::pair<std::size_t, std::string_view> openingAt(std::string_view text, std::size_t pos) const {
    if (startsWith(text, pos, marks_.readingOpen)) {
      return {marks_.readingOpen.size(), marks_.readingClose};
    }
    if (rules_.parentheses && startsWith(text, pos, kParenOpen)) {
      return {kParenOpen.size(), kParenClose};
    }
    if (rules_.parentheses && startsWith(text, pos, marks_.fullParenOpen)) {
      return {marks_.fullParenOpen.size(), marks_.fullParenClose};
    }
    return {0, {}};
  }

  bool putRuby(std::string_view reading, std::size_t pendingBar, bool plain) {
    if (reading.empty() || characterCount(reading) > rules_.maxReading) return false;
    const std::size_t end = line_.size();
    // After a bar, everything behind it is the base, whatever its kind; without one, the base is
    // the run of kanji that ends the line. Where 々 does not count, 時々《ときどき》 gets no ruby, because
    // the run stops at its last character.
    const std::size_t baseFrom =
        pendingBar != kNpos ? pendingBar + 1 : KanjiRunStart(line_, [&](std::size_t unit) {
          const std::string_view character = line_.plainOf(unit, unit + 1);
          return line_.kind(unit) == UnitKind::Character && IsKanji(character, codePage_) &&
                 (rules_.repeatMarkIsKanji || character != marks_.repeatMark);
        });
    // Catches a bar with nothing after it as well as a missing kanji run. A base that is too long
    // is refused whole, not shortened. It is measured in units, so an upright pair of digits
    // counts as one.
    if (baseFrom == end || end - baseFrom > rules_.maxBase) return false;
    return PutRuby(line_, pendingBar != kNpos ? pendingBar : baseFrom, baseFrom, reading, plain,
                   codePage_);
  }

  // Each turn of the loop takes one form at `pos` and moves past it; a form that fails changes
  // nothing and falls through to the next test, at last to a single character. The order of the
  // tests therefore decides which form wins.
  void read(std::string_view text, bool upright, bool plain, SourceMarkup& source) {
    line_.clear();
    std::size_t pendingBar = kNpos;
    std::size_t pos = 0;
    while (pos < text.size()) {
      // Comes first so that brackets and bars inside the source's own tags or comments are never
      // read as marks.
      if (const std::size_t markup = source.lengthAt(text, pos)) {
        const std::string_view kept = text.substr(pos, markup);
        line_.put(kept, kept, UnitKind::Kept);
        pos += markup;
        continue;
      }
      // Has to be tried before the single bracket, which is also how the double one begins. If it
      // is empty or never closed, the tests below see it.
      if (rules_.doubleBrackets && startsWith(text, pos, marks_.emphasisOpen)) {
        const std::size_t from = pos + marks_.emphasisOpen.size();
        const std::size_t close = findMark(text, from, marks_.emphasisClose);
        if (close != kNpos && close > from) {
          const std::string_view marked = text.substr(from, close - from);
          line_.put(marked,
                    plain ? std::string(marked)
                          : std::string(kEmphasisOpen) + std::string(marked) +
                                std::string(kEmphasisClose),
                    UnitKind::Markup);
          pos = close + marks_.emphasisClose.size();
          continue;
        }
      }
      const std::size_t bar = startsWith(text, pos, marks_.bar)      ? marks_.bar.size()
                              : startsWith(text, pos, kHalfWidthBar) ? kHalfWidthBar.size()
                                                                     : 0;
      if (bar > 0) {
        // A bar right before a reading's bracket keeps the bracket as text, and goes.
        if (const std::size_t bracket = openingAt(text, pos + bar).first) {
          const std::string_view kept = text.substr(pos + bar, bracket);
          line_.put(kept, kept, UnitKind::Character);
          pos += bar + bracket;
          pendingBar = kNpos;
          continue;
        }
        // Holds the index of the bar's unit, not a text position. A second bar takes over from the
        // first, which then stays in the line as typed.
        pendingBar = line_.size();
        // The bar has no plain text but keeps its typed markup, so it still shows if no reading
        // uses it; PutRuby drops it when one does.
        line_.put({}, text.substr(pos, bar), UnitKind::BaseStart);
        pos += bar;
        continue;
      }
      if (const auto [bracket, closeMark] = openingAt(text, pos); bracket > 0) {
        const std::size_t from = pos + bracket;
        const std::size_t close = findMark(text, from, closeMark);
        const bool parenthesis = closeMark != marks_.readingClose;
        if (close != kNpos) {
          const std::string_view reading = text.substr(from, close - from);
          // Parentheses also hold ordinary remarks, so they need kana only: 東京(首都) stays text. 《
          // takes any reading within the limit.
          if ((!parenthesis || kanaOnly(reading)) && putRuby(reading, pendingBar, plain)) {
            pendingBar = kNpos;
            pos = close + closeMark.size();
            continue;
          }
        }
        // A bar gives its base to the first reading after it, converted or not.
        if (!parenthesis) pendingBar = kNpos;
      }
      if (upright) {
        // The whole run is skipped at once, even when it is too long to be set upright, so its
        // tail is not taken for a short run.
        if (const std::size_t run = PutUprightRun(text, pos, line_)) {
          pos += run;
          continue;
        }
      }
      // An opening bracket that gave no ruby also ends up here, and the text after it is read as
      // usual.
      const std::string_view character = text.substr(pos, codePage_.characterLength(text, pos));
      line_.put(character, character, UnitKind::Character);
      pos += character.size();
    }
  }

  const SiteRules rules_;
  const CodePage& codePage_;
  const SiteMarks& marks_;
  // Must stay declared after marks_, which its initializer reads.
  const LineScreen screen_;
  // Lives as long as the notation, since a source comment may run over several body lines.
  SourceMarkup bodySource_;
  // Reused by each call of read, which clears it first.
  MarkedLine line_;
};

}  // namespace

// The rules are copied, so the caller's may be a local; the code page is only referred to and must
// outlive the notation.
std::unique_ptr<TextNotation> MakeSiteNotation(const SiteRules& rules, const CodePage& codePage) {
  return std::make_unique<SiteNotation>(rules, codePage);
}

}  // namespace folimor
