#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

namespace folimor::testing {

// Runs `show`, which shows a modal box and returns its answer, and acts on the box with `act`
// (real key events, a close, checks) as soon as the box is up.  A button chosen by its mnemonic
// answers after its short pressed look, so the box gets a moment to close; a box that `act`
// leaves open fails the test and is closed with -1, so a fault never hangs the test program.
inline int AnswerModalBox(const std::function<int()>& show,
                          const std::function<void(QDialog&)>& act) {
  QTimer::singleShot(0, [&act] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "no modal box is shown";
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    act(*box);
    if (!QTest::qWaitFor([box] { return !box->isVisible(); })) {
      ADD_FAILURE() << "the box is still open";
      box->done(-1);
    }
  });
  return show();
}

// The text that `box` shows beside its icon.
inline QString ShownText(const QDialog& box) {
  return box.findChild<QLabel*>(QStringLiteral("text"))->text();
}

}  // namespace folimor::testing
