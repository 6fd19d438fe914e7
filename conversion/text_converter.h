#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "conversion/conversion_notices.h"
#include "conversion/conversion_settings.h"
#include "conversion/run_pages.h"
#include "platform/directory_lookup.h"
#include "platform/file_content_cache.h"
#include "platform/path_syntax.h"

namespace folimor {

// The title of each page a run wrote, by the page's path: the source line that the line rule with
// the lowest line number takes, as the page shows it outside its <title>; nothing where no rule
// takes a line or the source lacks that line.
using PageTitles = std::unordered_map<std::string, std::optional<std::string>>;

// What a conversion uses besides its settings; the run that calls it provides these.
struct ConversionContext {
  const PathSyntax& paths;
  DirectoryLookup& lookup;
  ConversionNotices& notices;
  std::vector<std::string>& processedFiles;
  RunPages& pages;
  // The template as the run last read it.
  FileContentCache modelFile = {};
  // The template text whose declared charset was last looked at.
  std::string charsetCheckedTemplate = {};
  // Where the titles of the pages written go, when the run lists them on contents pages.
  PageTitles* pageTitles = nullptr;
};

// Turns one source text file into a page beside it.  Returns false when the source is passed
// over (not ".txt", or the template is missing, which it tells `context.notices`); true when the
// page was written into `context.pages`, which puts it in place.  Every other failure throws Error
// with its message.
bool ConvertTextFile(const TConversionSettings& settings, const std::string& sourcePath,
                     ConversionContext& context);

}  // namespace folimor
