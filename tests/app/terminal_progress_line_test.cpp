#include "app/terminal_progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace folimor {
namespace {

using std::chrono::milliseconds;

class TerminalProgressLineTest : public ::testing::Test {
 protected:
  TerminalProgressLine line(int columns) {
    return TerminalProgressLine(utf8_, terminal_, columns, [this] { return now_; });
  }

  const CodePage utf8_{"UTF-8"};
  std::ostringstream terminal_;
  std::chrono::steady_clock::time_point now_;
};

TEST_F(TerminalProgressLineTest, LineIsRewrittenAtMostTenTimesASecondAndWipedWhenSteppingAside) {
  TerminalProgressLine progress = line(80);
  progress.converting(0, 3, "book/ch01.txt");
  now_ += milliseconds(60);
  progress.converting(1, 3, "book/ch02.txt");  // too soon: not written
  now_ += milliseconds(60);
  progress.converting(2, 3, "book/ch03.txt");
  progress.stepAside();
  progress.stepAside();  // nothing left to wipe
  // After a box the line comes back at once.
  progress.converting(2, 3, "book/ch03.txt");
  EXPECT_EQ(terminal_.str(),
            "\r\x1b[K変換中 0/3: book/ch01.txt\r\x1b[K変換中 2/3: book/ch03.txt\r\x1b[K"
            "\r\x1b[K変換中 2/3: book/ch03.txt");
  EXPECT_FALSE(progress.cancelled());
}

// Wider than the terminal, the line would wrap and no longer be rewritten in place: the path
// loses its front, counted in terminal columns (two for a wide character).
TEST_F(TerminalProgressLineTest, LongPathIsCutAtTheFrontToTheTerminalWidth) {
  const struct {
    int columns;
    std::string source;
    std::string shown;
  } cases[] = {
      {40, "/home/me/book/ch01.txt", "変換中 1/9: /home/me/book/ch01.txt"},
      {27, "/home/me/book/ch01.txt", "変換中 1/9: …book/ch01.txt"},
      {27, "/本/長い名前の本/第01章.txt", "変換中 1/9: …本/第01章.txt"},
      {10, "/home/me/book/ch01.txt", "変換中 1/9: "},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.source);
    terminal_.str("");
    TerminalProgressLine progress = line(testCase.columns);
    progress.converting(1, 9, testCase.source);
    EXPECT_EQ(terminal_.str(), "\r\x1b[K" + testCase.shown);
  }
}

}  // namespace
}  // namespace folimor
