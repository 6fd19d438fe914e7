#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/page_opener.h"
#include "conversion/pattern_list.h"
#include "settings/preferences.h"
#include "settings/settings_editors.h"

namespace folimor {

// The window's settings editors, without a window.
class FakeSettingsEditors : public SettingsEditors {
 public:
  explicit FakeSettingsEditors(const Collator& collator) : patterns_(collator) {}

  std::string fieldText(SettingsField field) const override {
    const auto found = fields_.find(field);
    return found == fields_.end() ? std::string() : found->second;
  }
  void setFieldText(SettingsField field, const std::string& text) override {
    fields_[field] = text;
  }
  TPatternList& patternList() override { return patterns_; }
  const TPatternList& patternList() const override { return patterns_; }

 private:
  std::map<SettingsField, std::string> fields_;
  TPatternList patterns_;
};

// The window's two check boxes and the settings-file field, without a window.
class FakePreferenceControls : public PreferenceControls {
 public:
  bool reportTicked() const override { return report_; }
  void setReportTicked(bool ticked) override { report_ = ticked; }
  bool browserTicked() const override { return browser_; }
  void setBrowserTicked(bool ticked) override { browser_ = ticked; }
  std::string wqzFileName() const override { return wqzFileName_; }
  void setWqzFileName(const std::string& path) override { wqzFileName_ = path; }

 private:
  bool report_ = false;
  bool browser_ = false;
  std::string wqzFileName_;
};

// Records the pages it is asked to open instead of opening them.
class RecordingPageOpener : public PageOpener {
 public:
  void openPage(const std::string& pagePath) override { opened.push_back(pagePath); }
  std::vector<std::string> opened;
};

}  // namespace folimor
