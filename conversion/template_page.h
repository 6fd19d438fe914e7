#pragma once

#include <string>

#include "conversion/page_text.h"
#include "conversion/pattern_list.h"
#include "conversion/text_converter.h"
#include "platform/file_content_cache.h"

namespace folimor {

// The bytes of the template that `modelFile` found, through the run's cache.  Throws Error
// "ファイル %s は開けません" when it cannot be read.
const std::string& ReadTemplate(const FileContentCache::Snapshot& modelFile,
                                ConversionContext& context);

// Puts the text of every fixed-text rule in place of its label, one rule after the other in list
// order.
void FillFixedTextRules(const TPatternList& rules, PageText& page);

}  // namespace folimor
