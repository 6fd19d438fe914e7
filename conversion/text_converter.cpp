#include "conversion/text_converter.h"

#include <string_view>
#include <vector>

#include "conversion/line_rules.h"
#include "conversion/page_names.h"
#include "conversion/page_text.h"
#include "conversion/source_lines.h"
#include "platform/ascii_text.h"
#include "platform/file_io.h"

namespace folimor {

namespace {

constexpr std::string_view kBodyLineEnd = "<BR>\r\n";

bool hasTextExtension(const std::string& path, const PathSyntax& paths) {
  return EqualIgnoringAsciiCase(PathSyntax::extension(paths.fileName(path)), ".txt");
}

std::string readTemplate(const std::string& modelFile, const CodePage& codePage) {
  try {
    return InputFile(modelFile).readAll();
  } catch (const IoError&) {
    throw Error("ファイル " + codePage.toUtf8(modelFile) + " は開けません");
  }
}

// Puts each source line into the page where the rule that takes it says, and gives the other
// lines as the body text: each line with "<BR>" and a line break.
std::string fillLineRules(std::string_view source, const TPatternList& rules, PageText& page) {
  const LineRules lineRules(rules);
  const std::vector<std::string_view> lines = SplitSourceLines(source);
  std::string body;
  body.reserve(source.size() + lines.size() * kBodyLineEnd.size());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const int rule = lineRules.ruleFor(index + 1);
    if (rule >= 0) {
      page.replaceLabel(rules.LabelAt(rule), lines[index]);
    } else {
      body += lines[index];
      body += kBodyLineEnd;
    }
  }
  return body;
}

void fillFixedTextRules(const TPatternList& rules, PageText& page) {
  for (int index = 0; index < rules.Count(); ++index) {
    const TPattern& rule = rules.PatternAt(index);
    if (rule.Kind == pkFixedText) page.replaceLabel(rules.LabelAt(index), rule.Text);
  }
}

void writePage(const std::string& outputPath, const std::string& page, const CodePage& codePage) {
  switch (replaceFileContents(outputPath, page).failure) {
    case WriteFailure::None:
      return;
    case WriteFailure::Create:
      throw Error("ファイル " + codePage.toUtf8(outputPath) + " を作成できません");
    case WriteFailure::Write:
      throw Error("ストリームへの書き込みエラー");
  }
}

}  // namespace

bool ConvertTextFile(const TConversionSettings& settings, const std::string& sourcePath,
                     ConversionContext& context) {
  const PathSyntax& paths = context.paths;
  const CodePage& codePage = paths.codePage();
  if (!hasTextExtension(sourcePath, paths)) return false;
  if (!isExistingFile(settings.ModelFile)) {
    context.messages.ShowMessageBox("雛形ﾌｧｲﾙを指定して下さい。", MessageKind::Warning, mbOK);
    return false;
  }
  const std::string source = ExpandLongPathName(sourcePath, paths, context.lookup);
  context.processedFiles.push_back(source);

  // The source stays open until the page is written.
  InputFile sourceFile(source);
  PageText page(readTemplate(settings.ModelFile, codePage), codePage);
  const std::string body = fillLineRules(sourceFile.readAll(), settings.PatternList, page);
  fillFixedTextRules(settings.PatternList, page);

  const TPageNames names = MakePageNames(source, paths);
  page.replaceLabel(settings.PrevHTML, names.PrevName);
  page.replaceLabel(settings.NextHTML, names.NextName);
  page.replaceLabel(settings.PageNumber, std::to_string(names.Number));
  page.replaceLabel(settings.Body, body);
  writePage(names.OutputPath, page.text(), codePage);
  return true;
}

}  // namespace folimor
