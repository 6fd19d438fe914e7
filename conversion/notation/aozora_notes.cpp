#include "conversion/notation/aozora_notes.h"

#include <algorithm>
#include <optional>

namespace folimor {

namespace {

constexpr std::string_view kFullWidthDigits[] = {"０", "１", "２", "３", "４",
                                                 "５", "６", "７", "８", "９"};

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool ConsumeSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

// A count in full-width or ASCII digits at the start of `text`, taken off it.
std::optional<int> ConsumeCount(std::string_view& text) {
  constexpr int kMaxCount = 999;
  int count = 0;
  bool any = false;
  for (;;) {
    std::optional<int> digit;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
      digit = text[0] - '0';
      text.remove_prefix(1);
    } else {
      for (int d = 0; d < 10 && !digit; ++d) {
        if (ConsumePrefix(text, kFullWidthDigits[d])) digit = d;
      }
    }
    if (!digit) break;
    count = count * 10 + *digit;
    if (count > kMaxCount) return std::nullopt;
    any = true;
  }
  return any ? std::optional<int>(count) : std::nullopt;
}

std::string Em(std::string_view cls) { return "<em class=\"" + std::string(cls) + "\">"; }
std::string Span(std::string_view cls, std::string_view style = {}) {
  std::string open = "<span class=\"" + std::string(cls) + "\"";
  if (!style.empty()) open += " style=\"" + std::string(style) + "\"";
  return open + ">";
}
std::string Div(std::string_view cls, std::string_view style) {
  return "<div class=\"" + std::string(cls) + "\" style=\"" + std::string(style) + "\">";
}
std::string Em(int amount) { return std::to_string(amount) + "em"; }

// Emphasis: the sesame dots and their kinds, the side lines.
struct Emphasis {
  std::string_view name;
  std::string_view cls;
};
constexpr Emphasis kEmphases[] = {
    {"傍点", "sesame_dot"},
    {"白ゴマ傍点", "white_sesame_dot"},
    {"丸傍点", "black_circle"},
    {"白丸傍点", "white_circle"},
    {"黒三角傍点", "black_up-pointing_triangle"},
    {"白三角傍点", "white_up-pointing_triangle"},
    {"二重丸傍点", "bullseye"},
    {"蛇の目傍点", "fisheye"},
    {"ばつ傍点", "saltire"},
    {"傍線", "underline_solid"},
    {"二重傍線", "underline_double"},
    {"鎖線", "underline_dotted"},
    {"破線", "underline_dashed"},
    {"波線", "underline_wave"},
};

// Headings: the level's name and class, in the plain, same-line and window forms.
struct Heading {
  std::string_view name;
  std::string_view element;
  std::string_view cls;
};
constexpr Heading kHeadings[] = {
    {"大見出し", "h3", "o-midashi"},
    {"中見出し", "h4", "naka-midashi"},
    {"小見出し", "h5", "ko-midashi"},
};
struct HeadingForm {
  std::string_view prefix;
  std::string_view classPrefix;
};
constexpr HeadingForm kHeadingForms[] = {{"", ""}, {"同行", "dogyo-"}, {"窓", "mado-"}};

constexpr std::string_view kLargeSizes[] = {"large", "x-large", "xx-large"};
constexpr std::string_view kSmallSizes[] = {"small", "x-small", "xx-small"};

// The markup of a style that a "「X」は…" note, or a range "…" … "…終わり", names: its open and
// close markup and the key that pairs a range's end with its start.  `style` is the note's text
// after "は" (or the range's start note); the range's end is `key` + "終わり" in the note's words.
struct StyleMarkup {
  std::string open, close, key;
  std::string_view endWord;  // the range's end note without "終わり"
  bool block = false;
};

std::optional<StyleMarkup> StyleOf(std::string_view style) {
  if (style == "太字") return StyleMarkup{Span("futoji"), "</span>", "futoji", "太字"};
  if (style == "斜体") return StyleMarkup{Span("shatai"), "</span>", "shatai", "斜体"};
  if (style == "縦中横") return StyleMarkup{Span("tcy"), "</span>", "tcy", "縦中横"};
  if (style == "上付き小文字") {
    return StyleMarkup{"<sup class=\"superscript\">", "</sup>", "sup", "上付き小文字"};
  }
  if (style == "下付き小文字") {
    return StyleMarkup{"<sub class=\"subscript\">", "</sub>", "sub", "下付き小文字"};
  }
  std::string_view rest = style;
  if (const std::optional<int> steps = ConsumeCount(rest); steps && *steps > 0) {
    const std::size_t size = static_cast<std::size_t>(std::min(*steps, 3)) - 1;
    if (rest == "段階大きな文字") {
      return StyleMarkup{
          Span("dai" + std::to_string(*steps), "font-size: " + std::string(kLargeSizes[size])),
          "</span>", "dai", "大きな文字"};
    }
    if (rest == "段階小さな文字") {
      return StyleMarkup{
          Span("sho" + std::to_string(*steps), "font-size: " + std::string(kSmallSizes[size])),
          "</span>", "sho", "小さな文字"};
    }
  }
  for (const HeadingForm& form : kHeadingForms) {
    for (const Heading& heading : kHeadings) {
      if (style.size() == form.prefix.size() + heading.name.size() &&
          style.starts_with(form.prefix) && style.ends_with(heading.name)) {
        const std::string cls = std::string(form.classPrefix) + std::string(heading.cls);
        return StyleMarkup{"<" + std::string(heading.element) + " class=\"" + cls + "\">",
                           "</" + std::string(heading.element) + ">", cls, style, true};
      }
    }
  }
  return std::nullopt;
}

std::optional<StyleMarkup> EmphasisOf(std::string_view name) {
  for (const Emphasis& emphasis : kEmphases) {
    if (name == emphasis.name) {
      return StyleMarkup{Em(emphasis.cls), "</em>", std::string(emphasis.cls), emphasis.name};
    }
  }
  return std::nullopt;
}

// "「X」" + tail: X, where tail is what follows the last "」" that the rest of the note allows.
NoteMeaning MarkOf(std::string_view note) {
  std::string_view rest = note;
  if (!ConsumePrefix(rest, "「")) return {};
  for (std::size_t close = rest.rfind("」"); close != std::string_view::npos;
       close = close == 0 ? std::string_view::npos : rest.rfind("」", close - 1)) {
    const std::string_view target = rest.substr(0, close);
    std::string_view tail = rest.substr(close + std::string_view("」").size());
    std::optional<StyleMarkup> style;
    if (ConsumePrefix(tail, "に")) {
      style = EmphasisOf(tail);
    } else if (ConsumePrefix(tail, "は")) {
      style = StyleOf(tail);
    }
    if (style && !target.empty()) {
      return {.action = NoteAction::Mark,
              .target = target,
              .open = style->open,
              .close = style->close,
              .block = style->block};
    }
  }
  return {};
}

bool IsEditorsNote(std::string_view note) {
  std::string_view rest = note;
  if (rest == "ママ") return true;
  ConsumePrefix(rest, "ルビの");
  if (!ConsumePrefix(rest, "「")) return false;
  return rest.ends_with("」はママ") ||
         (rest.find("」は底本では「") != std::string_view::npos && rest.ends_with("」"));
}

NoteMeaning Block(std::string open, std::string key) {
  return {.action = NoteAction::BlockStart,
          .open = std::move(open),
          .close = std::string(kBlockClose),
          .key = std::move(key)};
}

NoteMeaning BlockStartOf(std::string_view rest) {
  if (const std::optional<StyleMarkup> style = StyleOf(rest); style && !style->block) {
    if (style->key == "futoji" || style->key == "shatai" || style->key == "dai" ||
        style->key == "sho") {
      // The same classes as the inline forms, on a block.
      std::string open = style->open;
      open.replace(0, std::string_view("<span").size(), "<div");
      return Block(open, style->key);
    }
    return {};
  }
  if (rest == "地付き") return Block(FootOpen(0), "chitsuki");
  std::string_view text = rest;
  if (ConsumePrefix(text, "地から")) {
    const std::optional<int> amount = ConsumeCount(text);
    if (amount && text == "字上げ") return Block(FootOpen(*amount), "jiage");
    return {};
  }
  text = rest;
  std::optional<int> first;
  if (ConsumePrefix(text, "改行天付き")) {
    first = 0;
  } else {
    first = ConsumeCount(text);
    if (!first) return {};
    if (text == "字詰め") {
      return Block(Div("jizume_" + std::to_string(*first), "inline-size: " + Em(*first)), "jizume");
    }
    if (text == "字下げ") return Block(IndentOpen(*first), "jisage");
    if (!ConsumePrefix(text, "字下げ")) return {};
  }
  if (!ConsumePrefix(text, "、折り返して")) return {};
  const std::optional<int> rest2 = ConsumeCount(text);
  if (!rest2 || text != "字下げ") return {};
  NoteMeaning meaning = Block(Div("burasage", "margin-inline-start: " + Em(*rest2) +
                                                  "; text-indent: " + Em(*first - *rest2)),
                              "jisage");
  meaning.hanging = true;
  return meaning;
}

NoteMeaning BlockEndOf(std::string_view rest) {
  static constexpr std::pair<std::string_view, std::string_view> kEnds[] = {
      {"字下げ終わり", "jisage"},  {"地付き終わり", "chitsuki"}, {"字上げ終わり", "jiage"},
      {"字詰め終わり", "jizume"},  {"太字終わり", "futoji"},     {"斜体終わり", "shatai"},
      {"大きな文字終わり", "dai"}, {"小さな文字終わり", "sho"},
  };
  for (const auto& [word, key] : kEnds) {
    if (rest == word) return {.action = NoteAction::BlockEnd, .key = std::string(key)};
  }
  return {};
}

}  // namespace

std::string IndentOpen(int amount) {
  return Div("jisage_" + std::to_string(amount), "margin-inline-start: " + Em(amount));
}

std::string FootOpen(int amount) {
  return Div("chitsuki_" + std::to_string(amount),
             "text-align: end; margin-inline-end: " + Em(amount));
}

NoteMeaning ReadAozoraNote(std::string_view note) {
  if (note == "改ページ" || note == "改頁" || note == "改丁" || note == "改段") {
    return {.action = NoteAction::PageBreak};
  }
  if (IsEditorsNote(note)) return {.action = NoteAction::EditorsNote};
  if (note.starts_with("「")) return MarkOf(note);

  std::string_view rest = note;
  if (ConsumePrefix(rest, "ここから")) return BlockStartOf(rest);
  if (ConsumePrefix(rest, "ここで")) return BlockEndOf(rest);
  if (note == "地付き") return {.action = NoteAction::Foot};
  if (ConsumePrefix(rest, "地から")) {
    const std::optional<int> amount = ConsumeCount(rest);
    if (amount && rest == "字上げ") return {.action = NoteAction::Foot, .amount = *amount};
    return {};
  }
  rest = note;
  if (const std::optional<int> amount = ConsumeCount(rest); amount && rest == "字下げ") {
    return {.action = NoteAction::LineIndent, .amount = *amount};
  }

  // Ranges: "傍点" … "傍点終わり", "太字" … "太字終わり", "中見出し" … "中見出し終わり", ...
  rest = note;
  const bool end = ConsumeSuffix(rest, "終わり");
  std::optional<StyleMarkup> style = EmphasisOf(rest);
  if (!style) style = StyleOf(rest);
  if (!style && end) {
    // The sizes' ends name no steps: "大きな文字終わり".
    if (rest == "大きな文字") style = StyleMarkup{{}, {}, "dai", rest};
    if (rest == "小さな文字") style = StyleMarkup{{}, {}, "sho", rest};
  }
  if (!style) return {};
  if (end) {
    // Sizes end without their steps ("大きな文字終わり"); everything else with its own name.
    if (rest != style->endWord) return {};
    return {.action = NoteAction::RangeEnd, .key = style->key, .block = style->block};
  }
  return {.action = NoteAction::RangeStart,
          .open = style->open,
          .close = style->close,
          .key = style->key,
          .block = style->block};
}

}  // namespace folimor
