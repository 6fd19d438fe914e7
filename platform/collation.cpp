#include "platform/collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <cstring>

#include "platform/error.h"
#include "platform/locale_environment.h"

namespace folimor {

namespace {

icu::Collator* CreateCollator(const icu::Locale& locale) {
  UErrorCode error = U_ZERO_ERROR;
  icu::Collator* collator = icu::Collator::createInstance(locale, error);
  if (U_FAILURE(error)) {
    delete collator;
    return nullptr;
  }
  return collator;
}

bool CollatesAsPosix(const icu::Collator& collator) {
  UErrorCode error = U_ZERO_ERROR;
  return std::strcmp(collator.getLocale(ULOC_ACTUAL_LOCALE, error).getName(), "en_US_POSIX") == 0;
}

// The collator for a POSIX locale name; the C/POSIX locale and en_US_POSIX (which puts every
// capital before every small letter) give ICU's root order.
std::unique_ptr<icu::Collator> CollatorFor(const std::string& locale) {
  const std::string name = SplitLocaleName(locale).languageAndTerritory;
  std::unique_ptr<icu::Collator> collator;
  if (!IsCLocaleName(name)) {
    collator.reset(CreateCollator(icu::Locale::createCanonical(name.c_str())));
    if (collator && CollatesAsPosix(*collator)) collator.reset();
  }
  if (!collator) collator.reset(CreateCollator(icu::Locale::getRoot()));
  if (!collator) throw Error("照合順序を用意できません");
  collator->setStrength(icu::Collator::SECONDARY);
  return collator;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

icu::StringPiece StringPiece(std::string_view text) {
  return icu::StringPiece(text.data(), static_cast<int32_t>(text.size()));
}

}  // namespace

Collator::Collator(const CodePage& codePage, const std::string& locale)
    : codePage_(codePage), collator_(CollatorFor(locale)) {}

Collator::~Collator() = default;

std::unique_ptr<Collator> Collator::fromEnvironment(const CodePage& codePage) {
  return std::make_unique<Collator>(codePage, LocaleNameFor("LC_COLLATE"));
}

int Collator::compare(std::string_view a, std::string_view b) const {
  UErrorCode error = U_ZERO_ERROR;
  // Every code page of a locale is ASCII below 80 hex, and ASCII is UTF-8.
  if (codePage_.family() == CodePageFamily::Utf8 || (IsAscii(a) && IsAscii(b))) {
    return collator_->compareUTF8(StringPiece(a), StringPiece(b), error);
  }
  const std::string utf8A = codePage_.toUtf8(a);
  const std::string utf8B = codePage_.toUtf8(b);
  return collator_->compareUTF8(StringPiece(utf8A), StringPiece(utf8B), error);
}

}  // namespace folimor
