// Time to convert one source file, as the source grows (lines) and as the template grows
// (template lines); both should rise linearly.  Run: build/bench/conversion_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conversion/text_converter.h"

namespace {

using namespace folimor;

class NoBoxes : public MessageBoxes {
 public:
  int ShowMessageBox(const std::string&, MessageKind, int) override { return mrOk; }
};

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A book page of `sourceLines` lines and a template of `templateLines` lines with every label;
// ten line rules and ten fixed-text rules.
void convertPage(benchmark::State& state, int sourceLines, int templateLines) {
  char folderTemplate[] = "/tmp/folimor-bench-XXXXXX";
  const std::filesystem::path folder = mkdtemp(folderTemplate);
  std::string source, page;
  for (int i = 0; i < sourceLines; ++i)
    source += "A line of the book, number " + std::to_string(i) + ".\r\n";
  for (int i = 0; i < templateLines; ++i)
    page += "<p>%T" + std::to_string(i % 10) + "% %F" + std::to_string(i % 10) + "% text</p>\r\n";
  page += "%PREV% %NEXT% %PAGE%\r\n%BODY%\r\n";
  writeFile(folder / "chapter07.txt", source);
  writeFile(folder / "template.html", page);

  CodePage codePage("UTF-8");
  Collator collator(codePage, "en_US.UTF-8");
  TPatternList rules(collator);
  for (int i = 0; i < 10; ++i) {
    rules.AddPattern("%T" + std::to_string(i) + "%", pkLineText, i + 1, "");
    rules.AddPattern("%F" + std::to_string(i) + "%", pkFixedText, 1,
                     "fixed text " + std::to_string(i));
  }
  const TConversionSettings settings{
      (folder / "template.html").string(), "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", rules};
  const PathSyntax syntax = PathSyntax::native(codePage);
  NoBoxes boxes;
  std::vector<std::string> processed;
  for (auto _ : state) {
    CachingDirectoryLookup lookup;
    RunPages pages(codePage);
    ConversionContext context{syntax, lookup, boxes, processed, pages};
    ConvertTextFile(settings, (folder / "chapter07.txt").string(), context);
    pages.putInPlace();
    processed.clear();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size() + page.size()));
  std::filesystem::remove_all(folder);
}

void BM_SourceGrows(benchmark::State& state) { convertPage(state, state.range(0), 100); }
void BM_TemplateGrows(benchmark::State& state) { convertPage(state, 100, state.range(0)); }

BENCHMARK(BM_SourceGrows)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateGrows)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
