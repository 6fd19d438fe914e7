// Character iteration of every code-page family against the plain reference: character lengths,
// the last character, character starts found from behind, label matches and conversion to UTF-8.
// Input: a charset selector byte, the label, 0xFF, the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "conversion/label_search.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "fuzz/support/model_characters.h"
#include "fuzz/support/model_labels.h"
#include "platform/code_page.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

void CheckCharacterLengths(const CodePage& codePage, std::string_view text, CharacterForm form) {
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    Require(
        codePage.characterLength(text, pos) == ModelCharacterLength(text, pos, form),
        codePage.charset() + " characterLength at " + std::to_string(pos) + " of " + Visible(text));
  }
}

void CheckCharacterStarts(const CodePage& codePage, std::string_view text, CharacterForm form) {
  const std::vector<std::size_t> starts = ModelCharacterStarts(text, form);
  if (starts.empty()) return;
  Require(codePage.lastCharacterStart(text) == starts.back(),
          codePage.charset() + " lastCharacterStart of " + Visible(text));
  std::size_t startIndex = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    while (startIndex + 1 < starts.size() && starts[startIndex + 1] <= pos) ++startIndex;
    // Once from the text's start, once from a character start further on.
    for (const std::size_t known : {std::size_t{0}, starts[startIndex / 2]}) {
      Require(codePage.characterStartAt(text, pos, known) == starts[startIndex],
              codePage.charset() + " characterStartAt " + std::to_string(pos) + " from " +
                  std::to_string(known) + " in " + Visible(text));
    }
  }
}

void CheckLabels(const CodePage& codePage, std::string_view text, std::string_view label,
                 CharacterForm form) {
  Require(FindLabel(text, label, codePage) == ModelFindLabel(text, label, form),
          codePage.charset() + " FindLabel " + Visible(label) + " in " + Visible(text));
}

// Whatever the bytes, the UTF-8 text made of them is well formed, and it converts back.
void CheckConversion(const CodePage& codePage, std::string_view text) {
  const std::string utf8 = codePage.toUtf8(text);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = ModelCharacterLength(utf8, pos, CharacterForm::Utf8);
    Require(length > 1 || static_cast<unsigned char>(utf8[pos]) < 0x80,
            codePage.charset() + " toUtf8 gives malformed UTF-8 for " + Visible(text));
    pos += length;
  }
  codePage.fromUtf8(utf8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFields fields(data, size, '\xFF');
  const ModelCharset& charset = ModelCharsetOf(fields.options());
  const std::string_view label = fields.next();
  const std::string_view text = fields.rest();
  const CodePage codePage(charset.name);

  CheckCharacterLengths(codePage, text, charset.form);
  CheckCharacterStarts(codePage, text, charset.form);
  CheckLabels(codePage, text, label, charset.form);
  CheckConversion(codePage, text);
  return 0;
}
