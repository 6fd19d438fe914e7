#include "settings/preferences.h"

#include "conversion/source_encoding.h"
#include "platform/current_folder.h"
#include "platform/io_error.h"
#include "platform/program_location.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"

namespace folimor {
namespace {

constexpr const char* kStatusSection = "Status";
constexpr const char* kOptionSection = "Option";
constexpr const char* kModelFileDirKey = "ModelFileDir";
constexpr const char* kWqzFileDirKey = "WqzFileDir";
constexpr const char* kFinishAndReportKey = "FinishAndReport";
constexpr const char* kFinishAndBrowserKey = "FinishAndBrowser";
constexpr const char* kWqzFileNameKey = "WqzFileName";
constexpr const char* kSourceEncodingKey = "SourceEncoding";
constexpr const char* kNotationKey = "Notation";
constexpr const char* kMakeContentsKey = "MakeContents";
constexpr const char* kAozoraRubyKey = "AozoraRuby";  // read where "Notation" is absent

constexpr const char* kPreferencesExtension = ".ini";

// The folder the defaults come from: the current one, or the program's own, which start-up makes
// current, when the system cannot tell the current folder (it has been removed).
std::string DefaultsFolder(const std::string& programPath, const PathSyntax& syntax) {
  try {
    return CurrentFolder();
  } catch (const IoError&) {
    return syntax.folderOf(programPath);
  }
}

NotationKind ReadNotation(const IniDocument& document) {
  const std::optional<std::string_view> stored = document.value(kOptionSection, kNotationKey);
  if (!stored) {
    const bool aozoraRuby =
        ReadIniFlag(document.value(kOptionSection, kAozoraRubyKey).value_or(""), false);
    return aozoraRuby ? NotationKind::Aozora : NotationKind::None;
  }
  const std::optional<std::int32_t> number = ParseIniInteger(*stored);
  return number ? NotationOfNumber(*number).value_or(NotationKind::None) : NotationKind::None;
}

}  // namespace

std::string PreferencesFileFor(const std::string& programPath, const PathSyntax& syntax) {
  return syntax.withExtension(programPath, kPreferencesExtension);
}

void ReadPreferences(const std::string& programPath, const PathSyntax& syntax,
                     RememberedPaths& paths, PreferenceControls& controls) {
  paths.IniFileName = PreferencesFileFor(programPath, syntax);
  const IniDocument document = ReadIniDocument(paths.IniFileName);
  const std::string folder = DefaultsFolder(programPath, syntax);
  const auto text = [&](const char* section, const char* key, const std::string& defaultValue) {
    return std::string(document.value(section, key).value_or(defaultValue));
  };
  const auto flag = [&](const char* key, bool defaultValue) {
    return ReadIniFlag(document.value(kOptionSection, key).value_or(""), defaultValue);
  };

  paths.ModelFileDir = text(kStatusSection, kModelFileDirKey, folder);
  paths.WqzFileDir = text(kStatusSection, kWqzFileDirKey, folder);
  controls.setReportTicked(flag(kFinishAndReportKey, true));
  controls.setBrowserTicked(flag(kFinishAndBrowserKey, true));
  controls.setWqzFileName(text(kOptionSection, kWqzFileNameKey,
                               folder + syntax.separator() + kDefaultSettingsFileName));
  controls.setNotation(ReadNotation(document));
  // A set the choices do not offer reads as the default, as the window would show it.
  const std::string_view encoding = document.value(kOptionSection, kSourceEncodingKey).value_or("");
  controls.setSourceEncoding(
      std::string(kSourceEncodingChoices[SourceEncodingIndex(encoding)].stored));
  controls.setContentsTicked(flag(kMakeContentsKey, false));
}

void WritePreferences(const RememberedPaths& paths, const PreferenceControls& controls,
                      const CodePage& codePage) {
  WriteIniValues(
      paths.IniFileName,
      {{kStatusSection, kModelFileDirKey, paths.ModelFileDir},
       {kStatusSection, kWqzFileDirKey, paths.WqzFileDir},
       {kOptionSection, kFinishAndReportKey, WriteIniFlag(controls.reportTicked())},
       {kOptionSection, kFinishAndBrowserKey, WriteIniFlag(controls.browserTicked())},
       {kOptionSection, kWqzFileNameKey, controls.wqzFileName()},
       {kOptionSection, kNotationKey, std::to_string(static_cast<int>(controls.notation()))},
       {kOptionSection, kSourceEncodingKey, controls.sourceEncoding()},
       {kOptionSection, kMakeContentsKey, WriteIniFlag(controls.contentsTicked())}},
      codePage);
}

}  // namespace folimor
