#pragma once

#include <cstdlib>
#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "app/widgets/radio_group.h"
#include "app/widgets/up_down.h"

namespace folimor::testing {

// Replaces the text of a box as the user does: a click into it, all selected, the text typed.
inline void Retype(QLineEdit* box, const std::string& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, QString::fromStdString(text));
}

// Fills the rule editor of `window` through its controls as the user does; the focus ends in the
// text box.
inline void FillRuleEditor(const QWidget& window, const std::string& label, int kind, int line,
                           const std::string& text) {
  Retype(window.findChild<QLineEdit*>("edLabelName"), label);
  // The boxes in front of the group cover the middle of the options' rows.
  QAbstractButton* option = window.findChild<RadioGroup*>("rgRep")->option(kind);
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
  auto* lineBox = window.findChild<QLineEdit*>("edLine");
  QTest::mouseClick(lineBox, Qt::LeftButton);
  const int steps = line - window.findChild<UpDown*>("udLine")->position();
  for (int step = 0; step < std::abs(steps); ++step) {
    QTest::keyClick(lineBox, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
  }
  Retype(window.findChild<QLineEdit*>("edText"), text);
}

}  // namespace folimor::testing
