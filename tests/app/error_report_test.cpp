#include "app/error_report.h"

#include <string>

#include <gtest/gtest.h>

#include "app/message_presenter.h"

namespace folimor {
namespace {

TEST(ErrorReportTest, FullStopIsAddedAfterCharactersThatSortAfterIt) {
  struct Case {
    std::string message;
    std::string expected;
  };
  const Case cases[] = {
      {"Invalid file name", "Invalid file name."},
      {"I/O error 5", "I/O error 5."},
      {"ファイルが見つかりません", "ファイルが見つかりません."},
      {"ﾌｧｲﾙ", "ﾌｧｲﾙ."},
      {"I/O エラー (32)", "I/O エラー (32)"},
      {"Already ends.", "Already ends."},
      {"/home/user/", "/home/user/."},  // "/" is the byte right after "."
      {"a-", "a-"},                     // "-" is the byte right before it
      {"list,", "list,"},
      {"trailing blank ", "trailing blank "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.expected) << c.message;
}

TEST(ErrorReportTest, ReportBoxHasTheTitleTheStopIconAndOkOnly) {
  const MessageBoxContent report = ContentOfErrorReport({"1 行目\r\n2 行目", {}});
  EXPECT_EQ(report.caption, QString::fromUtf8(kApplicationTitle));
  EXPECT_EQ(IconOfKind(report.kind), QStyle::SP_MessageBoxCritical);
  EXPECT_EQ(report.buttons, mbOK);
  EXPECT_EQ(report.text, QStringLiteral("1 行目\n2 行目."));
}

// The full stop belongs to the message alone; the line naming the source follows it as it is.
TEST(ErrorReportTest, SourceIsNamedOnASecondLineAfterTheMessageWithItsFullStop) {
  struct Case {
    ErrorReport report;
    QString shown;
  };
  const Case cases[] = {
      {{"'' は数値ではありません", "/本/第01章.txt"},
       QStringLiteral("'' は数値ではありません.\n変換中のﾌｧｲﾙ: /本/第01章.txt")},
      {{"I/O エラー (32)", "book/ch1.txt"},
       QStringLiteral("I/O エラー (32)\n変換中のﾌｧｲﾙ: book/ch1.txt")},
      {{"ファイルが見つかりません", ""}, QStringLiteral("ファイルが見つかりません.")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentOfErrorReport(c.report).text, c.shown) << c.report.source;
  }
}

}  // namespace
}  // namespace folimor
