/*
 * Compares and checks text byte by byte through fixed ASCII ranges, so the locale has no
 * influence.
 */
#include "platform/ascii_text.h"

#include <algorithm>

namespace folimor {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsLowerHex(std::string_view text) {
  // An empty text passes; the capitals A to F do not.
  return std::ranges::all_of(
      text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace folimor
