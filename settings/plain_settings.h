#pragma once

#include <map>
#include <string>

#include "settings/preferences.h"
#include "settings/settings_editors.h"

namespace folimor {

// The conversion settings held as plain values, where no window holds them (batch work).
class PlainSettingsEditors : public SettingsEditors {
 public:
  explicit PlainSettingsEditors(const Collator& collator) : patternList_(collator) {}

  std::string fieldText(SettingsField field) const override;
  void setFieldText(SettingsField field, const std::string& text) override;
  TPatternList& patternList() override { return patternList_; }
  const TPatternList& patternList() const override { return patternList_; }

 private:
  std::map<SettingsField, std::string> texts_;
  TPatternList patternList_;
};

// The preferences the window would hold, as plain values, where no window holds them (batch work).
class PlainPreferenceControls : public PreferenceControls {
 public:
  bool reportTicked() const override { return report_; }
  void setReportTicked(bool ticked) override { report_ = ticked; }
  bool browserTicked() const override { return browser_; }
  void setBrowserTicked(bool ticked) override { browser_ = ticked; }
  std::string wqzFileName() const override { return wqzFileName_; }
  void setWqzFileName(const std::string& path) override { wqzFileName_ = path; }
  NotationKind notation() const override { return notation_; }
  void setNotation(NotationKind notation) override { notation_ = notation; }
  std::string sourceEncoding() const override { return sourceEncoding_; }
  void setSourceEncoding(const std::string& encoding) override { sourceEncoding_ = encoding; }
  bool contentsTicked() const override { return contents_; }
  void setContentsTicked(bool ticked) override { contents_ = ticked; }

 private:
  bool report_ = false;
  bool browser_ = false;
  std::string wqzFileName_;
  NotationKind notation_ = NotationKind::None;
  std::string sourceEncoding_;
  bool contents_ = false;
};

}  // namespace folimor
