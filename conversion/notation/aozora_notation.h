#pragma once

#include <memory>

#include "conversion/notation/notation.h"

namespace folimor {

// Aozora Bunko's notation: readings as HTML ruby, and its notes "［＃…］" (indents, the foot,
// emphasis, headings, characters written as notes, styles, page breaks, the editor's remarks) as
// HTML with the class names of Aozora Bunko's stylesheet.
std::unique_ptr<TextNotation> MakeAozoraNotation(const CodePage& codePage);

}  // namespace folimor
