#include "conversion/text_converter.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/line_rules.h"
#include "conversion/notation/notation.h"
#include "conversion/page_body.h"
#include "conversion/page_names.h"
#include "conversion/page_text.h"
#include "conversion/source_encoding.h"
#include "conversion/source_lines.h"
#include "conversion/template_charset.h"
#include "conversion/template_page.h"
#include "platform/ascii_text.h"
#include "platform/charset_conversion.h"
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/long_path_name.h"
#include "platform/source_text.h"

namespace folimor {

namespace {

bool HasTextExtension(const std::string& path, const PathSyntax& paths) {
  return EqualIgnoringAsciiCase(PathSyntax::extension(paths.fileName(path)), ".txt");
}

// The lines of the source in the code page, read as `encoding` says (see TConversionSettings):
// its own bytes, or its text converted from its set.  Where no set can be named, its bytes are
// used all the same, with a warning.
SourceLines SourceLinesInCodePage(const InputFile& sourceFile, const std::string& source,
                                  const std::string& encoding, ConversionContext& context) {
  const CodePage& codePage = context.paths.codePage();
  bool undetected = false;
  SourceLines lines = SourceLinesAs(sourceFile, encoding, codePage, undetected);
  if (undetected) {
    context.notices.runWarning("文字ｺｰﾄﾞを判別できないため、そのまま使います: " +
                               codePage.toUtf8(source));
  }
  return lines;
}

// A template that declares a charset other than the code page makes pages that contradict their
// own declaration: a warning says so.  Each template text is looked at once.
void WarnOfTemplateCharset(const std::string& templateText, const std::string& modelFile,
                           ConversionContext& context) {
  if (templateText == context.charsetCheckedTemplate) return;
  context.charsetCheckedTemplate = templateText;
  const CodePage& codePage = context.paths.codePage();
  const std::optional<std::string> declared = DeclaredCharset(templateText);
  if (!declared || IsCodePageSet(*declared, codePage)) return;
  context.notices.runWarning("雛形ﾌｧｲﾙの charset (" + codePage.toUtf8(*declared) +
                             ") がロケールの文字ｺｰﾄﾞ (" + codePage.charset() +
                             ") と違います: " + codePage.toUtf8(modelFile));
}

// Puts each source line that a rule takes into the page where the rule says, and tells which
// lines were taken; `title` becomes the line of the rule with the lowest line number, as it goes
// in outside the page's <title>.  Only the first lines can be taken, so the rest of the source is
// read only when the body is written; its first piece is read here all the same, so that a source
// that cannot be read fails before the page's names are worked out.  In a notation, a line goes in
// with its inline forms, or as plain text where the label stands inside the page's <title>.
PageBody::TakenLines FillLineRules(SourceLines& lines, const TPatternList& rules,
                                   TextNotation* notation, PageText& page,
                                   std::optional<std::string>& title) {
  const LineRules lineRules(rules);
  PageBody::TakenLines taken;
  std::string markup;
  std::string plain;
  std::string_view line;
  for (std::size_t number = 1; lines.next(line) && number <= lineRules.lastRuledLine(); ++number) {
    const int rule = lineRules.ruleFor(number);
    if (rule < 0) continue;
    if (notation) {
      markup.clear();
      notation->appendRuleLine(markup, line);
      plain.clear();
      notation->appendPlainLine(plain, line);
      page.replaceLabel(rules.LabelAt(rule), markup, plain);
    } else {
      page.replaceLabel(rules.LabelAt(rule), line);
    }
    if (number == lineRules.firstRuledLine()) title = notation ? markup : std::string(line);
    taken.set(number);
  }
  return taken;
}

}  // namespace

bool ConvertTextFile(const TConversionSettings& settings, const std::string& sourcePath,
                     ConversionContext& context) {
  const PathSyntax& paths = context.paths;
  const CodePage& codePage = paths.codePage();
  if (!HasTextExtension(sourcePath, paths)) return false;
  // A page of this run may be the template itself, or take the place of a missing one.
  FileContentCache::Snapshot modelFile = FileContentCache::check(settings.ModelFile);
  if (context.pages.settle(settings.ModelFile, modelFile.file())) {
    modelFile = FileContentCache::check(settings.ModelFile);
  }
  if (!modelFile.exists()) {
    context.notices.templateMissing();
    return false;
  }
  const std::string source = ExpandLongPathName(sourcePath, paths, context.lookup);
  context.processedFiles.push_back(source);

  // The source stays open until the page is written.
  const InputFile sourceFile(source);
  const std::string& templateText = ReadTemplate(modelFile, context);
  WarnOfTemplateCharset(templateText, settings.ModelFile, context);
  PageText page(templateText, codePage);
  const std::unique_ptr<TextNotation> notation = MakeNotation(settings.Notation, codePage);
  SourceLines lines = SourceLinesInCodePage(sourceFile, source, settings.SourceEncoding, context);
  std::optional<std::string> title;
  const PageBody body(FillLineRules(lines, settings.PatternList, notation.get(), page, title),
                      settings.Notation, codePage);
  FillFixedTextRules(settings.PatternList, page);

  const TPageNames names = MakePageNames(source, paths);
  page.replaceLabel(settings.PrevHTML, names.PrevName);
  page.replaceLabel(settings.NextHTML, names.NextName);
  page.replaceLabel(settings.PageNumber, std::to_string(names.Number));
  // The body goes in last, straight into the page file.
  context.pages.write(names.OutputPath, [&](ContentSink& out) {
    page.writeReplacing(
        settings.Body, [&](ContentSink& bodyOut) { body.writeTo(lines, bodyOut); }, out);
  });
  if (context.pageTitles) (*context.pageTitles)[names.OutputPath] = std::move(title);
  return true;
}

}  // namespace folimor
