/*
 * Checks how a source's file name gives its page number, the path of its page and the names of the
 * pages before and after it. The number is the run of digits right before the extension; without a
 * usable one, MakePageNames throws an error quoting the digits it found. Cases cover zero padding,
 * the limits of int and names in a double-byte code page.
 */
#include "conversion/page_names.h"

#include <gtest/gtest.h>

#include "tests/support/error_message.h"

namespace folimor {
namespace {

const CodePage kUtf8("UTF-8");
// Built from kUtf8, so it has to stay below it: globals of one source file are initialized in
// order.
const PathSyntax kPosix = PathSyntax::native(kUtf8);

// Neighbours keep the width of the digits: 100 is preceded by 099, and 09 is followed by 10.
// Numbers 0 and 1 have index.html before them. Only the output path keeps the folder. 2147483647
// is the largest number accepted, yet its next name is p2147483648, which no int could hold.
TEST(PageNamesTest, NamesThePageAndItsNeighboursFromTheTrailingNumber) {
  const struct {
    std::string source;
    int number;
    std::string prev, next, output;
  } cases[] = {
      {"chapter01.txt", 1, "index.html", "chapter02.html", "chapter01.html"},
      {"chapter09.txt", 9, "chapter08.html", "chapter10.html", "chapter09.html"},
      {"chapter99.txt", 99, "chapter98.html", "chapter100.html", "chapter99.html"},
      {"chapter100.txt", 100, "chapter099.html", "chapter101.html", "chapter100.html"},
      {"007.txt", 7, "006.html", "008.html", "007.html"},
      {"part0.txt", 0, "index.html", "part1.html", "part0.html"},
      {"vol.2-5.txt", 5, "vol.2-4.html", "vol.2-6.html", "vol.2-5.html"},
      {"100%_01.txt", 1, "index.html", "100%_02.html", "100%_01.html"},
      {"/books/ch.02/p2.TXT", 2, "p1.html", "p3.html", "/books/ch.02/p2.html"},
      {"p2147483647.txt", 2147483647, "p2147483646.html", "p2147483648.html", "p2147483647.html"},
      {"p0000000000000000000042.txt", 42, "p0000000000000000000041.html",
       "p0000000000000000000043.html", "p0000000000000000000042.html"},
  };
  for (const auto& c : cases) {
    const TPageNames names = MakePageNames(c.source, kPosix);
    EXPECT_EQ(names.Number, c.number) << c.source;
    EXPECT_EQ(names.PrevName, c.prev) << c.source;
    EXPECT_EQ(names.NextName, c.next) << c.source;
    EXPECT_EQ(names.OutputPath, c.output) << c.source;
  }
}

// The quotes are empty when no digit stands right before the extension, as in chapter01a, or when
// digits occur only in a folder's name. 2147483648 is one more than an int holds, so it fails with
// its digits quoted.
TEST(PageNamesTest, FailsWithoutAPageNumberNamingTheTrailingDigits) {
  const struct {
    std::string source, message;
  } cases[] = {
      {"notes.txt", "'' は数値ではありません"},
      {"chapter01a.txt", "'' は数値ではありません"},
      {"chapter01 .txt", "'' は数値ではありません"},
      {".txt", "'' は数値ではありません"},
      {"/books/12/.txt", "'' は数値ではありません"},
      {"2147483648.txt", "'2147483648' は数値ではありません"},
      {"p99999999999999999999999.txt", "'99999999999999999999999' は数値ではありません"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::ErrorMessage([&] { MakePageNames(c.source, kPosix); }), c.message)
        << c.source;
  }
}

TEST(PageNamesTest, ReadsTheDigitRunOverWholeCharacters) {
  // In CP932 the lead byte 81 takes the "1" after it as its second byte.
  const CodePage cp932("CP932");
  // The literal is split because a hex escape takes every hex digit that follows: written
  // together, "12" would become part of \x81.
  const TPageNames names = MakePageNames(
      "x\x81"
      "12.txt",
      PathSyntax::native(cp932));
  // The bytes 81 31 form one character, which leaves "2" as the whole run; read byte by byte, the
  // number would be 12.
  EXPECT_EQ(names.Number, 2);
  EXPECT_EQ(names.NextName,
            "x\x81"
            "13.html");
}

TEST(PageNamesTest, OnlyTheDigitsZeroToNineMakeThePageNumber) {
  const struct {
    std::string source;
    int number;  // -1: no page number
  } cases[] = {
      {"p0.txt", 0},
      {"p9.txt", 9},
      {"p1:.txt", -1},            // ':' follows '9'
      {"p\xEF\xBC\x91.txt", -1},  // a full-width "1"
      {"p\xEF\xBC\x91"
       "2.txt",
       2},  // the run starts after it
  };
  for (const auto& c : cases) {
    // -1 only marks the cases that must fail; MakePageNames reports them by throwing, not by
    // returning it.
    if (c.number < 0) {
      EXPECT_EQ(testing::ErrorMessage([&] { MakePageNames(c.source, kPosix); }),
                "'' は数値ではありません")
          << c.source;
    } else {
      EXPECT_EQ(MakePageNames(c.source, kPosix).Number, c.number) << c.source;
    }
  }
}

}  // namespace
}  // namespace folimor
