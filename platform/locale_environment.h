#pragma once

#include <string>

namespace folimor {

// The locale name that rules `category` ("LC_CTYPE", "LC_COLLATE"): LC_ALL, else the category's
// own variable, else LANG; the first that is set and not empty.  Empty when none is.
std::string LocaleNameFor(const char* category);

// True for the names of the C/POSIX locale ("C", "POSIX", and an empty name).
bool IsCLocaleName(const std::string& locale);

// The parts of a POSIX locale name "language_TERRITORY.charset@modifier".
struct LocaleNameParts {
  std::string languageAndTerritory;
  std::string charset;
  std::string modifier;
};
LocaleNameParts SplitLocaleName(const std::string& locale);

}  // namespace folimor
