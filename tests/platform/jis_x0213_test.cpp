#include "platform/jis_x0213.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace folimor {
namespace {

TEST(JisX0213Test, GivesTheCharacterAtPlaneRowCell) {
  const iconv_t probe = iconv_open("UTF-8", "EUC-JISX0213");
  if (probe == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no EUC-JISX0213 converter here";
  iconv_close(probe);
  const struct {
    int plane, row, cell;
    std::optional<std::string> character;
  } cases[] = {
      {1, 16, 1, "亜"},        // JIS X 0208's place
      {1, 84, 77, "挘"},       // third level: てへん＋劣, U+6318
      {2, 88, 74, "譃"},       // fourth level: 言＋虚
      {1, 4, 87, "か\u309A"},  // か with a combining semi-voiced mark
      {1, 0, 1, std::nullopt}, {3, 1, 1, std::nullopt}, {1, 95, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.plane << "-" << c.row << "-" << c.cell);
    EXPECT_EQ(JisX0213Character(c.plane, c.row, c.cell), c.character);
  }
}

}  // namespace
}  // namespace folimor
