// One INI value written into any document: it reads back exactly, every other line stays, every
// other value reads as before; through a file too, where a value holding a line break is refused
// and leaves the file as it was.
// Input: an options byte, then fields split at 0x1F: section, key, value; the rest is the document.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "fuzz/support/model_page.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/error.h"
#include "settings/ini_file.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

constexpr std::size_t kMaxNames = 16;

// `text` with each byte of `banned` made "_".
std::string Without(std::string_view text, std::string_view banned) {
  std::string result(text);
  for (char& c : result) {
    if (banned.find(c) != std::string_view::npos) c = '_';
  }
  return result;
}

// A key name as the tool writes them: no line break, no "=", not taken for a section or comment.
std::string KeyName(std::string_view text) {
  std::string key = Without(text, "\r\n=");
  const std::size_t first = key.find_first_not_of(" \t");
  if (first != std::string::npos && (key[first] == '[' || key[first] == ';')) key[first] = '_';
  return key;
}

// The lines of a text, without a UTF-8 byte-order mark before the first.
std::vector<std::string> LinesOf(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return ModelLines(text);
}

// The new lines are the old ones with the key line replaced, or with it inserted, or with the
// section and the key line added at the end.
bool OnlyKeyLineChanged(const std::vector<std::string>& before,
                        const std::vector<std::string>& after, const std::string& section,
                        const std::string& keyLine) {
  if (after.size() == before.size()) {
    std::size_t differences = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] != before[i]) differences += after[i] == keyLine ? 1 : 2;
    }
    return differences <= 1;
  }
  if (after.size() == before.size() + 1) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      std::vector<std::string> removed = after;
      removed.erase(removed.begin() + static_cast<std::ptrdiff_t>(i));
      if (after[i] == keyLine && removed == before) return true;
    }
    return false;
  }
  std::vector<std::string> added = before;
  added.push_back("[" + section + "]");
  added.push_back(keyLine);
  return after == added;
}

// Names that may stand in the document: what follows each "[" up to "]", what precedes each "=".
void CollectNames(std::string_view text, std::vector<std::string>& sections,
                  std::vector<std::string>& keys) {
  for (const std::string& line : LinesOf(text)) {
    const std::size_t bracket = line.find('[');
    if (bracket != std::string::npos && sections.size() < kMaxNames) {
      sections.push_back(line.substr(bracket + 1, line.find(']', bracket) - bracket - 1));
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && keys.size() < kMaxNames) {
      keys.push_back(line.substr(0, equals));
    }
  }
}

// Names compare without the blanks around them and without ASCII letter case.
std::string Comparable(std::string_view name) {
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::string result(name.substr(first, name.find_last_not_of(" \t") - first + 1));
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

void CheckDocument(const std::string& text, const std::string& section, const std::string& key,
                   const std::string& value) {
  IniDocument document(text);
  const IniDocument before(text);
  document.setValue(section, key, value);
  Require(document.value(section, key) == std::optional<std::string_view>(value),
          "value does not read back: " + Visible(document.text()));
  Require(OnlyKeyLineChanged(LinesOf(text), LinesOf(document.text()), section, key + "=" + value),
          "other lines changed:\n" + Visible(text) + "\nbecame\n" + Visible(document.text()));

  std::vector<std::string> sections{section};
  std::vector<std::string> keys{key};
  CollectNames(text, sections, keys);
  for (const std::string& otherSection : sections) {
    for (const std::string& otherKey : keys) {
      if (Comparable(otherSection) == Comparable(section) &&
          Comparable(otherKey) == Comparable(key)) {
        continue;
      }
      Require(before.value(otherSection, otherKey) == document.value(otherSection, otherKey),
              "value of [" + Visible(otherSection) + "] " + Visible(otherKey) + " changed");
    }
  }
}

void CheckFile(const std::string& text, const std::string& section, const std::string& key,
               std::string_view value) {
  const ScratchFolder& scratch = ScratchFolder::get();
  const std::string path = scratch.file("preferences.ini");
  scratch.write(path, text);
  const CodePage codePage("UTF-8");
  const bool refused = value.find_first_of("\r\n") != std::string_view::npos;
  try {
    WriteIniValues(path, {{section, key, std::string(value)}}, codePage);
    Require(!refused, "a value with a line break was written");
  } catch (const Error& error) {
    Require(refused && error.what() == path + " に書き込めません",
            std::string("unexpected error: ") + error.what());
  }
  if (refused) {
    Require(scratch.read(path) == text, "a refused write changed the file");
    return;
  }
  IniDocument expected(text);
  expected.setValue(section, key, value);
  Require(scratch.read(path) == expected.text(), "the file differs from the document");
  Require(ReadIniDocument(path).value(section, key) == std::optional<std::string_view>(value),
          "value does not read back from file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFields fields(data, size, '\x1F');
  const std::string section = Without(fields.next(), "\r\n]");
  const std::string key = KeyName(fields.next());
  const std::string_view value = fields.next();
  const std::string text(fields.rest());

  CheckDocument(text, section, key, Without(value, "\r\n"));
  CheckFile(text, section, key, value);
  return 0;
}
