#pragma once

#include <memory>

#include "conversion/notation/notation.h"

namespace folimor {

// 小説家になろう's notation: "|漢字《かんじ》", "漢字《かんじ》", "漢字(かんじ)",
// "東京（トウキョウ）"; base and reading at most 10 characters each.
std::unique_ptr<TextNotation> MakeNarouNotation(const CodePage& codePage);

}  // namespace folimor
