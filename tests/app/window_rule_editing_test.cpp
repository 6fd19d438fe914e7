/*
 * Drives the window's rule list and rule editor with simulated clicks and keys, then compares the
 * stored rules, the selected label and the editor's fields with the expected ones. Choosing a row
 * copies its rule into the editor, the add button stores the editor's rule in its sorted place,
 * and focus entering the list by Tab, Shift+Tab or a left click writes the editor over the
 * selected rule. A test therefore selects its row first and fills the editor after, since the
 * click would replace the typed values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/widgets/list_box.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/up_down.h"
#include "tests/app/rule_editor_driver.h"
#include "tests/app/window_fixture.h"
#include "tests/support/list_view_driver.h"
#include "tests/support/rules.h"

namespace folimor {
namespace {

using testing::Click;
using testing::ClickRow;
using testing::FillRuleEditor;
using testing::SelectedLabel;
using testing::WindowTest;

// A rule as the list holds it, or as the rule editor shows it.
using testing::Rule;
using Rules = std::vector<Rule>;

class WindowRuleEditingTest : public WindowTest {
 protected:
  void SetUp() override {
    startActive();
    list_ = control<ListBox>("lbPattern");
  }

  // Puts rules into the list as a settings file does.
  void given(const Rules& rules) { testing::AddRules(window_->patternList(), rules); }

  // Reads the rules back in list order. The kind becomes a plain int, so a value the editor cannot
  // show, such as 2, still compares exactly.
  Rules listed() const {
    const TPatternList& patterns = window_->patternList();
    Rules rules;
    for (int index = 0; index < patterns.Count(); ++index) {
      const TPattern& pattern = patterns.PatternAt(index);
      rules.push_back(
          {patterns.LabelAt(index), static_cast<int>(pattern.Kind), pattern.Line, pattern.Text});
    }
    return rules;
  }

  // Rebuilds a rule from what the four controls accepted, which can differ from the stored rule
  // when a value is out of their range.
  Rule shownInEditor() const {
    return {control<QLineEdit>("edLabelName")->text().toStdString(),
            control<RadioGroup>("rgRep")->itemIndex(), control<UpDown>("udLine")->position(),
            control<QLineEdit>("edText")->text().toStdString()};
  }

  void fillEditor(const Rule& rule) {
    FillRuleEditor(*window_, rule.label, rule.kind, rule.line, rule.text);
    ASSERT_EQ(shownInEditor(), rule);
  }

  ListBox* list_ = nullptr;
};

// %C% sorts between %B% and %D%, so it lands on row 1 and pushes the selected %D% to row 2. The
// selection follows the rule and not the row.
TEST_F(WindowRuleEditingTest, AddingPutsTheEditorsRuleInPlaceAndLeavesSelectionAndEditor) {
  given({{"%B%", 0, 1, ""}, {"%D%", 1, 2, "dee"}});
  ClickRow(*list_, 1);
  fillEditor({"%C%", 1, 5, "sea"});
  Click(control("spAdd"));
  EXPECT_EQ(listed(), (Rules{{"%B%", 0, 1, ""}, {"%C%", 1, 5, "sea"}, {"%D%", 1, 2, "dee"}}));
  EXPECT_EQ(SelectedLabel(*list_), "%D%");
  EXPECT_EQ(shownInEditor(), (Rule{"%C%", 1, 5, "sea"}));

  // Blanks are a label like any other.
  fillEditor({"  ", 0, 3, ""});
  Click(control("spAdd"));
  EXPECT_EQ(listed().size(), 4u);
  EXPECT_EQ(listed()[window_->patternList().IndexOfLabel("  ")], (Rule{"  ", 0, 3, ""}));
  EXPECT_EQ(SelectedLabel(*list_), "%D%");
  EXPECT_TRUE(presenter_.boxes.empty());
}

TEST_F(WindowRuleEditingTest, AddingWithoutALabelWarnsAndLeavesTheList) {
  given({{"%B%", 0, 1, ""}});
  fillEditor({"", 1, 4, "text"});
  Click(control("spAdd"));
  ASSERT_EQ(presenter_.boxes.size(), 1u);
  EXPECT_EQ(presenter_.boxes[0].text, "ﾗﾍﾞﾙ名を入力して下さい。");
  EXPECT_EQ(presenter_.boxes[0].kind, MessageKind::Warning);
  EXPECT_EQ(presenter_.boxes[0].buttons, mbOK);
  EXPECT_EQ(listed(), (Rules{{"%B%", 0, 1, ""}}));
}

// %TITLE% finds %Title% although the letter case differs, and a Yes replaces the whole rule,
// spelling of the label included. Closing the box without an answer counts as consent; of the
// three answers only mrNo keeps the old rule. Replacing the selected rule leaves nothing selected,
// while a selection on %Z% survives.
TEST_F(WindowRuleEditingTest, OverwritingALabelOfAnyLetterCaseGoesOnUnlessTheAnswerIsNo) {
  const struct {
    int answer;
    const char* selectedBefore;
    Rules after;
    const char* selectedAfter;
  } cases[] = {
      {mrYes, "%Z%", {{"%TITLE%", 1, 4, "new"}, {"%Z%", 0, 9, ""}}, "%Z%"},
      {mrNo, "%Title%", {{"%Title%", 0, 1, "old"}, {"%Z%", 0, 9, ""}}, "%Title%"},
      {mrClosed, "%Title%", {{"%TITLE%", 1, 4, "new"}, {"%Z%", 0, 9, ""}}, "(none)"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.answer);
    // Rules and recorded boxes last across the loop, so without this the check for one box would
    // fail from the second case on.
    window_->patternList().Clear();
    presenter_.boxes.clear();
    given({{"%Title%", 0, 1, "old"}, {"%Z%", 0, 9, ""}});
    ClickRow(*list_, window_->patternList().IndexOfLabel(testCase.selectedBefore));
    fillEditor({"%TITLE%", 1, 4, "new"});
    presenter_.answers = {testCase.answer};
    Click(control("spAdd"));

    ASSERT_EQ(presenter_.boxes.size(), 1u);
    EXPECT_EQ(presenter_.boxes[0].text, "上書きしてもよろしいですか？");
    EXPECT_EQ(presenter_.boxes[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(presenter_.boxes[0].buttons, mbYes | mbNo);
    EXPECT_EQ(listed(), testCase.after);
    EXPECT_EQ(SelectedLabel(*list_), testCase.selectedAfter);
  }
}

TEST_F(WindowRuleEditingTest, DeletingRemovesTheSelectedRuleWithoutAsking) {
  given({{"%B%", 0, 1, ""}, {"%D%", 1, 2, "dee"}});
  Click(control("spDelete"));
  EXPECT_EQ(listed().size(), 2u);

  ClickRow(*list_, 1);
  Click(control("spDelete"));
  EXPECT_EQ(listed(), (Rules{{"%B%", 0, 1, ""}}));
  EXPECT_EQ(SelectedLabel(*list_), "(none)");
  EXPECT_EQ(shownInEditor(), (Rule{"%D%", 1, 2, "dee"}));
  EXPECT_TRUE(presenter_.boxes.empty());
  EXPECT_TRUE(presenter_.errorReports.empty());
}

TEST_F(WindowRuleEditingTest, SelectingARuleShowsItsLineAndItsTextWhateverItsKind) {
  // The last two come only from hand-edited settings files.
  const struct {
    Rule listed;
    Rule shown;
  } cases[] = {
      {{"%FIXED%", 1, 7, "fixed text"}, {"%FIXED%", 1, 7, "fixed text"}},
      {{"%LINE%", 0, 3, "kept text"}, {"%LINE%", 0, 3, "kept text"}},
      {{"%ODD%", 2, 0, ""}, {"%ODD%", 1, 1, ""}},
      {{"%WIDE%", 0, 255, "w"}, {"%WIDE%", 0, 100, "w"}},
  };
  // The labels are already in sorted order, so each row of the list holds the case with the same
  // index.
  for (const auto& testCase : cases) given({testCase.listed});
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    ClickRow(*list_, row);
    EXPECT_EQ(shownInEditor(), cases[row].shown);
  }
  // The keys select too; the list keeps the focus, so nothing is written back.
  ClickRow(*list_, 0);
  QTest::keyClick(list_, Qt::Key_Down);
  EXPECT_EQ(SelectedLabel(*list_), "%LINE%");
  EXPECT_EQ(shownInEditor(), cases[1].shown);
  QTest::keyClick(list_, Qt::Key_End);
  EXPECT_EQ(shownInEditor(), cases[3].shown);
}

TEST_F(WindowRuleEditingTest, OnlyTheUsersChoiceOfAnItemShowsARule) {
  given({{"%A%", 0, 1, "a"}, {"%B%", 1, 2, "b"}});
  auto* labelBox = control<QLineEdit>("edLabelName");
  // Plants a marker in the label box, runs the act and returns what the box holds. The marker
  // coming back means that no rule was shown; setText moves no focus, so planting it commits
  // nothing.
  const auto shownAfter = [&](const std::function<void()>& act) {
    labelBox->setText("(typed)");
    act();
    return labelBox->text().toStdString();
  };

  EXPECT_EQ(shownAfter([&] { ClickRow(*list_, 1); }), "%B%");
  EXPECT_EQ(shownAfter([&] { ClickRow(*list_, 1); }), "%B%");
  // Below the last item, with another button, with a key that moves nothing, or with Ctrl: the
  // selection stays and nothing is shown.
  EXPECT_EQ(shownAfter([&] {
              QTest::mouseClick(list_->viewport(), Qt::LeftButton, {},
                                QPoint(10, list_->viewport()->height() - 3));
            }),
            "(typed)");
  EXPECT_EQ(shownAfter([&] { ClickRow(*list_, 0, Qt::RightButton); }), "(typed)");
  EXPECT_EQ(shownAfter([&] { QTest::keyClick(list_, Qt::Key_Down); }), "(typed)");
  EXPECT_EQ(shownAfter([&] { QTest::keyClick(list_, Qt::Key_Space, Qt::ControlModifier); }),
            "(typed)");
  EXPECT_EQ(SelectedLabel(*list_), "%B%");
  // Qt's own single selection can drop an item on a Ctrl-click; here the item stays selected and
  // the click counts as a choice, so the rule is shown.
  EXPECT_EQ(shownAfter([&] {
              QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                list_->visualRect(list_->model()->index(1, 0)).center());
            }),
            "%B%");
  EXPECT_EQ(SelectedLabel(*list_), "%B%");
  // Rules the program adds change neither the selection nor the editor.
  EXPECT_EQ(shownAfter([&] { given({{"%0%", 0, 1, ""}}); }), "(typed)");
  EXPECT_EQ(SelectedLabel(*list_), "%B%");
  EXPECT_TRUE(presenter_.errorReports.empty());
}

// The focus comes into the list in one of the user's ways while another rule is selected.
enum class Entry { Tab, ShiftTab, ClickOnRow1 };

// The selected %M% is taken out and the editor's rule goes in at its own sorted place: with %0%
// the list becomes %0%, %A%, %Z%, and nothing is selected. This way in does not check the label as
// the add button does, so an empty one is stored and %a% stands beside %A% as a second rule.
TEST_F(WindowRuleEditingTest, EnteringTheListWritesTheEditorOverTheSelectedRule) {
  const struct {
    Entry entry;
    Rule edited;
    Rules after;
    const char* selectedAfter;
  } cases[] = {
      {Entry::Tab,
       {"%0%", 1, 9, "zero"},
       {{"%0%", 1, 9, "zero"}, {"%A%", 0, 1, "a"}, {"%Z%", 0, 3, ""}},
       "(none)"},
      {Entry::ShiftTab,
       {"%0%", 1, 9, "zero"},
       {{"%0%", 1, 9, "zero"}, {"%A%", 0, 1, "a"}, {"%Z%", 0, 3, ""}},
       "(none)"},
      // The click lands after the commit and chooses the rule that has moved under the pointer.
      {Entry::ClickOnRow1,
       {"%0%", 1, 9, "zero"},
       {{"%0%", 1, 9, "zero"}, {"%A%", 0, 1, "a"}, {"%Z%", 0, 3, ""}},
       "%A%"},
      // No warning and no question on this way.
      {Entry::Tab,
       {"", 0, 1, ""},
       {{"", 0, 1, ""}, {"%A%", 0, 1, "a"}, {"%Z%", 0, 3, ""}},
       "(none)"},
      {Entry::Tab,
       {"%a%", 1, 2, "b"},
       {{"%A%", 0, 1, "a"}, {"%a%", 1, 2, "b"}, {"%Z%", 0, 3, ""}},
       "(none)"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.edited.label + " " + std::to_string(static_cast<int>(testCase.entry)));
    // Clearing also drops the selection, so the click on row 1 below finds no rule to write the
    // previous case's editor values over.
    window_->patternList().Clear();
    given({{"%A%", 0, 1, "a"}, {"%M%", 0, 2, "m"}, {"%Z%", 0, 3, ""}});
    ClickRow(*list_, 1);
    fillEditor(testCase.edited);
    switch (testCase.entry) {
      case Entry::Tab:
        // edNext is the stop just before the list in the tab order and edLabelName the one just
        // after it. The click puts the focus on the field first, so the key moves it from there
        // into the list.
        Click(control("edNext"));
        QTest::keyClick(control("edNext"), Qt::Key_Tab);
        break;
      case Entry::ShiftTab:
        Click(control("edLabelName"));
        QTest::keyClick(control("edLabelName"), Qt::Key_Tab, Qt::ShiftModifier);
        break;
      case Entry::ClickOnRow1:
        ClickRow(*list_, 1);
        break;
    }
    ASSERT_EQ(QApplication::focusWidget(), list_);
    EXPECT_EQ(listed(), testCase.after);
    EXPECT_EQ(SelectedLabel(*list_), testCase.selectedAfter);
    if (testCase.entry == Entry::ClickOnRow1) {
      EXPECT_EQ(shownInEditor(), (Rule{"%A%", 0, 1, "a"}));
    }
  }
  EXPECT_TRUE(presenter_.boxes.empty());
  EXPECT_TRUE(presenter_.errorReports.empty());
}

// The commit needs a selected rule to replace; without one the typed %B% is not added as a new
// rule either.
TEST_F(WindowRuleEditingTest, EnteringTheListWithNothingSelectedChangesNothing) {
  given({{"%A%", 0, 1, "a"}});
  fillEditor({"%B%", 1, 2, "b"});
  Click(control("edNext"));
  QTest::keyClick(control("edNext"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list_);
  EXPECT_EQ(listed(), (Rules{{"%A%", 0, 1, "a"}}));
}

// The add replaces %A% while %M% stays selected. Entering the list then writes the same values
// over %M%, which leaves two rules labelled %A%, because this commit does not look for a rule with
// the same label.
TEST_F(WindowRuleEditingTest, AfterAddingTheOldSelectionStaysAndEnteringWritesTheEditorOverIt) {
  given({{"%A%", 0, 1, "a"}, {"%M%", 0, 2, "m"}});
  ClickRow(*list_, 1);
  fillEditor({"%A%", 1, 5, "new"});
  Click(control("spAdd"));
  EXPECT_EQ(listed(), (Rules{{"%A%", 1, 5, "new"}, {"%M%", 0, 2, "m"}}));
  EXPECT_EQ(SelectedLabel(*list_), "%M%");

  Click(control("edNext"));
  QTest::keyClick(control("edNext"), Qt::Key_Tab);
  EXPECT_EQ(listed(), (Rules{{"%A%", 1, 5, "new"}, {"%A%", 1, 5, "new"}}));
  EXPECT_EQ(SelectedLabel(*list_), "(none)");
}

// As in a list box, only the left button brings the focus into the list; so the other buttons, and
// the scroll bar, write nothing over the selected rule.
TEST_F(WindowRuleEditingTest, OtherButtonsAndTheScrollBarLeaveTheFocusWhereItIs) {
  for (const char* label : {"%A%", "%B%", "%C%", "%D%", "%E%", "%F%", "%G%", "%H%", "%I%"}) {
    given({{label, 0, 1, ""}});
  }
  // Nine rows are more than the list can show at once; the pending layout has to run before the
  // scroll bar's visibility is up to date.
  QApplication::processEvents();
  ClickRow(*list_, 1);
  const Rules before = listed();
  fillEditor({"%X%", 1, 2, "x"});
  QScrollBar* scrollBar = list_->verticalScrollBar();
  ASSERT_TRUE(scrollBar->isVisible());

  ClickRow(*list_, 0, Qt::RightButton);
  ClickRow(*list_, 0, Qt::MiddleButton);
  QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                    QPoint(scrollBar->width() / 2, scrollBar->height() - 3));
  EXPECT_EQ(QApplication::focusWidget(), control("edText"));
  EXPECT_EQ(listed(), before);
  EXPECT_EQ(SelectedLabel(*list_), "%B%");

  // A left click, in contrast, commits %X% over the selected %B%: the count stays at nine and %B%
  // is no longer found. IndexOfLabel gives a negative number for an absent label.
  ClickRow(*list_, 0);
  EXPECT_EQ(QApplication::focusWidget(), list_);
  EXPECT_EQ(window_->patternList().Count(), 9);
  EXPECT_GE(window_->patternList().IndexOfLabel("%X%"), 0);
  EXPECT_LT(window_->patternList().IndexOfLabel("%B%"), 0);
}

// The window system gives the focus back the same way when a dialog or a box has closed.
TEST_F(WindowRuleEditingTest, FocusComingBackWithTheWindowCommitsNothing) {
  given({{"%A%", 0, 1, "a"}, {"%M%", 0, 2, "m"}});
  ClickRow(*list_, 1);
  ASSERT_EQ(QApplication::focusWidget(), list_);
  // setText changes the field without moving the focus, so the editor now differs from the
  // selected rule while the list still holds the focus.
  control<QLineEdit>("edLabelName")->setText("%X%");

  QWidget otherWindow;
  otherWindow.show();
  // Activating another window takes the focus from the list, and activating the first gives it
  // back without Tab or mouse. If that counted as entering, %M% would turn into %X%.
  QApplication::setActiveWindow(&otherWindow);
  ASSERT_NE(QApplication::focusWidget(), list_);
  QApplication::setActiveWindow(window_.get());
  ASSERT_EQ(QApplication::focusWidget(), list_);

  EXPECT_EQ(listed(), (Rules{{"%A%", 0, 1, "a"}, {"%M%", 0, 2, "m"}}));
  EXPECT_EQ(SelectedLabel(*list_), "%M%");
}

}  // namespace
}  // namespace folimor
