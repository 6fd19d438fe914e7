/*
 * Finds a template's charset by plain text search, without parsing the HTML. DeclaredCharset cuts
 * out one meta tag after another and hands each to CharsetInTag, which gives the first non-empty
 * name after "charset" and "=". Letter case is ignored for ASCII only, and the name comes back as
 * written.
 */
#include "conversion/template_charset.h"

#include <algorithm>

namespace folimor {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsCharsetNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

// Where `word` (lower case) stands in `text`, letter case ignored, from `from` on; npos if nowhere.
std::size_t FindIgnoringCase(std::string_view text, std::string_view word, std::size_t from) {
  // Only the text's side is lowered, so a capital in `word` would never match.
  const auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), word.begin(),
                  word.end(), [](char a, char b) { return AsciiLower(a) == b; });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

// The value after "charset" and "=" in one tag, without quotes.
std::optional<std::string> CharsetInTag(std::string_view tag) {
  for (std::size_t at = FindIgnoringCase(tag, "charset", 0); at != std::string_view::npos;
       at = FindIgnoringCase(tag, "charset", at + 1)) {
    std::size_t pos = at + 7;
    while (pos < tag.size() && tag[pos] == ' ') ++pos;
    // Without "=" this occurrence names nothing, but a later one in the tag still may.
    if (pos == tag.size() || tag[pos] != '=') continue;
    ++pos;
    while (pos < tag.size() && (tag[pos] == ' ' || tag[pos] == '"' || tag[pos] == '\'')) ++pos;
    std::size_t end = pos;
    while (end < tag.size() && IsCharsetNameCharacter(tag[end])) ++end;
    // An empty value, as in charset="", is passed over and the search goes on.
    if (end > pos) return std::string(tag.substr(pos, end - pos));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DeclaredCharset(std::string_view templateText) {
  for (std::size_t at = FindIgnoringCase(templateText, "<meta", 0); at != std::string_view::npos;
       at = FindIgnoringCase(templateText, "<meta", at + 1)) {
    const std::size_t end = templateText.find('>', at);
    // With no ">" the length is npos, so the tag runs to the template's end.
    const std::string_view tag =
        templateText.substr(at, end == std::string_view::npos ? end : end - at);
    if (std::optional<std::string> charset = CharsetInTag(tag)) return charset;
  }
  return std::nullopt;
}

}  // namespace folimor
