#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/model_characters.h"

namespace folimor::fuzz {

// The path rules written down plainly: delimiters are "/" (Posix) or backslash and colon
// (Windows), each a whole character of the code page.
struct ModelPathRules {
  bool windows;
  CharacterForm form;

  char separator() const { return windows ? '\\' : '/'; }
  std::vector<std::size_t> delimiterEnds(std::string_view path) const;
  std::string_view folderPart(std::string_view path) const;
  std::string_view fileName(std::string_view path) const;
  bool isRoot(std::string_view folder) const;
  bool endsWithSeparator(std::string_view text) const;
};

std::string_view ModelExtension(std::string_view fileName);
std::string_view ModelBaseName(std::string_view fileName);

// The page names that a source file name gives, or nothing when its base name ends in no page
// number (the trailing digits then stand in `digits`).
struct ModelPageNames {
  std::string digits;
  std::optional<std::int32_t> number;
  std::string prevName;
  std::string nextName;
};
ModelPageNames ModelPageNamesOf(std::string_view fileName, CharacterForm form);

}  // namespace folimor::fuzz
