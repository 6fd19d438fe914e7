/*
 * Shows real message boxes through the presenter and answers them with key events. A show call
 * blocks in its modal box, so AnswerModalBox queues the second lambda on a timer beforehand; the
 * checks run while the box is open, and a key press ends it so that the show call can return its
 * answer.
 */
#include "app/dialog_presenter.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "tests/app/message_box_driver.h"

namespace folimor {
namespace {

using testing::AnswerModalBox;
using testing::ShownText;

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
  // Escape counts as the No button here, so the answer is mrNo and not mrClosed.
  EXPECT_EQ(answer, mrNo);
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
