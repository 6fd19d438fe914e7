#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion_settings.h"
#include "conversion/text_converter.h"
#include "platform/collation.h"

namespace folimor {

// The first line of every contents page this program writes.  An index.html that does not begin
// with it is the author's own, and is never overwritten.
inline constexpr std::string_view kContentsMarker = "<!-- folimor: generated contents page -->";

// Writes the contents page (index.html) of each folder that holds one of `sources`, the sources
// whose pages the run wrote; those pages must be in place.  A contents page is the template filled
// as for a page: the labels of line rules become "目次", fixed texts go in, the previous-page and
// page-number labels become empty, the next-page label the first entry's page, and the body label
// the entries (ContentsEntries, with the titles of `context.pageTitles` where the run kept them),
// one link a line.  The page goes into `context.pages`, after the
// marker line.  A folder whose index.html is not one this program wrote is left alone, with a
// warning to `context.notices`; with the template missing, `context.notices` is told and nothing
// is written.  Returns the paths of the contents pages written, in the collator's order.
// Throws Error as a conversion does.
std::vector<std::string> WriteContentsPages(const TConversionSettings& settings,
                                            const std::vector<std::string>& sources,
                                            const Collator& collator, ConversionContext& context);

}  // namespace folimor
