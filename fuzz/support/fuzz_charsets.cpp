/*
 * Builds each charset on its first request and hands out the same object from then on, so a
 * returned reference stays good until static objects are destroyed.
 */
#include "fuzz/support/fuzz_charsets.h"

#include <array>
#include <memory>

namespace folimor::fuzz {

FuzzCharset::FuzzCharset(const char* name, CharacterForm characterForm)
    : codePage(name), collator(codePage, "C"), form(characterForm) {}

const FuzzCharset& CommonCharset(unsigned selector) {
  static const std::array<ModelCharset, 4> kCharsets{{{"UTF-8", CharacterForm::Utf8},
                                                      {"CP932", CharacterForm::ShiftJis},
                                                      {"GBK", CharacterForm::DoubleByte},
                                                      {"UTF-8", CharacterForm::Utf8}}};
  static std::array<std::unique_ptr<FuzzCharset>, 4> made;
  // Masking keeps the index inside both arrays: selector 6 gives 2, GBK. Selectors 0 and 3 give
  // two separate UTF-8 objects.
  const unsigned index = selector & 3;
  if (!made[index]) {
    made[index] = std::make_unique<FuzzCharset>(kCharsets[index].name, kCharsets[index].form);
  }
  return *made[index];
}

}  // namespace folimor::fuzz
