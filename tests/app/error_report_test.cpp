#include "app/error_report.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QtTest/QTest>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/dialog_presenter.h"
#include "app/terminal_presenter.h"
#include "platform/code_page.h"
#include "tests/app/message_box_driver.h"
#include "tests/support/flush_counting_buffer.h"

namespace folimor {
namespace {

using testing::AnswerModalBox;
using testing::ShownText;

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

// The general error report as it reached the user: where it was shown, its caption and its
// text, and on a box its icon and buttons.
struct ShownReport {
  std::string where;
  QString caption;
  QString text;
  std::optional<QStyle::StandardPixmap> icon;
  QStringList buttons;
  bool operator==(const ShownReport&) const = default;
};

void PrintTo(const ShownReport& shown, std::ostream* out) {
  *out << "{" << shown.where << ", '" << shown.caption.toStdString() << "', '"
       << shown.text.toStdString() << "', icon "
       << (shown.icon ? std::to_string(*shown.icon) : "none") << ", buttons '"
       << shown.buttons.join(u',').toStdString() << "'}";
}

// The message box icon that `box` shows, or nothing when it shows none of them.
std::optional<QStyle::StandardPixmap> StandardIconShown(const QDialog& box) {
  const QImage shown = box.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().toImage();
  for (const QStyle::StandardPixmap icon :
       {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion}) {
    if (box.style()->standardIcon(icon).pixmap(shown.size()).toImage() == shown) return icon;
  }
  return std::nullopt;
}

ShownReport ShownByTheDialogPresenter(const ErrorReport& report) {
  DialogPresenter presenter;
  ShownReport shown;
  shown.where = "box";
  AnswerModalBox(
      [&] {
        presenter.ShowErrorReport(report);
        return 0;
      },
      [&shown](QDialog& box) {
        shown.caption = box.windowTitle();
        shown.text = ShownText(box);
        shown.icon = StandardIconShown(box);
        for (const QPushButton* button : box.findChildren<QPushButton*>()) {
          shown.buttons << button->text();
        }
        QTest::keyClick(&box, Qt::Key_Return);
      });
  return shown;
}

// The terminal shows the caption on one line and the text after it, ending with a line break.
ShownReport ShownByTheTerminalPresenter(const ErrorReport& report) {
  testing::FlushCountingBuffer outBuffer;
  testing::FlushCountingBuffer errBuffer;
  std::ostream out(&outBuffer);
  std::ostream err(&errBuffer);
  const CodePage utf8("UTF-8");
  TerminalPresenter(utf8, out, err).ShowErrorReport(report);

  ShownReport shown;
  shown.where = "standard output '" + outBuffer.str() +
                "', flushes of standard error: " + std::to_string(errBuffer.flushes_);
  const QString written = QString::fromStdString(errBuffer.str());
  const qsizetype captionEnd = written.indexOf(u'\n');
  shown.caption = written.left(captionEnd);
  shown.text = written.mid(captionEnd + 1);
  if (!shown.text.endsWith(u'\n')) shown.text += QStringLiteral("(no line break at the end)");
  shown.text.chop(1);
  return shown;
}

// Whichever presenter shows it, the report carries the program's title as its caption and the
// message with its full stop; a box adds the stop icon and OK alone.
TEST(ErrorReportTest, EveryPresenterShowsTheTitleAndTheMessageAndABoxTheStopIconAndOkOnly) {
  const std::string onTheTerminal = "standard output '', flushes of standard error: 1";
  const QString title = QStringLiteral("Folimor ver1.1");
  const struct {
    ShownReport (*show)(const ErrorReport& report);
    ErrorReport report;
    ShownReport expected;
  } cases[] = {
      {ShownByTheDialogPresenter,
       {"1 行目\r\n2 行目", {}},
       {"box", title, "1 行目\n2 行目.", QStyle::SP_MessageBoxCritical, {"OK"}}},
      {ShownByTheDialogPresenter,
       {"ファイルが見つかりません", {}},
       {"box", title, "ファイルが見つかりません.", QStyle::SP_MessageBoxCritical, {"OK"}}},
      {ShownByTheTerminalPresenter,
       {"ファイルが見つかりません", {}},
       {onTheTerminal, title, "ファイルが見つかりません.", std::nullopt, {}}},
      {ShownByTheTerminalPresenter,
       {"I/O エラー (32)", {}},
       {onTheTerminal, title, "I/O エラー (32)", std::nullopt, {}}},
      {ShownByTheTerminalPresenter,
       {"'' は数値ではありません", SourceLineOfErrorReport("/本/第01章.txt")},
       {onTheTerminal,
        title,
        "'' は数値ではありません.\n変換中のﾌｧｲﾙ: /本/第01章.txt",
        std::nullopt,
        {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.show(c.report), c.expected) << c.report.message;
}

// The full stop belongs to the message alone; the line naming the source, or the folder of the
// pages that could not be put in place, follows it as it is.
TEST(ErrorReportTest, WhatTheErrorConcernsIsNamedOnASecondLineAfterTheMessageWithItsFullStop) {
  struct Case {
    ErrorReport report;
    QString shown;
  };
  const Case cases[] = {
      {{"'' は数値ではありません", SourceLineOfErrorReport("/本/第01章.txt")},
       QStringLiteral("'' は数値ではありません.\n変換中のﾌｧｲﾙ: /本/第01章.txt")},
      {{"I/O エラー (32)", SourceLineOfErrorReport("book/ch1.txt")},
       QStringLiteral("I/O エラー (32)\n変換中のﾌｧｲﾙ: book/ch1.txt")},
      {{"ストリームへの書き込みエラー", "書き出し中のﾌｫﾙﾀﾞ: /本"},
       QStringLiteral("ストリームへの書き込みエラー.\n書き出し中のﾌｫﾙﾀﾞ: /本")},
      {{"ファイルが見つかりません", ""}, QStringLiteral("ファイルが見つかりません.")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentOfErrorReport(c.report).text, c.shown) << c.report.detail;
  }
}

}  // namespace
}  // namespace folimor
