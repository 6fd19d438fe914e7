#pragma once

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// Sorts the file names of one folder's sources, given in the order of the end-of-run report, into
// the order of the folder's contents page.  Names whose base name ends in a page number come
// first, grouped by what comes before the number (the groups in the collator's order), each group
// by page number; then the names without a number.  Names that compare equal keep their order.
void SortForContents(std::vector<std::string>& names, const CodePage& codePage,
                     const Collator& collator);

}  // namespace folimor
