#include "conversion/contents_pages.h"

#include <algorithm>
#include <cerrno>

#include "conversion/contents_entries.h"
#include "conversion/line_rules.h"
#include "conversion/notation/notation.h"
#include "conversion/page_text.h"
#include "conversion/template_page.h"
#include "platform/file_content_cache.h"
#include "platform/input_file.h"
#include "platform/io_error.h"

namespace folimor {

namespace {

constexpr const char* kRuleLineLabelText = "目次";  // UTF-8

// True when `path` names no file, or a contents page this program wrote; false for anything else
// there, which may be the author's.
bool MayWriteContentsPage(const std::string& path) {
  try {
    const InputFile file(path);
    std::string head(kContentsMarker.size(), '\0');
    head.resize(file.readAt(head.data(), head.size(), 0));
    return head == kContentsMarker;
  } catch (const IoError& error) {
    return error.code() == IoError::codeFromErrno(ENOENT);
  }
}

void WriteEntries(const std::vector<ContentsEntry>& entries, ContentSink& out) {
  for (const ContentsEntry& entry : entries) {
    out.put("<a href=\"");
    out.put(entry.pageName);
    out.put("\">");
    out.put(entry.title);
    out.put("</a>");
    out.put(kBodyLineEnd);
  }
}

}  // namespace

std::vector<std::string> WriteContentsPages(const TConversionSettings& settings,
                                            const std::vector<std::string>& sources,
                                            const Collator& collator, ConversionContext& context) {
  const PathSyntax& paths = context.paths;
  const CodePage& codePage = paths.codePage();
  std::vector<std::string> folders;
  folders.reserve(sources.size());
  for (const std::string& source : sources) folders.emplace_back(paths.folderPart(source));
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  std::stable_sort(folders.begin(), folders.end(), [&collator](const auto& a, const auto& b) {
    return collator.compare(a, b) < 0;
  });
  if (folders.empty()) return {};
  const FileContentCache::Snapshot modelFile = FileContentCache::check(settings.ModelFile);
  if (!modelFile.exists()) {
    context.notices.templateMissing();
    return {};
  }

  const LineRules lineRules(settings.PatternList);
  const PageTitles noTitles;
  const PageTitles& writtenTitles = context.pageTitles ? *context.pageTitles : noTitles;
  const std::string ruleLineText = codePage.fromUtf8(kRuleLineLabelText);
  std::vector<std::string> written;
  for (const std::string& folder : folders) {
    const std::string contentsPath = folder + std::string(kContentsPageName);
    if (!MayWriteContentsPage(contentsPath)) {
      context.notices.runWarning("手書きの index.html があるため目次を作りません: " +
                                 codePage.toUtf8(contentsPath));
      continue;
    }
    const std::vector<ContentsEntry> entries =
        ContentsEntries(folder, settings, paths, collator, writtenTitles);
    PageText page(ReadTemplate(modelFile, context), codePage);
    for (std::size_t line = 1; line <= lineRules.lastRuledLine(); ++line) {
      const int rule = lineRules.ruleFor(line);
      if (rule >= 0) page.replaceLabel(settings.PatternList.LabelAt(rule), ruleLineText);
    }
    FillFixedTextRules(settings.PatternList, page);
    page.replaceLabel(settings.PrevHTML, "");
    page.replaceLabel(settings.NextHTML, entries.empty() ? "" : entries.front().pageName);
    page.replaceLabel(settings.PageNumber, "");
    context.pages.write(contentsPath, [&](ContentSink& out) {
      out.put(kContentsMarker);
      out.put("\r\n");
      page.writeReplacing(
          settings.Body, [&entries](ContentSink& body) { WriteEntries(entries, body); }, out);
    });
    written.push_back(contentsPath);
  }
  return written;
}

}  // namespace folimor
