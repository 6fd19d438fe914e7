#pragma once

#include <string>

#include "conversion/notation/notation.h"
#include "conversion/pattern_list.h"

namespace folimor {

// Everything one conversion reads; filled from the window's editors when a conversion starts.
struct TConversionSettings {
  std::string ModelFile;   // template path
  std::string Body;        // body label
  std::string PrevHTML;    // previous-page label
  std::string NextHTML;    // next-page label
  std::string PageNumber;  // page-number label
  const TPatternList& PatternList;
  NotationKind Notation = NotationKind::None;  // the notation inserted source text is read in
  std::string SourceEncoding =
      {};  // how sources are read: "" finds the set, "locale", or a set's name
};

}  // namespace folimor
