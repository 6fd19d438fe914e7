/*
 * Supplies a page's template text and fills the labels whose text comes from the rules, not the
 * source.
 */
#include "conversion/template_page.h"

#include "platform/error.h"
#include "platform/io_error.h"

namespace folimor {

const std::string& ReadTemplate(const FileContentCache::Snapshot& modelFile,
                                ConversionContext& context) {
  try {
    return context.modelFile.read(modelFile);
  } catch (const IoError&) {
    // Only a read failure becomes this message; the path is turned from code page bytes into
    // UTF-8.
    throw Error("ファイル " + context.paths.codePage().toUtf8(modelFile.path()) + " は開けません");
  }
}

void FillFixedTextRules(const TPatternList& rules, PageText& page) {
  for (int index = 0; index < rules.Count(); ++index) {
    const TPattern& rule = rules.PatternAt(index);
    if (rule.Kind == PatternKind::FixedText) page.replaceLabel(rules.LabelAt(index), rule.Text);
  }
}

}  // namespace folimor
