#pragma once

#include <string>

#include "platform/path_syntax.h"

namespace folimor {

// The three preferences the window holds: the two end-of-run options and the settings file in
// use (code-page bytes).
class PreferenceControls {
 public:
  virtual ~PreferenceControls() = default;
  virtual bool reportTicked() const = 0;
  virtual void setReportTicked(bool ticked) = 0;
  virtual bool browserTicked() const = 0;
  virtual void setBrowserTicked(bool ticked) = 0;
  virtual std::string wqzFileName() const = 0;
  virtual void setWqzFileName(const std::string& path) = 0;
  virtual bool rubyTicked() const = 0;
  virtual void setRubyTicked(bool ticked) = 0;
};

// The preferences that live beside the window.
struct RememberedPaths {
  std::string IniFileName;   // the preferences file
  std::string ModelFileDir;  // where the template picker opens
  std::string WqzFileDir;    // where the settings-file dialogs open
};

// The program's path with its extension replaced by ".ini", or ".ini" added.
std::string PreferencesFileFor(const std::string& programPath, const PathSyntax& syntax);

// Sets IniFileName, then reads the five keys and the ruby option (off when absent); defaults come
// from the current folder (the program's folder when the system cannot tell the current one).
// Never fails.
void ReadPreferences(const std::string& programPath, const PathSyntax& syntax,
                     RememberedPaths& paths, PreferenceControls& controls);

// Writes all five keys in order, then the ruby option, as one replacement of the file.  Throws
// Error "%s に書き込めません", the path shown through `codePage`; the old file then stays whole.
void WritePreferences(const RememberedPaths& paths, const PreferenceControls& controls,
                      const CodePage& codePage = CodePage::fromEnvironment());

}  // namespace folimor
