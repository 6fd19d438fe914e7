#include "settings/plain_settings.h"

namespace folimor {

std::string PlainSettingsEditors::fieldText(SettingsField field) const {
  const auto found = texts_.find(field);
  return found == texts_.end() ? std::string() : found->second;
}

void PlainSettingsEditors::setFieldText(SettingsField field, const std::string& text) {
  texts_[field] = text;
}

}  // namespace folimor
