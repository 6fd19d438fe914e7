/*
 * Builds the markup of ruby and of short runs set upright, either as units of a MarkedLine or
 * straight into the output. PutRuby rewrites units already in the line, while PutUprightRun adds
 * new ones. AppendUnmarkedBodyLine is the short way for a line that needs no reading, and both
 * ways take their runs from UprightRunAt, so a run looks the same in either. The parts that are
 * not ASCII are first encoded for the code page.
 */
#include "conversion/notation/inline_forms.h"

#include <algorithm>

namespace folimor {

namespace {

constexpr std::string_view kRubyOpen = "<ruby>";

// These parts hold full-width parentheses, which a set may lack; the opening tag is ASCII and
// needs no encoding.
struct RubyMarks {
  std::string readingStart;  // <rp>（</rp><rt>
  std::string close;         // </rt><rp>）</rp></ruby>
  bool complete = false;
};

RubyMarks MakeRubyMarks(const CodePage& codePage) {
  RubyMarks marks;
  marks.complete = EncodeMarks(codePage, {{&marks.readingStart, "<rp>（</rp><rt>"},
                                          {&marks.close, "</rt><rp>）</rp></ruby>"}});
  return marks;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBang(char c) { return c == '!' || c == '?'; }

// The run of ASCII digits, or of "!" and "?", that starts at `pos` (0 long when none does), and
// whether it is set upright: one or two digits, or "!!", "!?", "?!".
struct UprightRun {
  std::size_t length;
  bool upright;
};

// `pos` must lie inside the text. Digits and marks do not mix in a run: "12!?" is two runs of 2,
// both upright, while "2024" is one run of 4 that is not.
UprightRun UprightRunAt(std::string_view text, std::size_t pos) {
  const bool digits = IsDigit(text[pos]);
  if (!digits && !IsBang(text[pos])) return {0, false};
  std::size_t end = pos;
  while (end < text.size() && (digits ? IsDigit(text[end]) : IsBang(text[end]))) ++end;
  const std::string_view run = text.substr(pos, end - pos);
  return {run.size(), digits ? run.size() <= 2 : (run.size() == 2 && run != "??")};
}

void AppendUprightMarkup(std::string& out, std::string_view run) {
  out += kUprightOpen;
  out += run;
  out += kSpanClose;
}

// `line` with its runs set upright.
void AppendWithUprightRuns(std::string& out, std::string_view line, const CodePage& codePage) {
  const auto runByte = [](char c) { return IsDigit(c) || IsBang(c); };
  std::size_t copied = 0;
  std::size_t start = 0;  // a character's start at or before the byte looked at
  for (auto at = std::find_if(line.begin(), line.end(), runByte); at != line.end();
       at = std::find_if(at, line.end(), runByte)) {
    const auto pos = static_cast<std::size_t>(at - line.begin());
    // The last known start saves measuring the line from its beginning for each hit.
    start = codePage.characterStartAt(line, pos, start);
    // In a few sets a digit's byte can stand inside a character of more bytes.
    if (start != pos) {
      ++at;
      continue;
    }
    const UprightRun run = UprightRunAt(line, pos);
    if (run.upright) {
      out += line.substr(copied, pos - copied);
      AppendUprightMarkup(out, line.substr(pos, run.length));
      // A run that is not upright leaves `copied` alone and goes out with the text around it.
      copied = pos + run.length;
    }
    // The whole run is passed even when it is not upright; otherwise "123" would be looked at
    // again as "23" and set upright in part.
    at += static_cast<std::ptrdiff_t>(run.length);
    start = pos + run.length;
  }
  out += line.substr(copied);
}

}  // namespace

// fromUtf8 alone does not tell whether the set held the text, so the bytes are turned back and
// compared.
std::optional<std::string> EncodedText(const CodePage& codePage, std::string_view utf8) {
  std::string bytes = codePage.fromUtf8(utf8);
  if (codePage.toUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

// On false the marks before the failing one are set and those after it are untouched.
bool EncodeMarks(const CodePage& codePage,
                 std::initializer_list<std::pair<std::string*, std::string_view>> texts) {
  for (const auto& [mark, utf8] : texts) {
    std::optional<std::string> bytes = EncodedText(codePage, utf8);
    if (!bytes) return false;
    *mark = std::move(*bytes);
  }
  return true;
}

// Replaces the units from `first` to the line's end. `first` lies before `baseFrom` when a bar
// stands there, and the bar then goes. When the set lacks the parentheses, the line is left as it
// was, in plain form too.
bool PutRuby(MarkedLine& line, std::size_t first, std::size_t baseFrom, std::string_view reading,
             bool plain, const CodePage& codePage) {
  const RubyMarks& marks = MarksOf(codePage, &MakeRubyMarks);
  if (!marks.complete) return false;
  const std::size_t end = line.size();
  std::string markup;
  if (plain) {
    markup = line.markupOf(baseFrom, end);
  } else {
    markup = kRubyOpen;
    // Taking the base's markup rather than its plain text keeps characters made from notes and any
    // marking already on it.
    markup += line.markupOf(baseFrom, end);
    markup += marks.readingStart;
    markup += reading;
    markup += marks.close;
  }
  const std::string base(line.plainOf(baseFrom, end));
  line.replace(first, end, base, markup, UnitKind::Markup);
  return true;
}

// Returns the run's length even when it is not upright, so the caller does not start again inside
// it: "123" puts three characters and returns 3, "12" puts one upright unit and returns 2. With 0
// nothing is put.
std::size_t PutUprightRun(std::string_view text, std::size_t pos, MarkedLine& line) {
  const UprightRun run = UprightRunAt(text, pos);
  const std::string_view runText = text.substr(pos, run.length);
  if (run.upright) {
    std::string markup;
    AppendUprightMarkup(markup, runText);
    line.put(runText, markup, UnitKind::Upright);
  } else {
    for (std::size_t i = 0; i < runText.size(); ++i) {
      line.put(runText.substr(i, 1), runText.substr(i, 1), UnitKind::Character);
    }
  }
  return run.length;
}

// On false nothing has been appended and the caller has to read the line in full. A line inside a
// comment is refused as well, so that no markup is put into it.
bool AppendUnmarkedBodyLine(std::string& out, std::string_view line, const LineLook& look,
                            const SourceMarkup& source, const CodePage& codePage) {
  if (look.mark || look.markup || source.inComment()) return false;
  if (look.runs) {
    AppendWithUprightRuns(out, line, codePage);
  } else {
    out += line;
  }
  return true;
}

}  // namespace folimor
