#pragma once

#include <string>

#include "conversion/conversion_settings.h"
#include "conversion/pattern_list.h"
#include "settings/preferences.h"

namespace folimor {

enum class SettingsField { ModelFile, Body, PrevHTML, NextHTML, PageNumber };

// The home of the conversion settings while the program runs: the window's template box, four
// label boxes and rule list.  Texts are code-page bytes.
class SettingsEditors {
 public:
  virtual ~SettingsEditors() = default;
  virtual std::string fieldText(SettingsField field) const = 0;
  virtual void setFieldText(SettingsField field, const std::string& text) = 0;
  virtual TPatternList& patternList() = 0;
  virtual const TPatternList& patternList() const = 0;
};

// A view of the editors and the notation as they stand, for one conversion.
TConversionSettings CurrentConversionSettings(const SettingsEditors& editors,
                                              const PreferenceControls& options);

}  // namespace folimor
