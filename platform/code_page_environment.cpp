// CodePage, part three: the code page of the user's locale (code_page.h declares it; code_page.cpp
// holds its character rules).
#include <langinfo.h>
#include <locale.h>

#include "platform/code_page.h"
#include "platform/locale_environment.h"

namespace folimor {

namespace {

// The charset of an installed locale, or empty when the system does not have that locale.
std::string InstalledLocaleCharset(const std::string& locale) {
  const locale_t handle = newlocale(LC_CTYPE_MASK, locale.c_str(), static_cast<locale_t>(0));
  if (handle == static_cast<locale_t>(0)) return {};
  std::string charset = nl_langinfo_l(CODESET, handle);
  freelocale(handle);
  return charset;
}

}  // namespace

CodePage CodePage::fromEnvironment() {
  const std::string locale = LocaleNameFor("LC_CTYPE");
  if (IsCLocaleName(locale)) return CodePage("UTF-8");
  std::string charset = InstalledLocaleCharset(locale);
  if (charset.empty()) charset = SplitLocaleName(locale).charset;
  return CodePage(charset.empty() ? "UTF-8" : charset);
}

}  // namespace folimor
