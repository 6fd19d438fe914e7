// Saves a settings file or the preferences as the window does, for the fault tests to end
// half-way: "save_helper settings PATH" or "save_helper preferences PATH".  Ends with 1 and the
// error's message on standard error when the save fails.
#include <iostream>
#include <string>

#include "platform/code_page.h"
#include "platform/collation.h"
#include "platform/error.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"
#include "tests/support/fake_preference_controls.h"
#include "tests/support/fake_settings_editors.h"

int main(int argc, char* argv[]) {
  using namespace folimor;
  if (argc != 3) return 2;
  const std::string what = argv[1];
  const std::string path = argv[2];
  const CodePage utf8("UTF-8");
  try {
    if (what == "settings") {
      const Collator collator(utf8, "C");
      testing::FakeSettingsEditors editors(collator);
      editors.setFieldTexts({"/books/template.html", "%BODY%", "%PREV%", "%NEXT%", "%PAGE%"});
      editors.patternList().AddPattern("%TITLE%", 0, 1, "");
      SaveSettingsFile(path, editors, utf8);
    } else if (what == "preferences") {
      testing::FakePreferenceControls controls;
      controls.setWqzFileName("/books/novel.wqz");
      WritePreferences({path, "/books", "/books"}, controls, utf8);
    } else {
      return 2;
    }
  } catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
