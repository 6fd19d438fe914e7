#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/code_page.h"

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace folimor {

// Locale-aware text order with letter case ignored (ICU, secondary strength); digits compare as
// characters, so "p10" comes before "p9".  Used for the rule list and the end-of-run report.
class Collator {
 public:
  // `locale` is a POSIX locale name such as "ja_JP.UTF-8", "en_US" or "C"; the C/POSIX locale
  // and en_US_POSIX collate as ICU's root locale.
  Collator(const CodePage& codePage, const std::string& locale);
  ~Collator();
  Collator(const Collator&) = delete;
  Collator& operator=(const Collator&) = delete;

  // LC_ALL, else LC_COLLATE, else LANG.
  static std::unique_ptr<Collator> fromEnvironment(const CodePage& codePage);

  // Negative, zero or positive as a sorts before, equal to or after b.  Both are code-page bytes.
  int compare(std::string_view a, std::string_view b) const;

 private:
  const CodePage& codePage_;
  std::unique_ptr<icu::Collator> collator_;
};

}  // namespace folimor
