#include "conversion/notation/inline_forms.h"

#include <cstring>

namespace folimor {

namespace {

constexpr std::string_view kRubyOpen = "<ruby>";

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

}  // namespace

bool HoldsBytes(std::string_view text, std::string_view mark) {
  return memmem(text.data(), text.size(), mark.data(), mark.size()) != nullptr;
}

std::optional<std::string> EncodedText(const CodePage& codePage, std::string_view utf8) {
  std::string bytes = codePage.fromUtf8(utf8);
  if (codePage.toUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

bool EncodeMarks(const CodePage& codePage,
                 std::initializer_list<std::pair<std::string*, std::string_view>> texts) {
  for (const auto& [mark, utf8] : texts) {
    std::optional<std::string> bytes = EncodedText(codePage, utf8);
    if (!bytes) return false;
    *mark = std::move(*bytes);
  }
  return true;
}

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
    markup += line.markupOf(baseFrom, end);
    markup += marks.readingStart;
    markup += reading;
    markup += marks.close;
  }
  const std::string base(line.plainOf(baseFrom, end));
  line.replace(first, end, base, markup, UnitKind::Markup);
  return true;
}

std::size_t PutUprightRun(std::string_view text, std::size_t pos, MarkedLine& line) {
  const bool digits = IsDigit(text[pos]);
  if (!digits && !IsBang(text[pos])) return 0;
  std::size_t end = pos;
  while (end < text.size() && (digits ? IsDigit(text[end]) : IsBang(text[end]))) ++end;
  const std::string_view run = text.substr(pos, end - pos);
  if (digits ? run.size() <= 2 : (run.size() == 2 && run != "??")) {
    std::string markup(kUprightOpen);
    markup += run;
    markup += kSpanClose;
    line.put(run, markup, UnitKind::Upright);
  } else {
    for (std::size_t i = 0; i < run.size(); ++i) {
      line.put(run.substr(i, 1), run.substr(i, 1), UnitKind::Character);
    }
  }
  return run.size();
}

}  // namespace folimor
