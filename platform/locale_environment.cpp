/*
 * Reads the environment anew on each call and splits locale names purely as text, so nothing here
 * depends on setlocale having run.
 */
#include "platform/locale_environment.h"

#include <cstdlib>

namespace folimor {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string LocaleNameFor(const char* category) {
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    std::string value = Variable(name);
    if (!value.empty()) return value;
  }
  return {};
}

bool IsCLocaleName(const std::string& locale) {
  return locale.empty() || locale == "C" || locale == "POSIX";
}

LocaleNameParts SplitLocaleName(const std::string& locale) {
  LocaleNameParts parts;
  // The modifier comes off first, so a '.' behind the '@' never starts a charset:
  // "de_DE.UTF-8@euro" gives "de_DE", "UTF-8" and "euro".
  const std::size_t at = locale.find('@');
  const std::string beforeModifier = locale.substr(0, at);
  if (at != std::string::npos) parts.modifier = locale.substr(at + 1);
  const std::size_t dot = beforeModifier.find('.');
  parts.languageAndTerritory = beforeModifier.substr(0, dot);
  if (dot != std::string::npos) parts.charset = beforeModifier.substr(dot + 1);
  return parts;
}

}  // namespace folimor
