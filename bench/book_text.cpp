#include "bench/book_text.h"

#include <array>

namespace folimor::bench {

namespace {

constexpr std::size_t kLabelSpacing = 4096;

constexpr std::array<std::string_view, 8> kProse = {
    "　雨はまだ止まなかった。駅の屋根を叩く音が、遠い太鼓のように続いている。",
    "　彼女は傘をたたみ、改札の横で時刻表を見上げた。最終の列車まで、あと二十分ある。",
    "「ここで待っていても、誰も来ませんよ」と駅員が言った。",
    "　窓の外では、街灯が一つずつ灯り、濡れた石畳に橙色の光が揺れていた。",
    "Note: the station clock ran three minutes fast, as it always had.",
    "　ベンチの端に座ると、古い木の匂いがした。子供の頃、祖父と何度もここに来た。",
    "「切符は、お持ちですか」「いいえ、まだです」",
    "　遠くで汽笛が鳴った。誰かが来るのかもしれないし、誰も来ないのかもしれない。",
};

}  // namespace

const CodePage& BenchCodePage(long shiftJis) {
  static const CodePage kUtf8("UTF-8");
  static const CodePage kCp932("CP932");
  return shiftJis ? kCp932 : kUtf8;
}

std::string BookText(std::size_t bytes, const CodePage& codePage, std::string_view label) {
  std::array<std::string, kProse.size()> lines;
  for (std::size_t i = 0; i < kProse.size(); ++i) lines[i] = codePage.fromUtf8(kProse[i]) + "\r\n";
  const std::string labelLine = "<h2>" + std::string(label) + "</h2>\r\n";

  std::string text = codePage.fromUtf8("第一章　駅にて") + "\r\n";
  text.reserve(bytes + kLabelSpacing);
  std::size_t nextLabel = kLabelSpacing;
  for (std::size_t line = 0; text.size() < bytes; ++line) {
    if (!label.empty() && text.size() >= nextLabel) {
      text += labelLine;
      nextLabel += kLabelSpacing;
    }
    text += lines[line % lines.size()];
  }
  return text;
}

}  // namespace folimor::bench
