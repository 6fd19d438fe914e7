// Time to convert one source file into its page, reading the template and writing the page, as
// the source grows (1 KB to 100 MB, UTF-8 and Shift-JIS) and as the template grows (lines); both
// should rise linearly.  Run: build/bench/conversion_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/book_text.h"
#include "conversion/text_converter.h"

namespace {

using namespace folimor;
using folimor::bench::BenchCodePage;
using folimor::bench::BookText;

class NoNotices : public ConversionNotices {
 public:
  void templateMissing() override {}
  void runWarning(const std::string&) override {}
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A template of `templateLines` lines with every label.
std::string TemplateText(int templateLines) {
  std::string page;
  for (int i = 0; i < templateLines; ++i)
    page += "<p>%T" + std::to_string(i % 10) + "% %F" + std::to_string(i % 10) + "% text</p>\r\n";
  return page + "%PREV% %NEXT% %PAGE%\r\n%BODY%\r\n";
}

// Converts `source` with `page` as the template: ten line rules and ten fixed-text rules.
void ConvertPage(benchmark::State& state, const std::string& source, const std::string& page,
                 const CodePage& codePage) {
  char folderTemplate[] = "/tmp/folimor-bench-XXXXXX";
  const std::filesystem::path folder = mkdtemp(folderTemplate);
  WriteFile(folder / "chapter07.txt", source);
  WriteFile(folder / "template.html", page);

  Collator collator(codePage, "ja_JP");
  TPatternList rules(collator);
  for (int i = 0; i < 10; ++i) {
    rules.AddPattern("%T" + std::to_string(i) + "%", static_cast<int>(PatternKind::LineText), i + 1,
                     "");
    rules.AddPattern("%F" + std::to_string(i) + "%", static_cast<int>(PatternKind::FixedText), 1,
                     "fixed text " + std::to_string(i));
  }
  const TConversionSettings settings{
      (folder / "template.html").string(), "%BODY%", "%PREV%", "%NEXT%", "%PAGE%", rules};
  const PathSyntax syntax = PathSyntax::native(codePage);
  NoNotices notices;
  std::vector<std::string> processed;
  for (auto _ : state) {
    CachingDirectoryLookup lookup;
    RunPages pages(codePage);
    ConversionContext context{syntax, lookup, notices, processed, pages};
    ConvertTextFile(settings, (folder / "chapter07.txt").string(), context);
    pages.putInPlace();
    processed.clear();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size() + page.size()));
  std::filesystem::remove_all(folder);
}

void BM_SourceGrows(benchmark::State& state) {
  const CodePage& codePage = BenchCodePage(state.range(1));
  ConvertPage(state, BookText(state.range(0), codePage), TemplateText(100), codePage);
}

void BM_TemplateGrows(benchmark::State& state) {
  const CodePage& codePage = BenchCodePage(0);
  ConvertPage(state, BookText(12'000, codePage), TemplateText(state.range(0)), codePage);
}

BENCHMARK(BM_SourceGrows)
    ->ArgNames({"bytes", "sjis"})
    ->ArgsProduct({benchmark::CreateRange(1000, 100'000'000, 10), {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateGrows)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
