/*
 * Maps a notation's number to its name and its factory through one table. The number serves as
 * stored value, enumerator and array index alike, so the table's order must match NotationKind.
 */
#include "conversion/notation/notation.h"

#include "conversion/notation/aozora_notation.h"
#include "conversion/notation/kakuyomu_notation.h"
#include "conversion/notation/narou_notation.h"

namespace folimor {

namespace {

struct NotationEntry {
  const char* name;
  std::unique_ptr<TextNotation> (*make)(const CodePage& codePage);
};

// Every notation, at the index of its number.
const NotationEntry kNotations[] = {
    {"なし", nullptr},
    {"青空文庫", MakeAozoraNotation},
    {"小説家になろう", MakeNarouNotation},
    {"カクヨム", MakeKakuyomuNotation},
};

constexpr int kNotationCount = static_cast<int>(std::size(kNotations));

}  // namespace

std::optional<NotationKind> NotationOfNumber(int number) {
  // This check has to come before the cast, because MakeNotation indexes the table with the kind
  // and checks no range itself.
  if (number < 0 || number >= kNotationCount) return std::nullopt;
  return static_cast<NotationKind>(number);
}

std::vector<std::string> NotationNames() {
  std::vector<std::string> names;
  for (const NotationEntry& notation : kNotations) names.emplace_back(notation.name);
  return names;
}

std::unique_ptr<TextNotation> MakeNotation(NotationKind kind, const CodePage& codePage) {
  // The entry for None has no factory, so the caller gets a null pointer.
  const auto make = kNotations[static_cast<int>(kind)].make;
  return make ? make(codePage) : nullptr;
}

}  // namespace folimor
