#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folimor {

// The text of one INI file, held in memory.  Lines end in CR LF, LF or CR.  A line whose first
// non-blank character is "[" starts a section named up to the next "]"; a line whose first
// non-blank character is ";" is a comment; any other line with an "=" is a key, named by what
// stands before its first "=" and valued by everything after it, exactly.  Section and key names
// compare without ASCII letter case and without the blanks around them.  Where a section or a key
// occurs twice, the first one counts.
class IniDocument {
 public:
  explicit IniDocument(std::string text = {});

  const std::string& text() const { return text_; }

  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

  // Sets one value, keeping every other line byte for byte: an existing key line is replaced
  // where it stands, a missing key goes after the last key line of its section, and a missing
  // section is added at the end.  Written lines end in CR LF.  `value` holds no line break.
  void setValue(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Line {
    std::size_t begin;  // first byte of the line
    std::size_t end;    // first byte of its line break
    std::size_t next;   // first byte after its line break
  };
  struct SectionLines {
    std::size_t header;  // index of the header line
    std::size_t end;     // index of the line after the section's last one
  };

  std::string_view contentOf(const Line& line) const;
  std::optional<SectionLines> findSection(std::string_view section) const;
  std::optional<std::size_t> findKey(const SectionLines& lines, std::string_view key) const;
  void splice(std::size_t from, std::size_t to, std::string_view replacement);
  void splitLines();

  std::string text_;
  std::vector<Line> lines_;
};

}  // namespace folimor
