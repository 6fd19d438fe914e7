#include "platform/charset_detection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/code_page.h"

namespace folimor {
namespace {

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A Japanese text is told by its kana; Chinese and Korean texts, whose bytes may pass in EUC-JP,
// and Japanese texts with too few kana to tell are left to the detector.
TEST(CharsetDetectionTest, NamesTheSetTextsAreWrittenIn) {
  const std::string prose =
      Repeated("　雨はまだ止まなかった。駅の屋根を叩く音が、遠い太鼓のように続いている。\r\n", 8);
  const std::string kanjiHeavy =
      Repeated("天地玄黄、宇宙洪荒。日月盈昃、辰宿列張。寒来暑往、秋収冬蔵。之を読む。\r\n", 8);
  const std::string chinese =
      Repeated("雨还没有停。车站的屋顶被敲打的声音，像远处的鼓声一样持续着。\r\n", 8);
  const std::string korean =
      Repeated("비는 아직 그치지 않았다. 역 지붕을 두드리는 소리가 계속되었다.\r\n", 8);
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::string> detected;
  } cases[] = {
      {"Japanese prose in UTF-8", prose, "UTF-8"},
      {"in Shift_JIS", CodePage("CP932").fromUtf8(prose), "windows-31j"},
      {"in EUC-JP", CodePage("EUC-JP").fromUtf8(prose), "EUC-JP"},
      {"few kana, in Shift_JIS", CodePage("CP932").fromUtf8(kanjiHeavy), "windows-31j"},
      {"Chinese", CodePage("GBK").fromUtf8(chinese), "GB18030"},
      {"Korean", CodePage("EUC-KR").fromUtf8(korean), "EUC-KR"},
      {"Latin-1", CodePage("ISO-8859-1").fromUtf8(Repeated("L'été était chaud à Orléans. ", 8)),
       "ISO-8859-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectedCharset(c.bytes), c.detected);
  }
}

}  // namespace
}  // namespace folimor
