#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/widgets/radio_group.h"
#include "app/widgets/up_down.h"
#include "tests/app/window_fixture.h"

namespace folimor {
namespace {

using testing::WindowTest;

class WindowKeyboardTest : public WindowTest {
 protected:
  void SetUp() override { startActive(); }

  // The control that has the focus, by its name; the tab strip counts as the tab control and an
  // option as the group's option with its index.
  std::string focusName() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(none)";
    if (qobject_cast<QTabBar*>(focus)) return focus->parentWidget()->objectName().toStdString();
    if (auto* group = qobject_cast<RadioGroup*>(focus->parentWidget())) {
      for (int index = 0; group->option(index); ++index) {
        if (group->option(index) == focus) return "rgRep[" + std::to_string(index) + "]";
      }
    }
    return focus->objectName().toStdString();
  }

  // Presses Tab (or Shift+Tab) `count` times from the focused control and names where it goes.
  std::vector<std::string> walk(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<std::string> visited;
    for (int step = 0; step < count; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      visited.push_back(focusName());
    }
    return visited;
  }

  void focus(const char* name) {
    control(name)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focusName(), name);
  }

  UpDown* spinner() const { return control<UpDown>("udLine"); }
  QLineEdit* lineBox() const { return control<QLineEdit>("edLine"); }
};

TEST_F(WindowKeyboardTest, TabFollowsTheOrderNumbersAndSkipsReadOnlyBoxes) {
  focus("edBody");
  EXPECT_EQ(walk(11), (std::vector<std::string>{"edPrev", "edNext", "lbPattern", "edLabelName",
                                                "rgRep[0]", "edText", "edPage", "btLoad", "btSave",
                                                "PageControl1", "edBody"}));
  focus("edPage");
  EXPECT_EQ(walk(3, Qt::ShiftModifier),
            (std::vector<std::string>{"edText", "rgRep[0]", "edLabelName"}));
}

TEST_F(WindowKeyboardTest, TabReachesOnlyTheSelectedRuleKind) {
  control<RadioGroup>("rgRep")->setItemIndex(1);
  focus("edLabelName");
  EXPECT_EQ(walk(2), (std::vector<std::string>{"rgRep[1]", "edText"}));
}

TEST_F(WindowKeyboardTest, TabOnTheBehaviourPageGoesThroughItsControlsRowByRow) {
  control<QTabWidget>("PageControl1")->setCurrentIndex(0);
  focus("btSave");
  EXPECT_EQ(walk(8),
            (std::vector<std::string>{"PageControl1", "cbReport", "cbBrowser", "coNotation",
                                      "cbContents", "coEncoding", "btLoad", "btSave"}));
}

TEST_F(WindowKeyboardTest, SpinnerStepsWithTheArrowKeysAndStopsAtBothEnds) {
  focus("edLine");
  EXPECT_EQ(lineBox()->text(), "1");
  QTest::keyClick(lineBox(), Qt::Key_Down);
  EXPECT_EQ(spinner()->position(), 1);
  EXPECT_EQ(lineBox()->text(), "1");
  for (int step = 0; step < 120; ++step) QTest::keyClick(lineBox(), Qt::Key_Up);
  EXPECT_EQ(spinner()->position(), 100);
  EXPECT_EQ(lineBox()->text(), "100");
  QTest::keyClick(lineBox(), Qt::Key_Down);
  EXPECT_EQ(lineBox()->text(), "99");
}

TEST_F(WindowKeyboardTest, SpinnerHalvesStepItWithoutTakingTheFocus) {
  focus("edText");
  QWidget* upper = spinner()->childAt(7, 2);
  QWidget* lower = spinner()->childAt(7, 17);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  QTest::mouseClick(upper, Qt::LeftButton);
  QTest::mouseClick(upper, Qt::LeftButton);
  EXPECT_EQ(lineBox()->text(), "3");
  QTest::mouseClick(lower, Qt::LeftButton);
  EXPECT_EQ(lineBox()->text(), "2");
  for (int step = 0; step < 3; ++step) QTest::mouseClick(lower, Qt::LeftButton);
  EXPECT_EQ(lineBox()->text(), "1");
  EXPECT_EQ(focusName(), "edText");
}

TEST_F(WindowKeyboardTest, SpinnerShowsAPositionOutsideItsRangeAsTheNearerEnd) {
  const struct {
    int set;
    int shown;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {42, 42}, {100, 100}, {101, 100}, {255, 100}};
  for (const auto& testCase : cases) {
    spinner()->setPosition(testCase.set);
    EXPECT_EQ(spinner()->position(), testCase.shown) << testCase.set;
    EXPECT_EQ(lineBox()->text(), QString::number(testCase.shown)) << testCase.set;
  }
}

TEST_F(WindowKeyboardTest, ReadOnlyBoxesCannotBeTypedInto) {
  for (const char* name : {"edLine", "edFormatFile", "edWqzFileName"}) {
    SCOPED_TRACE(name);
    auto* box = control<QLineEdit>(name);
    const QString before = box->text();
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, "57");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), before);
  }
}

TEST_F(WindowKeyboardTest, ClickingAFlatButtonLeavesTheFocusWhereItWas) {
  for (const char* focused : {"edBody", "edLabelName", "lbPattern"}) {
    for (const char* button : {"spAdd", "spDelete", "SpeedButton1"}) {
      SCOPED_TRACE(std::string(focused) + " " + button);
      focus(focused);
      // The focus would move on the press; releasing off the button runs no click handler.
      auto* flatButton = control<QToolButton>(button);
      QTest::mousePress(flatButton, Qt::LeftButton);
      EXPECT_EQ(focusName(), focused);
      QTest::mouseRelease(flatButton, Qt::LeftButton, {}, QPoint(-20, -20));
      EXPECT_EQ(focusName(), focused);
    }
  }
}

}  // namespace
}  // namespace folimor
