// The text notations over any lines, against a plain model of what they promise: the markup they
// add is well formed, a line with none of a notation's marks goes in as it is (digit runs set
// upright), a rule line's markup holds the same text as its plain form for the title (where it
// holds no notes), and text valid in the code page stays valid in it.
// Input: an options byte (bits 0-1 the code page: UTF-8, CP932, GBK; bits 2-3 the notation:
// 青空文庫, 小説家になろう, カクヨム), then the page's lines split at LF; the first line is also
// taken by a rule.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/notation/notation.h"
#include "fuzz/support/fuzz_charsets.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_fields.h"
#include "fuzz/support/model_markup.h"
#include "platform/code_page_validator.h"

using namespace folimor;
using namespace folimor::fuzz;

namespace {

constexpr NotationKind kNotations[] = {NotationKind::Aozora, NotationKind::Narou,
                                       NotationKind::Kakuyomu, NotationKind::Aozora};

bool ValidIn(const CodePage& codePage, std::string_view text) {
  CodePageValidator validator(codePage);
  return validator.take(text) && validator.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFields fields(data, size, '\n');
  const CodePage& codePage = CommonCharset(fields.options()).codePage;
  const NotationKind kind = kNotations[(fields.options() >> 2) & 3];
  std::vector<std::string_view> lines;
  while (!fields.atEnd()) lines.push_back(fields.next());
  const std::unique_ptr<TextNotation> notation = MakeNotation(kind, codePage);
  const std::string_view ruleLine = lines.empty() ? std::string_view() : lines.front();

  std::string ruleMarkup;
  std::string plain;
  notation->appendRuleLine(ruleMarkup, ruleLine);
  notation->appendPlainLine(plain, ruleLine);
  std::string body;
  for (const std::string_view line : lines) notation->appendBodyLine(body, line);
  notation->appendBodyEnd(body);

  std::string input;
  for (const std::string_view line : lines) input += line;
  if (!HoldsSourceMarkup(input)) {
    Require(IsWellFormed(body), "body markup\n" + Visible(body));
    Require(IsWellFormed(ruleMarkup), "rule line markup\n" + Visible(ruleMarkup));
    Require(plain.find('<') == std::string::npos, "markup in a plain line\n" + Visible(plain));
    // A note that is not read stays in the markup as typed, and leaves the plain form.
    if (ruleLine.find(codePage.fromUtf8("［＃")) == std::string_view::npos) {
      Require(TextOf(ruleMarkup) == plain,
              "rule line\n" + Visible(ruleMarkup) + "\nplain\n" + Visible(plain));
    }
  }
  // Each line on its own: a lead byte that ends one line is no part of the next one's first mark.
  if (std::none_of(lines.begin(), lines.end(),
                   [&](std::string_view line) { return HoldsNotationMarks(line, codePage); })) {
    std::string expected;
    for (const std::string_view line : lines) expected += ModelUnmarkedBodyLine(line, codePage);
    Require(body == expected, "body\n" + Visible(body) + "\nexpected\n" + Visible(expected));
  }
  if (std::all_of(lines.begin(), lines.end(),
                  [&](std::string_view line) { return ValidIn(codePage, line); })) {
    Require(ValidIn(codePage, body), "body not valid in the code page\n" + Visible(body));
  }
  return 0;
}
