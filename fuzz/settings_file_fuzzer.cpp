// Settings files loaded, changed, saved and loaded again: whatever a file holds loads or fails
// with an error of ours; a save either refuses and leaves the file as it was, or writes a file
// that loads back into the same settings and saves again into the same bytes.
// Input: a code-page byte; a change to make after loading (first byte: 0-4 sets a label box or
// the template path, 5 adds a rule with the given label, 6 a fixed-text rule with the given text;
// the rest the text), 0x1F, then the settings file's bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_charsets.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/error.h"
#include "settings/settings_file.h"
#include "tests/support/fake_settings_editors.h"

using namespace folimor;
using namespace folimor::fuzz;
using folimor::testing::FakeSettingsEditors;

namespace {

void Change(FakeSettingsEditors& editors, std::string_view how) {
  if (how.empty()) return;
  const std::string text(how.substr(1));
  const int what = static_cast<unsigned char>(how[0]) % 7;
  if (what < 5) {
    editors.setFieldText(static_cast<SettingsField>(what), text);
  } else if (what == 5) {
    editors.patternList().AddPattern(text, static_cast<int>(PatternKind::LineText), 1, "");
  } else {
    editors.patternList().AddPattern("%FIXED%", static_cast<int>(PatternKind::FixedText), 1, text);
  }
}

void LoadIfPossible(const std::string& path, FakeSettingsEditors& editors,
                    const CodePage& codePage) {
  try {
    LoadSettingsFile(path, editors, codePage);
  } catch (const Error&) {
    // A bad entry ends the load; the editors keep what was read, which is settings all the same.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFields fields(data, size, '\x1F');
  const FuzzCharset& charset = CommonCharset(fields.options());
  const CodePage& codePage = charset.codePage;
  const std::string_view how = fields.next();
  const std::string_view file = fields.rest();

  const ScratchFolder& scratch = ScratchFolder::get();
  const std::string path = scratch.file("settings.wqz");
  scratch.write(path, file);

  FakeSettingsEditors saved(charset.collator);
  LoadIfPossible(path, saved, codePage);
  Change(saved, how);

  try {
    SaveSettingsFile(path, saved, codePage);
  } catch (const Error& error) {
    Require(error.what() == codePage.toUtf8(path) + " に書き込めません",
            std::string("unexpected error: ") + error.what());
    Require(scratch.read(path) == file, "a refused save changed the file");
    return 0;
  }
  const std::string written = scratch.read(path);

  FakeSettingsEditors loaded(charset.collator);
  try {
    LoadSettingsFile(path, loaded, codePage);
  } catch (const Error& error) {
    Require(false,
            std::string("a saved file does not load: ") + error.what() + "\n" + Visible(written));
  }
  Require(loaded.fieldTexts() == saved.fieldTexts(),
          "texts differ after loading:\n" + Visible(written));
  Require(loaded.rules() == saved.rules(), "rules differ after loading:\n" + Visible(written));

  SaveSettingsFile(path, loaded, codePage);
  Require(scratch.read(path) == written, "saving what was loaded changed the file");
  return 0;
}
