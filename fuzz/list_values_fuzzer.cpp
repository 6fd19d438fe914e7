// List values in UTF-8, CP932 and GBK: what the writer writes reads back as the same items, and
// it refuses only a list that no value could hold, one where an item's lone lead byte would take
// the comma or quote written after it.  Any value reads without fault, and its items write again.
// Input: a code-page byte, a separator byte, then the items split at that separator.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_charsets.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "settings/list_values.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

bool IsBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= 32;
}

// True when the last character of `item` joins with `next` put right behind it.
bool LastCharacterTakes(const std::string& item, char next, CharacterForm form) {
  if (item.empty()) return false;
  const std::size_t last = ModelCharacterStarts(item, form).back();
  return ModelCharacterLength(item + next, last, form) > item.size() - last;
}

// An item goes in quotes when one of its characters is a blank, a control character, a double
// quote or a comma.
bool WrittenInQuotes(const std::string& item, CharacterForm form) {
  for (const std::size_t start : ModelCharacterStarts(item, form)) {
    const char c = item[start];
    if (ModelCharacterLength(item, start, form) == 1 &&
        (IsBlankOrControl(c) || c == '"' || c == ',')) {
      return true;
    }
  }
  return false;
}

bool NoValueCanHold(const std::vector<std::string>& items, CharacterForm form) {
  for (std::size_t index = 0; index < items.size(); ++index) {
    const std::string& item = items[index];
    if (WrittenInQuotes(item, form)
            ? LastCharacterTakes(item, '"', form)
            : index + 1 < items.size() && LastCharacterTakes(item, ',', form)) {
      return true;
    }
  }
  return false;
}

std::string Shown(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) text += "'" + Visible(item) + "' ";
  return text + "]";
}

void CheckRoundTrip(const std::vector<std::string>& items, const FuzzCharset& charset) {
  const std::optional<std::string> value = WriteListValue(items, charset.codePage);
  if (!value) {
    Require(NoValueCanHold(items, charset.form),
            charset.codePage.charset() + " refused " + Shown(items));
    return;
  }
  const std::vector<std::string> read = ReadListValue(*value, charset.codePage);
  Require(read == items, charset.codePage.charset() + " wrote " + Shown(items) + " as '" +
                             Visible(*value) + "', read back " + Shown(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const FuzzCharset& charset = CommonCharset(data[0]);
  // The separator byte is the options byte of the fields that follow it.
  FuzzFields fields(data + 1, size - 1, static_cast<char>(data[1]));
  std::vector<std::string> items;
  while (!fields.atEnd()) items.emplace_back(fields.next());
  CheckRoundTrip(items, charset);

  const std::string_view value(reinterpret_cast<const char*>(data) + 2, size - 2);
  CheckRoundTrip(ReadListValue(value, charset.codePage), charset);
  return 0;
}
