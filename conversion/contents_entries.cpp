#include "conversion/contents_entries.h"

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "conversion/contents_order.h"
#include "conversion/folder_sources.h"
#include "conversion/line_rules.h"
#include "conversion/notation/notation.h"
#include "conversion/source_encoding.h"
#include "conversion/source_lines.h"
#include "platform/ascii_text.h"
#include "platform/input_file.h"
#include "platform/io_error.h"
#include "platform/system_path.h"

namespace folimor {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat status;
  return stat(SystemPath(path), &status) == 0 && S_ISREG(status.st_mode);
}

// Line `lineNumber` (from 1) of the source at `path`, read from the source's first lines only, in
// the code page as its conversion reads it, as `notation` writes a rule's line, or as it is
// without one; nothing when the source is shorter or cannot be read.
std::optional<std::string> SourceLineOf(const std::string& path, std::size_t lineNumber,
                                        const std::string& encoding, const CodePage& codePage,
                                        TextNotation* notation) {
  try {
    const InputFile file(path);
    SourceLines lines = FirstSourceLinesAs(file, encoding, codePage, lineNumber);
    std::string_view line;
    for (std::size_t number = 1; number <= lineNumber; ++number) {
      if (!lines.next(line)) return std::nullopt;
    }
    if (!notation) return std::string(line);
    std::string markup;
    notation->appendRuleLine(markup, line);
    return markup;
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<ContentsEntry> ContentsEntries(const std::string& folderPart,
                                           const TConversionSettings& settings,
                                           const PathSyntax& paths, const Collator& collator,
                                           const PageTitles& writtenTitles) {
  const CodePage& codePage = paths.codePage();
  const std::string folder = folderPart.empty() ? std::string{'.', paths.separator()} : folderPart;
  std::vector<std::string> names;
  for (const std::string& source :
       FolderSources(folder, paths, collator).value_or(std::vector<std::string>{})) {
    names.emplace_back(paths.fileName(source));
  }
  SortForContents(names, codePage, collator);
  // The pages the folder lists; one it does not list by that name may still be there, where
  // letter case does not count.
  const std::vector<std::string> pageNames = RegularFileNames(folder, [](std::string_view name) {
    return EqualIgnoringAsciiCase(PathSyntax::extension(name), ".html");
  });
  const std::unordered_set<std::string> listedPages(pageNames.begin(), pageNames.end());

  const std::size_t titleLine = LineRules(settings.PatternList).firstRuledLine();
  const std::unique_ptr<TextNotation> notation = MakeNotation(settings.Notation, codePage);
  std::vector<ContentsEntry> entries;
  for (const std::string& name : names) {
    std::string pageName = paths.withExtension(name, ".html");
    if (pageName == kContentsPageName) continue;
    std::optional<std::string> title;
    if (const auto written = writtenTitles.find(folderPart + pageName);
        written != writtenTitles.end()) {
      title = written->second;
    } else if (!listedPages.contains(pageName) && !IsRegularFile(folderPart + pageName)) {
      continue;
    } else if (titleLine != 0) {
      title = SourceLineOf(folderPart + name, titleLine, settings.SourceEncoding, codePage,
                           notation.get());
    }
    std::string shown = title ? std::move(*title) : pageName;
    entries.push_back({std::move(pageName), std::move(shown)});
  }
  return entries;
}

}  // namespace folimor
