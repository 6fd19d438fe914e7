// The whole conversion of one source, written into a scratch folder, against the reference page
// made from the source as the conversion reads it: its own bytes, or its text converted to the
// code page, which must then be valid in it; a source whose set cannot be named gives a warning.
// Under a notation, a source with none of the notations' marks, digits, "!" or "?" gives the same
// page as without one.
// Input: an options byte (bits 0-1 the code page: UTF-8, CP932, GBK; bit 2 an upper-case ".TXT";
// bit 3 the extension ".htm"; bits 4-5 the notation: none, 青空文庫, 小説家になろう, カクヨム),
// then fields split at 0x1F: the source's base name, the template, the source (in any set), the
// labels Body, PrevHTML, NextHTML and PageNumber, and up to twelve rules, each a label field and a
// field of kind byte, line byte and text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "conversion/text_converter.h"
#include "fuzz/support/fuzz_charsets.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "fuzz/support/model_markup.h"
#include "fuzz/support/model_page.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/code_page_validator.h"
#include "platform/error.h"
#include "platform/input_file.h"
#include "platform/source_text.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

constexpr std::size_t kMaxRules = 12;
constexpr std::size_t kMaxNameLength = 64;

// The template always exists; the warnings are kept.
class KeptNotices : public ConversionNotices {
 public:
  void templateMissing() override { Require(false, "the template was missing"); }
  void runWarning(const std::string& line) override { warnings.push_back(line); }
  std::vector<std::string> warnings;
};

// The source's text as the conversion is to read it, and the warnings that reading gives.
struct SourceAsRead {
  std::string text;
  std::vector<std::string> warnings;
};

SourceAsRead ReadAsTheConversionDoes(const std::string& path, std::string_view source,
                                     const CodePage& codePage) {
  const SourceText read = ReadSourceText(InputFile(path), codePage);
  SourceAsRead asRead{read.whole.value_or(std::string(source)), {}};
  if (asRead.text != source) {
    CodePageValidator validator(codePage);
    Require(validator.take(asRead.text) && validator.finish(),
            "converted text not valid in the code page\n" + Visible(asRead.text));
  }
  if (read.undetected) {
    Require(asRead.text == source, "an undetected source was changed");
    asRead.warnings.push_back("文字ｺｰﾄﾞを判別できないため、そのまま使います: " +
                              codePage.toUtf8(path));
  }
  return asRead;
}

// The run's warnings without the template's, which is checked in full by the unit tests: here only
// that it comes first, names the template, and comes from a template that names a charset.
std::vector<std::string> WithoutTemplateWarning(std::vector<std::string> warnings,
                                                std::string_view templateText,
                                                const std::string& templatePath) {
  const std::string opening = "雛形ﾌｧｲﾙの charset (";
  if (warnings.empty() || !warnings.front().starts_with(opening)) return warnings;
  std::string lowerTemplate(templateText);
  std::transform(lowerTemplate.begin(), lowerTemplate.end(), lowerTemplate.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  Require(lowerTemplate.find("charset") != std::string::npos,
          "a charset warning for a template that names none");
  Require(warnings.front().ends_with(": " + templatePath), "the charset warning's template");
  warnings.erase(warnings.begin());
  return warnings;
}

// A file name of the source folder: no "/" and no NUL, not too long.
std::string SafeFileName(std::string_view name) {
  std::string safe(name.substr(0, kMaxNameLength));
  for (char& c : safe) {
    if (c == '/' || c == '\0') c = '_';
  }
  return safe;
}

ModelSettings SettingsFrom(FuzzFields& fields) {
  ModelSettings settings;
  settings.body = fields.next();
  settings.prev = fields.next();
  settings.next = fields.next();
  settings.pageNumber = fields.next();
  while (!fields.atEnd() && settings.rules.size() < kMaxRules) {
    ModelRule rule;
    rule.label = fields.next();
    const std::string_view ruleBytes = fields.next();
    rule.kind = ruleBytes.size() > 0
                    ? static_cast<std::uint8_t>(static_cast<unsigned char>(ruleBytes[0]) % 3)
                    : 0;
    rule.line = ruleBytes.size() > 1 ? static_cast<std::uint8_t>(ruleBytes[1]) : 1;
    rule.text = ruleBytes.substr(std::min<std::size_t>(ruleBytes.size(), 2));
    settings.rules.push_back(rule);
  }
  return settings;
}

// The rules as the rule list has sorted them.
std::vector<ModelRule> RulesInListOrder(const TPatternList& list) {
  std::vector<ModelRule> rules;
  for (int index = 0; index < list.Count(); ++index) {
    const TPattern& pattern = list.PatternAt(index);
    rules.push_back(
        {list.LabelAt(index), static_cast<std::uint8_t>(pattern.Kind), pattern.Line, pattern.Text});
  }
  return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFields fields(data, size, '\x1F');
  const FuzzCharset& charset = CommonCharset(fields.options());
  const bool passedOver = (fields.options() & 8) != 0;
  const std::string extension = passedOver ? ".htm" : (fields.options() & 4) ? ".TXT" : ".txt";
  const std::string baseName = SafeFileName(fields.next());
  const std::string_view templateText = fields.next();
  const std::string_view source = fields.next();
  ModelSettings model = SettingsFrom(fields);

  const ScratchFolder& scratch = ScratchFolder::get();
  const std::string templatePath = scratch.file("template.html");
  const std::string sourcePath = scratch.file("book/" + baseName + extension);
  const std::string pagePath = scratch.file("book/" + baseName + ".html");
  scratch.write(templatePath, templateText);
  scratch.write(sourcePath, source);
  scratch.remove(pagePath);

  TPatternList list(charset.collator);
  for (const ModelRule& rule : model.rules) {
    list.AddPattern(rule.label, rule.kind, rule.line, rule.text);
  }
  model.rules = RulesInListOrder(list);
  const auto notation = static_cast<NotationKind>((fields.options() >> 4) & 3);
  const TConversionSettings settings{templatePath,     model.body, model.prev, model.next,
                                     model.pageNumber, list,       notation};
  const PathSyntax paths = PathSyntax::native(charset.codePage);
  CachingDirectoryLookup lookup;
  KeptNotices notices;
  std::vector<std::string> processed;
  RunPages pages(charset.codePage);
  ConversionContext context{paths, lookup, notices, processed, pages};

  const ModelPageNames names = ModelPageNamesOf(baseName + extension, charset.form);
  bool converted = false;
  std::string error;
  try {
    converted = ConvertTextFile(settings, sourcePath, context);
    pages.putInPlace();
  } catch (const Error& thrown) {
    error = thrown.what();
  }
  const SourceAsRead asRead = ReadAsTheConversionDoes(sourcePath, source, charset.codePage);
  if (passedOver) {
    Require(!converted && error.empty() && processed.empty(), extension + " not passed over");
    Require(notices.warnings.empty(), "a warning for a source passed over");
  } else {
    Require(WithoutTemplateWarning(notices.warnings, templateText, templatePath) == asRead.warnings,
            "warnings");
    Require(processed == std::vector<std::string>{sourcePath}, "processed files");
    if (names.number) {
      Require(converted, "not converted: " + error);
    } else {
      Require(error == "'" + names.digits + "' は数値ではありません", "error: " + error);
    }
  }
  const bool modelled = notation == NotationKind::None ||
                        (!HoldsNotationMarks(asRead.text, charset.codePage) &&
                         asRead.text.find_first_of("0123456789!?") == std::string::npos);
  if (converted && modelled) {
    const std::string expected = ModelPage(templateText, asRead.text, model, names, charset.form);
    const std::string page = scratch.read(pagePath);
    Require(page == expected, "page\n" + Visible(page) + "\nexpected\n" + Visible(expected));
  } else if (!converted) {
    Require(!scratch.exists(pagePath), "a page was written");
  }
  scratch.remove(sourcePath);
  scratch.remove(pagePath);
  return 0;
}
