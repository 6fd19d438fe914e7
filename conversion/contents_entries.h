#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_settings.h"
#include "conversion/text_converter.h"
#include "platform/collation.h"
#include "platform/path_syntax.h"

namespace folimor {

// The name of a folder's contents page: the page that page 1's previous link names.
inline constexpr std::string_view kContentsPageName = "index.html";

// One line of a contents page: a page's file name and the title that its link shows (code-page
// bytes).
struct ContentsEntry {
  std::string pageName;
  std::string title;
};

// The entries of the contents page of the folder `folderPart` (a path's folder part; empty for the
// current folder): each ".txt" source directly inside it whose page exists, in the order of
// SortForContents.  A title is the source line that the line rule with the lowest line number
// takes (the first in the list on a tie), written as `settings.Notation` writes a rule's line;
// the page's name where no rule takes a line, or where the source lacks that line or cannot be
// read.  The pages of `writtenTitles` are there with their titles, and their sources are not read
// again.  Throws IoError when the folder cannot be listed.
std::vector<ContentsEntry> ContentsEntries(const std::string& folderPart,
                                           const TConversionSettings& settings,
                                           const PathSyntax& paths, const Collator& collator,
                                           const PageTitles& writtenTitles);

}  // namespace folimor
