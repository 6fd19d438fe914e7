#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace folimor {

// What ends a body line that holds no block of its own, in every notation and without one.
constexpr std::string_view kBodyLineEnd = "<BR>\r\n";

// The notations that inserted source text can be written in; the numbers are those the
// preferences keep.
enum class NotationKind { None = 0, Aozora = 1, Narou = 2, Kakuyomu = 3 };

// The kind a stored number names; nothing for a number no notation has.
std::optional<NotationKind> NotationOfNumber(int number);

// The notations' names as the window offers them, in the order of their numbers (UTF-8).
std::vector<std::string> NotationNames();

// How one page's inserted source lines go into it, in one notation.  Lines are code-page bytes
// without their line ends.  A notation may keep state from one body line to the next (a block
// that spans lines), so each page's body takes a fresh one.
class TextNotation {
 public:
  virtual ~TextNotation() = default;

  // Appends one body line with its line end.
  virtual void appendBodyLine(std::string& out, std::string_view line) = 0;
  // Appends what closes the body: whatever its lines left open.
  virtual void appendBodyEnd(std::string& out) = 0;
  // Appends a line that a rule takes, where the page can hold markup: its inline forms only.
  virtual void appendRuleLine(std::string& out, std::string_view line) = 0;
  // Appends a line that a rule takes into the page's <title>, which holds no markup: plain text.
  virtual void appendPlainLine(std::string& out, std::string_view line) = 0;
};

// A fresh notation of `kind` over `codePage`; nothing for NotationKind::None, whose lines go in as
// they are.
std::unique_ptr<TextNotation> MakeNotation(NotationKind kind, const CodePage& codePage);

}  // namespace folimor
