#pragma once

#include <string>

#include "platform/code_page.h"
#include "settings/settings_editors.h"

namespace folimor {

// Writes the five editor texts and the rule list to the settings file at `path`.
void SaveSettingsFile(const std::string& path, const SettingsEditors& editors,
                      const CodePage& codePage);

// Replaces the editors' settings by those of the file at `path`, value by value, so that a load
// that fails half-way leaves what was read up to the failure.
void LoadSettingsFile(const std::string& path, SettingsEditors& editors, const CodePage& codePage);

}  // namespace folimor
