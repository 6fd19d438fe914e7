// The converter's inner steps on texts from 1 KB to 100 MB, in UTF-8 and in Shift-JIS: each
// should take time in proportion to the text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/book_text.h"
#include "conversion/label_search.h"
#include "conversion/page_body.h"
#include "conversion/page_text.h"
#include "conversion/page_text_builder.h"
#include "conversion/source_lines.h"
#include "platform/content_sink.h"

namespace {

using namespace folimor;
using folimor::bench::BenchCodePage;
using folimor::bench::BookText;

void TextSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"bytes", "sjis"})
      ->ArgsProduct({benchmark::CreateRange(1000, 100'000'000, 10), {0, 1}})
      ->Unit(benchmark::kMicrosecond);
}

void CountBytes(benchmark::State& state, std::size_t bytesPerIteration) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytesPerIteration));
}

// Takes what a page writer writes and keeps nothing, as a page file would from the writer's side.
class DiscardingSink : public ContentSink {
 public:
  void put(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

// A template-sized search: one label line about every 4 KB.
void BM_FindLabel(benchmark::State& state) {
  const CodePage& codePage = BenchCodePage(state.range(1));
  const std::string label = codePage.fromUtf8("%見出し%");
  const std::string text = BookText(state.range(0), codePage, label);
  for (auto _ : state) benchmark::DoNotOptimize(FindLabel(text, label, codePage));
  CountBytes(state, text.size());
}

// A text written to a file of its own, which goes with the object: sources are read from files.
class TextFile {
 public:
  explicit TextFile(const std::string& text)
      : path_(std::filesystem::temp_directory_path() / "folimor-bench-source.txt") {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~TextFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_SourceLines(benchmark::State& state) {
  const std::string text = BookText(state.range(0), BenchCodePage(state.range(1)));
  const TextFile file(text);
  const InputFile source(file.path());
  for (auto _ : state) {
    SourceLines lines(source);
    std::string_view line;
    while (lines.next(line)) benchmark::DoNotOptimize(line);
  }
  CountBytes(state, text.size());
}

// The body of a page whose source lines no rule takes: every line goes out with its "<BR>".
void BM_PageBody(benchmark::State& state) {
  const std::string text = BookText(state.range(0), BenchCodePage(state.range(1)));
  const TextFile file(text);
  const InputFile source(file.path());
  SourceLines lines(source);
  const PageBody body(PageBody::TakenLines(), NotationKind::None, BenchCodePage(state.range(1)));
  DiscardingSink sink;
  for (auto _ : state) body.writeTo(lines, sink);
  CountBytes(state, text.size());
}

void BM_NormalizedPageText(benchmark::State& state) {
  const std::string text = BookText(state.range(0), BenchCodePage(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(NormalizedPageText(text));
  CountBytes(state, text.size());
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
  CountBytes(state, 2 * page.text().size());
}

BENCHMARK(BM_FindLabel)->Apply(TextSizes);
BENCHMARK(BM_SourceLines)->Apply(TextSizes);
BENCHMARK(BM_PageBody)->Apply(TextSizes);
BENCHMARK(BM_NormalizedPageText)->Apply(TextSizes);
BENCHMARK(BM_ReplaceLabel)->Apply(TextSizes);

}  // namespace
