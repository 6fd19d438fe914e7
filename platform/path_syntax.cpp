/*
 * Takes paths apart by one forward scan for delimiters; the folder part, file name and changed
 * extension all follow from the last one found. The scan steps by whole code page characters,
 * because the second byte of a double-byte character can equal a backslash. The returned views
 * point into the caller's text and must not outlive it.
 */
#include "platform/path_syntax.h"

namespace folimor {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsDriveRoot(std::string_view folder) {
  return (folder.size() == 2 || (folder.size() == 3 && folder[2] == '\\')) &&
         IsAsciiLetter(folder[0]) && folder[1] == ':';
}

}  // namespace

std::vector<std::size_t> PathSyntax::delimiterEnds(std::string_view path) const {
  std::vector<std::size_t> ends;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = codePage_.characterLength(path, pos);
    const char c = path[pos];
    pos += length;
    if (length == 1 && (c == separator() || (style_ == Style::Windows && c == ':'))) {
      ends.push_back(pos);
    }
  }
  return ends;
}

std::string_view PathSyntax::folderPart(std::string_view path) const {
  const std::vector<std::size_t> ends = delimiterEnds(path);
  return path.substr(0, ends.empty() ? 0 : ends.back());
}

std::string_view PathSyntax::fileName(std::string_view path) const {
  return path.substr(folderPart(path).size());
}

// A leading dot counts as well: ".profile" is all extension, and its base name is empty.
std::string_view PathSyntax::extension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot);
}

std::string_view PathSyntax::baseName(std::string_view fileName) {
  return fileName.substr(0, fileName.size() - extension(fileName).size());
}

bool PathSyntax::isRoot(std::string_view folderPart) const {
  if (style_ == Style::Posix) return folderPart == "/" || folderPart == "//";
  return folderPart == "\\" || folderPart == "\\\\" || IsDriveRoot(folderPart);
}

bool PathSyntax::endsWithSeparator(std::string_view text) const {
  return !text.empty() && codePage_.lastCharacterStart(text) == text.size() - 1 &&
         text.back() == separator();
}

std::string PathSyntax::folderOf(std::string_view path) const {
  const std::string_view folder = folderPart(path);
  if (!endsWithSeparator(folder)) return std::string(folder);
  // "C:\dir\" gives "C:\dir", whose own folder part "C:\" is shorter, so the separator goes; "C:\"
  // gives "C:", which is all folder part, so it stays.
  const std::string_view above = folder.substr(0, folder.size() - 1);
  // A root keeps its separator: nothing stands before it, or another delimiter ("C:\", "//").
  const bool isRootSeparator = above.empty() || folderPart(above).size() == above.size();
  return std::string(isRootSeparator ? folder : above);
}

std::string PathSyntax::withExtension(std::string_view path, std::string_view extension) const {
  const std::string_view name = fileName(path);
  // Only the name behind the folder part is searched for a dot: "/a.b/c" with ".txt" becomes
  // "/a.b/c.txt". The new extension brings its own dot.
  std::string result(path.substr(0, path.size() - name.size()));
  result += baseName(name);
  result += extension;
  return result;
}

}  // namespace folimor
