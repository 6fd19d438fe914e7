#include "settings/settings_editors.h"

namespace folimor {

TConversionSettings CurrentConversionSettings(const SettingsEditors& editors,
                                              const PreferenceControls& options) {
  return {editors.fieldText(SettingsField::ModelFile),
          editors.fieldText(SettingsField::Body),
          editors.fieldText(SettingsField::PrevHTML),
          editors.fieldText(SettingsField::NextHTML),
          editors.fieldText(SettingsField::PageNumber),
          editors.patternList(),
          options.notation(),
          options.sourceEncoding()};
}

}  // namespace folimor
