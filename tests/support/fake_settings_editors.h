#pragma once

#include <string>
#include <vector>

#include "settings/plain_settings.h"

namespace folimor::testing {

// The window's settings editors without a window, with a test's ways of setting and reading them.
class FakeSettingsEditors : public PlainSettingsEditors {
 public:
  using PlainSettingsEditors::PlainSettingsEditors;

  // The five texts in the order ModelFile, Body, PrevHTML, NextHTML, PageNumber.
  std::vector<std::string> fieldTexts() const {
    return {fieldText(SettingsField::ModelFile), fieldText(SettingsField::Body),
            fieldText(SettingsField::PrevHTML), fieldText(SettingsField::NextHTML),
            fieldText(SettingsField::PageNumber)};
  }
  void setFieldTexts(const std::vector<std::string>& texts) {
    const SettingsField fields[] = {SettingsField::ModelFile, SettingsField::Body,
                                    SettingsField::PrevHTML, SettingsField::NextHTML,
                                    SettingsField::PageNumber};
    for (std::size_t index = 0; index < texts.size(); ++index) {
      setFieldText(fields[index], texts[index]);
    }
  }

  // Every rule as "label|kind|line|text", in list order.
  std::vector<std::string> rules() const {
    std::vector<std::string> rules;
    const TPatternList& list = patternList();
    for (int index = 0; index < list.Count(); ++index) {
      const TPattern& pattern = list.PatternAt(index);
      rules.push_back(list.LabelAt(index) + "|" + std::to_string(static_cast<int>(pattern.Kind)) +
                      "|" + std::to_string(pattern.Line) + "|" + pattern.Text);
    }
    return rules;
  }
};

}  // namespace folimor::testing
