#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace folimor {

// The path rules, written once over a set of delimiters.  Posix: "/" only, roots "/" and "//".
// Windows: backslash and colon, roots "C:", "C:\", "\" and "\\".  Delimiters are whole
// characters of the code page: the second byte of a double-byte character is never one.
class PathSyntax {
 public:
  enum class Style { Posix, Windows };

  PathSyntax(Style style, const CodePage& codePage) : style_(style), codePage_(codePage) {}
  static PathSyntax native(const CodePage& codePage) { return {Style::Posix, codePage}; }

  Style style() const { return style_; }
  const CodePage& codePage() const { return codePage_; }
  // "/" or "\": the delimiter that ends a folder part.
  char separator() const { return style_ == Style::Posix ? '/' : '\\'; }

  // The positions just behind each delimiter of `path`, in order.
  std::vector<std::size_t> delimiterEnds(std::string_view path) const;
  // Everything up to and including the last delimiter; empty when there is none.
  std::string_view folderPart(std::string_view path) const;
  // Everything after the last delimiter.
  std::string_view fileName(std::string_view path) const;
  // The file name from its last '.' on; empty without '.'.
  static std::string_view extension(std::string_view fileName);
  // The file name without its extension.
  static std::string_view baseName(std::string_view fileName);
  // True for a folder part that is a root of this syntax.
  bool isRoot(std::string_view folderPart) const;
  // True when the last whole character of `text` is the separator.
  bool endsWithSeparator(std::string_view text) const;

  // The folder of a path: up to its last delimiter, without a final separator unless the
  // character before it is a delimiter or there is none ("/a.html" -> "/", "C:\a" -> "C:\").
  std::string folderOf(std::string_view path) const;
  // The path with its extension (from the last '.' of the file name) replaced, or added.
  std::string withExtension(std::string_view path, std::string_view extension) const;

 private:
  Style style_;
  const CodePage& codePage_;
};

}  // namespace folimor
