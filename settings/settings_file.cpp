#include "settings/settings_file.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/list_values.h"

namespace folimor {
namespace {

constexpr const char* kPatternSection = "Pattern";
constexpr const char* kPatternListSection = "PatternList";
constexpr const char* kNameKey = "Name";
constexpr const char* kValueKey = "Value";

struct FieldKey {
  SettingsField field;
  const char* key;
};

constexpr std::array<FieldKey, 5> kFieldKeys{{
    {SettingsField::ModelFile, "ModelFile"},
    {SettingsField::Body, "Body"},
    {SettingsField::PrevHTML, "PrevHTML"},
    {SettingsField::NextHTML, "NextHTML"},
    {SettingsField::PageNumber, "PageNumber"},
}};

// Three entries per rule: Kind, Line and Text.
constexpr std::size_t kEntriesPerRule = 3;

std::vector<std::string> LabelsOf(const TPatternList& list) {
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(list.Count()));
  for (int index = 0; index < list.Count(); ++index) labels.push_back(list.LabelAt(index));
  return labels;
}

std::vector<std::string> EntriesOf(const TPatternList& list) {
  std::vector<std::string> entries;
  for (int index = 0; index < list.Count(); ++index) {
    const TPattern& pattern = list.PatternAt(index);
    entries.push_back(std::to_string(static_cast<int>(pattern.Kind)));
    entries.push_back(std::to_string(pattern.Line));
    entries.push_back(pattern.Text);
  }
  return entries;
}

// The rule entries of a settings file, taken by position as the rules ask for them.
class RuleEntries {
 public:
  RuleEntries(std::vector<std::string> entries, const CodePage& codePage)
      : entries_(std::move(entries)), codePage_(codePage) {}

  const std::string& text(std::size_t position) const {
    if (position >= entries_.size()) {
      throw Error("リストのインデックスが範囲を超えています (" + std::to_string(position) + ")");
    }
    return entries_[position];
  }

  std::int32_t number(std::size_t position) const {
    const std::string& entry = text(position);
    const auto value = ParseIniInteger(entry);
    if (!value) throw Error("'" + codePage_.toUtf8(entry) + "' は数値ではありません");
    return *value;
  }

 private:
  std::vector<std::string> entries_;
  const CodePage& codePage_;
};

// The entries as a list value.  An empty Text of the last rule is written as nothing before a
// trailing comma, which reads as no entry: loading restores exactly that one entry.
std::optional<std::string> EntriesValue(std::vector<std::string> entries,
                                        const CodePage& codePage) {
  if (entries.empty() || !entries.back().empty()) return WriteListValue(entries, codePage);
  entries.pop_back();
  std::optional<std::string> value = WriteListValue(entries, codePage);
  if (value) *value += ',';
  return value;
}

std::string ValueOf(const IniDocument& document, const char* section, const char* key) {
  return std::string(document.value(section, key).value_or(""));
}

}  // namespace

void SaveSettingsFile(const std::string& path, const SettingsEditors& editors,
                      const CodePage& codePage) {
  const TPatternList& list = editors.patternList();
  const std::optional<std::string> names = WriteListValue(LabelsOf(list), codePage);
  const std::optional<std::string> entries = EntriesValue(EntriesOf(list), codePage);
  // A list that would not read back as written would lose rules at the next load.
  if (!names || !entries) throw CannotWriteError(path, codePage);
  std::vector<IniValue> values;
  values.reserve(kFieldKeys.size() + 2);  // the fields, then the names and the rules
  for (const auto& [field, key] : kFieldKeys) {
    values.push_back({kPatternSection, key, editors.fieldText(field)});
  }
  values.push_back({kPatternListSection, kNameKey, *names});
  values.push_back({kPatternListSection, kValueKey, *entries});
  WriteIniValues(path, values, codePage);
}

void LoadSettingsFile(const std::string& path, SettingsEditors& editors, const CodePage& codePage) {
  const IniDocument document = ReadSettingsDocument(path, codePage);
  for (const auto& [field, key] : kFieldKeys) {
    editors.setFieldText(field, ValueOf(document, kPatternSection, key));
  }
  const std::vector<std::string> labels =
      ReadListValue(ValueOf(document, kPatternListSection, kNameKey), codePage);

  TPatternList& list = editors.patternList();
  list.Clear();

  std::vector<std::string> entries =
      ReadListValue(ValueOf(document, kPatternListSection, kValueKey), codePage);
  // A last rule with an empty Text is written with a trailing comma, which reads as no entry.
  if (entries.size() / kEntriesPerRule < labels.size()) entries.emplace_back();
  const RuleEntries rules(std::move(entries), codePage);

  // The rules go into the list together, also those read before a bad entry ends the load.
  std::vector<TPatternList::NewPattern> loaded;
  loaded.reserve(labels.size());
  std::exception_ptr failure;
  try {
    for (std::size_t rule = 0; rule < labels.size(); ++rule) {
      const std::size_t first = rule * kEntriesPerRule;
      // Line, Text, then Kind, though the file holds Kind first: of a rule's faults (an entry
      // that is no number, or one missing), the one the load reports is the first in that order.
      const std::int32_t line = rules.number(first + 1);
      const std::string& text = rules.text(first + 2);
      const std::int32_t kind = rules.number(first);
      loaded.push_back({labels[rule], kind, line, text});
    }
  } catch (const Error&) {
    failure = std::current_exception();
  }
  list.AddPatterns(std::move(loaded));
  if (failure) std::rethrow_exception(failure);
}

}  // namespace folimor
