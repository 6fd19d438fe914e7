/*
 * Checks and reads small pieces of HTML-like markup, and sets a plain body line. A single walker
 * splits markup into tags and text and hands both to callbacks; the nesting check and the text
 * extraction differ only in the callbacks they pass. The functions that take a code page step by
 * its whole characters, so that a byte inside a longer character is not mistaken for an ASCII
 * mark.
 */
#include "fuzz/support/model_markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace folimor::fuzz {

namespace {

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// One tag of a markup: its name in lower case, and whether it closes an element.
struct Tag {
  std::string name;
  bool closing;
};

// `tag` starts at "<" and stops before ">". "</RT" gives the name "rt" and closing; "<img src=x"
// gives "img"; "<!x" gives an empty name.
Tag TagOf(std::string_view tag) {
  const bool closing = tag.size() > 1 && tag[1] == '/';
  const std::size_t start = closing ? 2 : 1;
  std::size_t end = start;
  while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
  return {LowerCase(tag.substr(start, end - start)), closing};
}

bool StandsAlone(const std::string& name) { return name == "br" || name == "img"; }

// Calls `onTag` for each tag of `markup` and `onText` for each piece of text between them;
// comments are skipped.  False when a tag or comment is not closed.
template <typename OnTag, typename OnText>
bool WalkMarkup(std::string_view markup, OnTag onTag, OnText onText) {
  std::size_t pos = 0;
  while (pos < markup.size()) {
    const std::size_t open = markup.find('<', pos);
    // The piece may be empty, as between two adjacent tags. With no "<" left, the length npos
    // takes the whole rest.
    onText(markup.substr(pos, open == std::string_view::npos ? open : open - pos));
    if (open == std::string_view::npos) return true;
    if (markup.substr(open).starts_with(kCommentOpen)) {
      // The search starts behind the opening mark, so the dashes of "<!-->" do not close the
      // comment they open.
      const std::size_t close = markup.find(kCommentClose, open + kCommentOpen.size());
      if (close == std::string_view::npos) return false;
      pos = close + kCommentClose.size();
      continue;
    }
    const std::size_t close = markup.find('>', open);
    if (close == std::string_view::npos) return false;
    // A callback that returns false stops the walk, and the caller sees the same result as for an
    // unclosed tag.
    if (!onTag(TagOf(markup.substr(open, close - open)))) return false;
    pos = close + 1;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBang(char c) { return c == '!' || c == '?'; }

}  // namespace

bool HoldsSourceMarkup(std::string_view text) {
  return text.find_first_of("<&") != std::string_view::npos;
}

bool IsWellFormed(std::string_view markup) {
  // Names of the elements still open, innermost last. A closing tag must match the last one, so
  // "<b><i></b></i>" fails at "</b>".
  std::vector<std::string> open;
  const bool walked = WalkMarkup(
      markup,
      [&](const Tag& tag) {
        if (tag.name.empty()) return false;
        if (StandsAlone(tag.name)) return !tag.closing;
        if (!tag.closing) {
          open.push_back(tag.name);
          return true;
        }
        if (open.empty() || open.back() != tag.name) return false;
        open.pop_back();
        return true;
      },
      [](std::string_view) {});
  // Elements left on the stack were never closed, so a completed walk is not enough.
  return walked && open.empty();
}

std::string TextOf(std::string_view markup) {
  std::string text;
  int hidden = 0;  // inside <rt> or <rp>
  // The result of the walk is not used: for markup with an unclosed tag, the text gathered before
  // that tag is returned.
  WalkMarkup(
      markup,
      [&](const Tag& tag) {
        // A count rather than a flag, so that text stays hidden until every open <rt> and <rp> is
        // closed.
        if (tag.name == "rt" || tag.name == "rp") hidden += tag.closing ? -1 : 1;
        return true;
      },
      [&](std::string_view piece) {
        if (hidden == 0) text += piece;
      });
  return text;
}

bool HoldsNotationMarks(std::string_view text, const CodePage& codePage) {
  // Source markup starts at any "<" or "&", even one right after a lead byte: no double-byte
  // character holds those as its second byte.
  if (HoldsSourceMarkup(text)) return true;
  static constexpr std::array<std::string_view, 7> kMarks = {"｜", "|",  "《", "》",
                                                             "［", "（", "("};
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = codePage.characterLength(text, pos);
    // Whole characters are compared, in UTF-8 like the marks. In Shift_JIS the byte of "|" can
    // also be the second byte of a character, which a byte search would report.
    const std::string character = codePage.toUtf8(text.substr(pos, length));
    if (std::find(kMarks.begin(), kMarks.end(), character) != kMarks.end()) return true;
    pos += length;
  }
  return false;
}

std::string ModelUnmarkedBodyLine(std::string_view line, const CodePage& codePage) {
  std::string page;
  for (std::size_t pos = 0; pos < line.size();) {
    const bool digits = IsDigit(line[pos]);
    if (digits || IsBang(line[pos])) {
      std::size_t end = pos;
      while (end < line.size() && (digits ? IsDigit(line[end]) : IsBang(line[end]))) ++end;
      const std::string_view run = line.substr(pos, end - pos);
      const bool upright = digits ? run.size() <= 2 : run == "!!" || run == "!?" || run == "?!";
      page += upright ? "<span class=\"tcy\">" + std::string(run) + "</span>" : std::string(run);
      pos = end;
      continue;
    }
    // Stepping over the whole character keeps the digit bytes inside a four-byte GB18030 character
    // from starting a run.
    const std::size_t length = codePage.characterLength(line, pos);
    page += line.substr(pos, length);
    pos += length;
  }
  return page + "<BR>\r\n";
}

}  // namespace folimor::fuzz
