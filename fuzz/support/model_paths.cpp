/*
 * Splits paths into folder and file name, and derives the names of the neighbouring pages from a
 * file name's trailing digits. The path functions rest on the ends of the delimiters, found by
 * walking whole characters, so folder part and file name always join up to the path again.
 */
#include "fuzz/support/model_paths.h"

#include <cstdint>

namespace folimor::fuzz {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The prefix, then `number` with zeros on its left up to `width` digits, then ".html".
std::string PageFileName(std::string_view prefix, std::int64_t number, std::size_t width) {
  // Zeros only fill up: 9 at width 2 gives "09", while 100 at width 2 stays "100".
  std::string digits = std::to_string(number);
  while (digits.size() < width) digits.insert(digits.begin(), '0');
  return std::string(prefix) + digits + ".html";
}

}  // namespace

std::vector<std::size_t> ModelPathRules::delimiterEnds(std::string_view path) const {
  std::vector<std::size_t> ends;
  for (const std::size_t start : ModelCharacterStarts(path, form)) {
    // The length matters because the second byte of a Shift_JIS character can equal the backslash;
    // only a one-byte character counts as a delimiter.
    const bool single = ModelCharacterLength(path, start, form) == 1;
    const char c = path[start];
    if (single && (c == separator() || (windows && c == ':'))) ends.push_back(start + 1);
  }
  return ends;
}

std::string_view ModelPathRules::folderPart(std::string_view path) const {
  const std::vector<std::size_t> ends = delimiterEnds(path);
  // The folder part keeps its last delimiter: "a/b.txt" gives "a/", and a path without delimiters
  // gives an empty folder.
  return ends.empty() ? std::string_view() : path.substr(0, ends.back());
}

std::string_view ModelPathRules::fileName(std::string_view path) const {
  return path.substr(folderPart(path).size());
}

bool ModelPathRules::isRoot(std::string_view folder) const {
  if (!windows) return folder == "/" || folder == "//";
  if (folder == "\\" || folder == "\\\\") return true;
  const bool drive = folder.size() >= 2 && IsLetter(folder[0]) && folder[1] == ':';
  // "C:" and "C:\" are roots, "C:\a" is not.
  return drive && (folder.size() == 2 || (folder.size() == 3 && folder[2] == '\\'));
}

bool ModelPathRules::endsWithSeparator(std::string_view text) const {
  const std::vector<std::size_t> starts = ModelCharacterStarts(text, form);
  // The last character must start at the last byte, which rules out a separator byte that ends a
  // longer character.
  return !starts.empty() && starts.back() == text.size() - 1 && text.back() == separator();
}

std::string_view ModelExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // The dot belongs to the extension: "a.tar.gz" gives ".gz". For ".txt" the whole name is the
  // extension and the base name is empty.
  return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot);
}

std::string_view ModelBaseName(std::string_view fileName) {
  return fileName.substr(0, fileName.size() - ModelExtension(fileName).size());
}

ModelPageNames ModelPageNamesOf(std::string_view fileName, CharacterForm form) {
  const std::string_view baseName = ModelBaseName(fileName);
  std::size_t runStart = 0;
  for (const std::size_t start : ModelCharacterStarts(baseName, form)) {
    const bool digit = ModelCharacterLength(baseName, start, form) == 1 && IsDigit(baseName[start]);
    // Each character that is not a digit moves the start behind itself, so only the trailing
    // digits remain: "v2ch012" leaves "012".
    if (!digit) runStart = start + ModelCharacterLength(baseName, start, form);
  }
  ModelPageNames names;
  names.digits = baseName.substr(runStart);
  if (names.digits.empty()) return names;
  std::int64_t value = 0;
  for (const char digit : names.digits) {
    value = value * 10 + (digit - '0');
    // Checked after each digit, so that `value` cannot overflow however long the run is. The
    // digits stay set although there is no number.
    if (value > INT32_MAX) return names;
  }
  const std::string_view prefix = baseName.substr(0, runStart);
  const std::size_t width = names.digits.size();
  names.number = static_cast<std::int32_t>(value);
  // "ch010" gives "ch009.html" and "ch011.html"; for 0 and 1 the previous page is "index.html".
  names.prevName = value > 1 ? PageFileName(prefix, value - 1, width) : "index.html";
  names.nextName = PageFileName(prefix, value + 1, width);
  return names;
}

}  // namespace folimor::fuzz
