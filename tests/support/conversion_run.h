#pragma once

#include <string>
#include <vector>

#include "conversion/text_converter.h"
#include "tests/support/recording_notices.h"

namespace folimor::testing {

// What a run of conversions works with, in one code page, and a rule list to fill.
struct ConversionRun {
  explicit ConversionRun(const char* charset) : codePage(charset) {}

  const CodePage codePage;
  const Collator collator{codePage, "en_US.UTF-8"};
  const PathSyntax paths = PathSyntax::native(codePage);
  CachingDirectoryLookup lookup;
  RecordingNotices notices;
  std::vector<std::string> processedFiles;
  RunPages pages{codePage};
  ConversionContext context{paths, lookup, notices, processedFiles, pages};
  TPatternList rules{collator};
};

}  // namespace folimor::testing
