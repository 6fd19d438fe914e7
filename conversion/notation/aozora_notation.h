#pragma once

#include <memory>

#include "conversion/notation/notation.h"

namespace folimor {

// Aozora Bunko's notation: readings as HTML ruby (see aozora_ruby.h).
std::unique_ptr<TextNotation> MakeAozoraNotation(const CodePage& codePage);

}  // namespace folimor
