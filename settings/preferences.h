#pragma once

#include <string>

#include "conversion/notation/notation.h"
#include "platform/path_syntax.h"

namespace folimor {

// The preferences the window holds: the two end-of-run options, the settings file in use
// (code-page bytes), the notation of inserted text and whether runs make contents pages.
class PreferenceControls {
 public:
  virtual ~PreferenceControls() = default;
  virtual bool reportTicked() const = 0;
  virtual void setReportTicked(bool ticked) = 0;
  virtual bool browserTicked() const = 0;
  virtual void setBrowserTicked(bool ticked) = 0;
  virtual std::string wqzFileName() const = 0;
  virtual void setWqzFileName(const std::string& path) = 0;
  virtual NotationKind notation() const = 0;
  virtual void setNotation(NotationKind notation) = 0;
  // How sources are read, as TConversionSettings::SourceEncoding holds it.
  virtual std::string sourceEncoding() const = 0;
  virtual void setSourceEncoding(const std::string& encoding) = 0;
  virtual bool contentsTicked() const = 0;
  virtual void setContentsTicked(bool ticked) = 0;
};

// The preferences that live beside the window.
struct RememberedPaths {
  std::string IniFileName;   // the preferences file
  std::string ModelFileDir;  // where the template picker opens
  std::string WqzFileDir;    // where the settings-file dialogs open
};

// The settings file in use at first, in the program's folder.
inline constexpr const char* kDefaultSettingsFileName = "default.wqz";

// The program's path with its extension replaced by ".ini", or ".ini" added.
std::string PreferencesFileFor(const std::string& programPath, const PathSyntax& syntax);

// Sets IniFileName, then reads the five keys and the notation: "Notation", else 青空文庫 where the
// older "AozoraRuby" flag is on, else none (a number no notation has reads as none too); then
// "SourceEncoding" (a value none of the choices stores reads as empty, 自動判別) and the
// "MakeContents" flag (off by default).  Defaults
// come from the current folder (the program's folder when the system cannot tell the current
// one).  Never fails.
void ReadPreferences(const std::string& programPath, const PathSyntax& syntax,
                     RememberedPaths& paths, PreferenceControls& controls);

// Writes all five keys in order, then "Notation", "SourceEncoding" and "MakeContents", as one
// replacement of the file.  Throws Error "%s に書き込めません", the path shown through `codePage`;
// the old file then stays whole.
void WritePreferences(const RememberedPaths& paths, const PreferenceControls& controls,
                      const CodePage& codePage = CodePage::fromEnvironment());

}  // namespace folimor
