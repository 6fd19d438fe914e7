#pragma once

#include <memory>

#include "conversion/notation/notation.h"

namespace folimor {

// カクヨム's notation: "|漢字《かんじ》", "漢字《かんじ》" (base at most 20 characters, reading at
// most 50) and "《《傍点》》" as emphasis dots; parentheses are never readings.
std::unique_ptr<TextNotation> MakeKakuyomuNotation(const CodePage& codePage);

}  // namespace folimor
