#include "app/dialog_presenter.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "tests/app/message_box_driver.h"

namespace folimor {
namespace {

QString ShownText(const QDialog& box) {
  return box.findChild<QLabel*>(QStringLiteral("text"))->text();
}

TEST(DialogPresenterTest, MessageBoxIsShownAndAnswered) {
  DialogPresenter presenter;
  const int answer = AnswerModalBox(
      [&presenter] {
        return presenter.ShowMessageBox("上書きしてもよろしいですか？", MessageKind::Confirmation,
                                        mbYes | mbNo);
      },
      [](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("確認"));
        EXPECT_EQ(ShownText(box), QStringLiteral("上書きしてもよろしいですか？"));
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), 2);
        QTest::keyClick(&box, Qt::Key_Escape);
      });
  EXPECT_EQ(answer, mrNo);
}

TEST(DialogPresenterTest, ErrorReportIsAStopBoxWithTheTitleAndOk) {
  DialogPresenter presenter;
  AnswerModalBox(
      [&presenter] {
        presenter.ShowErrorReport({"ファイルが見つかりません", {}});
        return 0;
      },
      [](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(kApplicationTitle));
        EXPECT_EQ(ShownText(box), QStringLiteral("ファイルが見つかりません."));
        const QPixmap icon = box.findChild<QLabel*>(QStringLiteral("icon"))->pixmap();
        EXPECT_EQ(
            icon.toImage(),
            box.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(icon.size()).toImage());
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
        QTest::keyClick(&box, Qt::Key_Return);
      });
}

TEST(DialogPresenterTest, BoxesStayOnTopOnlyWhileKeptInFront) {
  DialogPresenter presenter;
  for (const bool inFront : {true, false}) {
    presenter.KeepInFront(inFront);
    AnswerModalBox(
        [&presenter] { return presenter.ShowMessageBox("report", MessageKind::Information, mbOK); },
        [inFront](QDialog& box) {
          EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), inFront);
          QTest::keyClick(&box, Qt::Key_Return);
        });
  }
}

}  // namespace
}  // namespace folimor
