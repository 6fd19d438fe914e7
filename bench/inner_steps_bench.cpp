// The converter's inner steps on texts from 1 KB to 100 MB, in UTF-8 and in Shift-JIS: each
// should take time in proportion to the text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/book_text.h"
#include "conversion/label_search.h"
#include "conversion/page_text.h"
#include "conversion/page_text_builder.h"
#include "conversion/source_lines.h"

namespace {

using namespace folimor;
using folimor::bench::BenchCodePage;
using folimor::bench::BookText;

void textSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"bytes", "sjis"})
      ->ArgsProduct({benchmark::CreateRange(1000, 100'000'000, 10), {0, 1}})
      ->Unit(benchmark::kMicrosecond);
}

void countBytes(benchmark::State& state, std::size_t bytesPerIteration) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesPerIteration));
}

// A template-sized search: one label line about every 4 KB.
void BM_FindLabel(benchmark::State& state) {
  const CodePage& codePage = BenchCodePage(state.range(1));
  const std::string label = codePage.fromUtf8("%見出し%");
  const std::string text = BookText(state.range(0), codePage, label);
  for (auto _ : state) benchmark::DoNotOptimize(FindLabel(text, label, codePage));
  countBytes(state, text.size());
}

void BM_SplitSourceLines(benchmark::State& state) {
  const std::string text = BookText(state.range(0), BenchCodePage(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(SplitSourceLines(text));
  countBytes(state, text.size());
}

void BM_NormalizedPageText(benchmark::State& state) {
  const std::string text = BookText(state.range(0), BenchCodePage(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(NormalizedPageText(text));
  countBytes(state, text.size());
}

// Two replacements per iteration, the second undoing the first, so every iteration starts from
// the same page.
void BM_ReplaceLabel(benchmark::State& state) {
  const CodePage& codePage = BenchCodePage(state.range(1));
  const std::string label = codePage.fromUtf8("%見出し%");
  const std::string other = codePage.fromUtf8("%題名%");
  PageText page(BookText(state.range(0), codePage, label), codePage);
  for (auto _ : state) {
    page.replaceLabel(label, other);
    page.replaceLabel(other, label);
  }
  countBytes(state, 2 * page.text().size());
}

BENCHMARK(BM_FindLabel)->Apply(textSizes);
BENCHMARK(BM_SplitSourceLines)->Apply(textSizes);
BENCHMARK(BM_NormalizedPageText)->Apply(textSizes);
BENCHMARK(BM_ReplaceLabel)->Apply(textSizes);

}  // namespace
