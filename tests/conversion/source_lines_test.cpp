#include "conversion/source_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

// Every line of `source`, read from a file as a conversion reads it.
std::vector<std::string> AllLines(std::string_view source) {
  const testing::TempFolder folder;
  const InputFile file(folder.write("source.txt", source));
  std::vector<std::string> lines;
  SourceLines walker(file);
  for (std::string_view line; walker.next(line);) lines.emplace_back(line);
  return lines;
}

// The same rules, written plainly over the whole text.
std::vector<std::string> PlainlySplit(std::string_view text) {
  text = text.substr(0, text.find('\x1A'));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] != '\r' && text[pos] != '\n') {
      line += text[pos];
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(SourceLinesTest, EndsLinesAtCrCrLfAndLoneLfUpToCtrlZ) {
  using namespace std::literals;
  const struct {
    std::string source;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\rb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\r\nb\r\n\r\n", {"a", "", "b", ""}},
      {"a\r\nb\x1A"
       "c\r\n",
       {"a", "b"}},
      {"a\r\n\x1A"
       "b",
       {"a"}},
      {"\x1A"
       "a",
       {}},
      {"", {}},
      {"\r\n", {""}},
      {"\r\r", {"", ""}},
      {"a\rb\rc\r\nd\ne\nf", {"a", "b", "c", "d", "e", "f"}},
      {" \ta <&> \0b"s, {" \ta <&> \0b"s}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllLines(c.source), c.lines) << c.source;
  }
}

// Sources larger than one read: line ends, CR LF pairs and Ctrl-Z on and around the joins of the
// pieces, and lines longer than a piece.
TEST(SourceLinesTest, LinesComeWholeAcrossTheReadsOfALargeSource) {
  constexpr std::size_t kPiece = 256 * 1024;
  const std::string filler(kPiece - 1, 'x');
  const std::string cases[] = {
      filler + "\r\nnext\r\n",
      filler + "a\r\nnext",
      filler + "\rnext\r",
      filler + "ab\r\n" + filler + "\r\n" + filler + "\n",
      std::string(3 * kPiece + 17, 'y') + "\r\nshort\r\n" + std::string(kPiece, 'z'),
      filler + "\x1A" + "\r\nignored",
      std::string(2 * kPiece, 'w') + "tail\x1A" + "ignored\r\n",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(AllLines(text), PlainlySplit(text)) << text.size();
  }
}

}  // namespace
}  // namespace folimor
