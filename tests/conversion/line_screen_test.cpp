/*
 * Checks the quick look at a line that tells whether it holds a notation mark, an HTML special
 * character, or a digit, "!" or "?". Each piece is placed at every position of lines up to 50
 * bytes long, and the three answers are compared separately.
 */
#include "conversion/notation/line_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace folimor {
namespace {

TEST(LineScreenTest, SeesEachKindAtEveryPlaceOfShortAndLongLines) {
  const LineScreen screen({"［＃", "|"});
  const struct {
    std::string piece;
    LineLook look;
  } cases[] = {
      {"［＃", {true, false, false}},
      {"|", {true, false, false}},
      {"<", {false, true, false}},
      {"&", {false, true, false}},
      {"7", {false, false, true}},
      {"!", {false, false, true}},
      {"?", {false, false, true}},
      {"［", {false, false, false}},
      // A mark cut short by the line's end is no mark.
      {std::string("［＃").substr(0, 5), {false, false, false}},
  };
  // Lengths count bytes: "［＃" takes six, so a 50-byte line offers it positions 0 to 44.
  for (std::size_t length = 0; length <= 50; ++length) {
    const std::string plain(length, 'a');
    const LineLook none = screen.look(plain);
    EXPECT_FALSE(none.mark || none.markup || none.runs) << length;
    for (const auto& c : cases) {
      for (std::size_t pos = 0; pos + c.piece.size() <= length; ++pos) {
        SCOPED_TRACE(c.piece + " at " + std::to_string(pos) + " of " + std::to_string(length));
        std::string line = plain;
        // Replaces as many bytes as the piece has, so the line keeps the length being tested.
        line.replace(pos, c.piece.size(), c.piece);
        const LineLook look = screen.look(line);
        EXPECT_EQ(look.mark, c.look.mark);
        EXPECT_EQ(look.markup, c.look.markup);
        EXPECT_EQ(look.runs, c.look.runs);
      }
    }
  }
}

}  // namespace
}  // namespace folimor
