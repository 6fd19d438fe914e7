#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/settings_editors.h"

namespace folimor::testing {

// The window's settings editors without a window.
class FakeSettingsEditors : public SettingsEditors {
 public:
  explicit FakeSettingsEditors(const Collator& collator) : patternList_(collator) {}

  std::string fieldText(SettingsField field) const override {
    const auto found = texts_.find(field);
    return found == texts_.end() ? std::string() : found->second;
  }
  void setFieldText(SettingsField field, const std::string& text) override { texts_[field] = text; }
  TPatternList& patternList() override { return patternList_; }
  const TPatternList& patternList() const override { return patternList_; }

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
    for (int index = 0; index < patternList_.Count(); ++index) {
      const TPattern& pattern = patternList_.PatternAt(index);
      rules.push_back(patternList_.LabelAt(index) + "|" + std::to_string(pattern.Kind) + "|" +
                      std::to_string(pattern.Line) + "|" + pattern.Text);
    }
    return rules;
  }

 private:
  std::map<SettingsField, std::string> texts_;
  TPatternList patternList_;
};

}  // namespace folimor::testing
