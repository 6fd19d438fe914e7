/*
 * Splits a base name into a prefix and the digits at its end, and builds the neighbouring pages'
 * names from them. TrailingDigits finds the run and PageNumberOf its value, for NumberedNameOf and
 * MakePageNames alike. The run's length stays the least width, so "ch009" has "ch008.html" and
 * "ch010.html" as neighbours.
 */
#include "conversion/page_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/error.h"

namespace folimor {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The run of digit characters at the end of `baseName`; empty when it ends in something else.
std::string_view TrailingDigits(std::string_view baseName, const CodePage& codePage) {
  // Goes by whole characters from the front, since a later byte of a longer character can have the
  // value of a digit. For "ch012" runStart ends at 2, which leaves "012".
  std::size_t runStart = 0;
  for (std::size_t pos = 0; pos < baseName.size();) {
    const std::size_t length = codePage.characterLength(baseName, pos);
    pos += length;
    if (length != 1 || !IsDigitChar(baseName[pos - 1])) runStart = pos;
  }
  return baseName.substr(runStart);
}

// The value of a run of decimal digits when it is a page number, 0 to 2147483647.
std::optional<std::int32_t> PageNumberOf(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  // For "000" no other digit is found and the end is taken, so the value is 0; leading zeros don't
  // count towards the limit on digits.
  const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
  const std::string_view significant = digits.substr(firstSignificant);
  constexpr std::size_t kMaxDigits = std::numeric_limits<std::int32_t>::digits10 + 1;
  // Ten digits can't overflow 64 bits; 2147483648 passes here and is refused by the comparison
  // below.
  if (significant.size() > kMaxDigits) return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : significant) value = value * 10 + (digit - '0');
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The prefix, then the page number with zeros on the left up to the width, then ".html".
std::string PageFileName(std::string_view prefix, std::int64_t number, std::size_t width) {
  const std::string digits = std::to_string(number);
  std::string name(prefix);
  name.append(width > digits.size() ? width - digits.size() : 0, '0');
  name += digits;
  name += ".html";
  return name;
}

}  // namespace

std::optional<NumberedName> NumberedNameOf(std::string_view baseName, const CodePage& codePage) {
  const std::string_view digits = TrailingDigits(baseName, codePage);
  const std::optional<std::int32_t> number = PageNumberOf(digits);
  if (!number) return std::nullopt;
  // The prefix is a view into the caller's text and lasts no longer than that.
  return NumberedName{baseName.substr(0, baseName.size() - digits.size()), *number};
}

TPageNames MakePageNames(const std::string& expandedPath, const PathSyntax& syntax) {
  const std::string_view baseName = PathSyntax::baseName(syntax.fileName(expandedPath));
  const std::string_view digits = TrailingDigits(baseName, syntax.codePage());
  const std::optional<std::int32_t> number = PageNumberOf(digits);
  if (!number) {
    throw Error("'" + syntax.codePage().toUtf8(digits) + "' は数値ではありません");
  }
  const std::string_view prefix = baseName.substr(0, baseName.size() - digits.size());

  TPageNames names;
  names.Number = *number;
  // Pages 0 and 1 both lead back to the index.
  names.PrevName =
      *number > 1 ? PageFileName(prefix, *number - 1, digits.size()) : std::string("index.html");
  // Widened first, so that 2147483647 gives 2147483648 instead of overflowing.
  names.NextName = PageFileName(prefix, std::int64_t{*number} + 1, digits.size());
  names.OutputPath = syntax.withExtension(expandedPath, ".html");
  return names;
}

}  // namespace folimor
