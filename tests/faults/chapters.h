#pragma once

#include <cstdio>
#include <set>
#include <string>

namespace folimor::testing {

// "ch0007" followed by `extension`: chapter names whose page numbers run on from one another.
inline std::string ChapterName(int number, const std::string& extension) {
  char name[16];
  std::snprintf(name, sizeof name, "ch%04d", number);
  return name + extension;
}

// A chapter's source of about `bytes` bytes: a first line that names it, then lines of text,
// each ending in CR LF.
inline std::string ChapterText(int number, std::size_t bytes) {
  std::string text = "Chapter " + std::to_string(number) + "\r\n";
  const std::string line = "The keeper climbed the steps and counted them aloud, one by one.\r\n";
  while (text.size() < bytes) text += line;
  return text;
}

// An existing page that a run is to replace, of about `bytes` bytes, unlike any page a run
// writes.
inline std::string OldPageText(int number, std::size_t bytes) {
  std::string text = "old page " + std::to_string(number) + "\r\n";
  while (text.size() < bytes) text += "Nothing here yet.\r\n";
  return text;
}

// How a check shows a page that is not the one expected: its size and first line, not every byte.
inline std::string PageSummary(const std::string& page) {
  return std::to_string(page.size()) + " bytes from '" + page.substr(0, page.find('\r')) + "'";
}

// The names a book folder of `chapters` chapters holds after a run: the sources and their pages,
// and nothing else.
inline std::set<std::string> BookEntries(int chapters) {
  std::set<std::string> entries;
  for (int number = 1; number <= chapters; ++number) {
    entries.insert(ChapterName(number, ".txt"));
    entries.insert(ChapterName(number, ".html"));
  }
  return entries;
}

}  // namespace folimor::testing
