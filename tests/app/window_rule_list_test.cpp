/*
 * Checks how the window's rule list shows the rules: the selection follows its rule as rows come
 * and go, rows are as high as the font's line spacing, and an underscore below the baseline is
 * drawn. The window tests change the rules directly and read the result from the view; the last
 * test builds the model alone, with no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include "app/pattern_list_model.h"
#include "tests/app/window_fixture.h"
#include "tests/support/list_view_driver.h"

namespace folimor {
namespace {

using testing::ClickRow;
using testing::SelectedLabel;
using testing::WindowTest;

class WindowRuleListTest : public WindowTest {
 protected:
  void SetUp() override {
    startActive();
    list_ = control<QListView>("lbPattern");
    for (const char* label : {"%B%", "%D%", "%F%"})
      window_->patternList().AddPattern(label, 0, 1, "");
  }

  QListView* list_ = nullptr;
};

// %D% moves from row 1 to 2 when %A% comes in above it, and back to 1 when %B% goes. Deleting %D%
// itself, or clearing the list, leaves nothing selected.
TEST_F(WindowRuleListTest, SelectionStaysOnItsRuleUntilThatRuleGoes) {
  TPatternList& rules = window_->patternList();
  ClickRow(*list_, 1);
  EXPECT_EQ(SelectedLabel(*list_), "%D%");
  rules.AddPattern("%A%", 0, 1, "");
  rules.AddPattern("%E%", 0, 1, "");
  EXPECT_EQ(SelectedLabel(*list_), "%D%");
  rules.Delete(rules.IndexOfLabel("%B%"));
  EXPECT_EQ(SelectedLabel(*list_), "%D%");
  rules.Delete(rules.IndexOfLabel("%D%"));
  EXPECT_EQ(SelectedLabel(*list_), "(none)");
  EXPECT_EQ(list_->model()->rowCount(), 3);

  ClickRow(*list_, 0);
  EXPECT_EQ(SelectedLabel(*list_), "%A%");
  rules.Clear();
  EXPECT_EQ(SelectedLabel(*list_), "(none)");
  EXPECT_EQ(list_->model()->rowCount(), 0);
}

TEST_F(WindowRuleListTest, RowsAreAsHighAsTheFontAndLongLabelsAreCutNotScrolled) {
  TPatternList& rules = window_->patternList();
  rules.AddPattern("%A_LABEL_FAR_WIDER_THAN_THE_LIST%", 0, 1, "");
  EXPECT_EQ(list_->visualRect(list_->model()->index(0, 0)).height(),
            QFontMetrics(list_->font()).lineSpacing());
  EXPECT_EQ(list_->textElideMode(), Qt::ElideNone);
  EXPECT_EQ(list_->horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(list_->verticalScrollBar()->isVisible());

  // Six more rules make ten rows, too many to show at once; the four before them fitted without a
  // scroll bar. The events must be processed before the bar's visibility is read.
  for (int rule = 0; rule < 6; ++rule)
    rules.AddPattern("%R" + std::to_string(rule) + "%", 0, 1, "");
  QApplication::processEvents();
  EXPECT_TRUE(list_->verticalScrollBar()->isVisible());
  EXPECT_EQ(list_->horizontalScrollBar()->maximum(), 0);
}

// The number of pixels in `area` of the list that differ from the list's background.
int InkIn(QListView* list, const QRect& area) {
  // Grabs what the viewport really paints, so a glyph cut away at the row's edge leaves only
  // background and counts as zero.
  const QImage image = list->viewport()->grab(area).toImage();
  const QRgb background = list->viewport()->palette().color(QPalette::Base).rgb();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != background ? 1 : 0;
  }
  return ink;
}

TEST_F(WindowRuleListTest, RowsHoldDescendersAndUnderscores) {
  TPatternList& rules = window_->patternList();
  rules.Clear();
  for (const char* label : {"_", "gjpqy", "%A_B%"}) rules.AddPattern(label, 0, 1, "");
  const QFontMetrics metrics(list_->font());
  for (int row = 0; row < rules.Count(); ++row) {
    const std::string label = rules.LabelAt(row);
    SCOPED_TRACE(label);
    const QRect rowRect = list_->visualRect(list_->model()->index(row, 0));
    EXPECT_GE(rowRect.height(), metrics.ascent() + metrics.descent());
  }
  // The underscore alone is below the baseline: drawn, not cut away.
  EXPECT_GT(InkIn(list_, list_->visualRect(list_->model()->index(rules.IndexOfLabel("_"), 0))), 0);
}

// The label goes in as code page bytes, here three two-byte characters, and the model hands it out
// as Unicode text. The 12 given to the model is the row height and comes back in the size hint.
TEST(PatternListModelTest, ShowsLabelsFromTheCodePage) {
  const CodePage shiftJis("CP932");
  const Collator collator(shiftJis, "ja_JP.UTF-8");
  TPatternList rules(collator);
  rules.AddPattern("\x83\x79\x81\x5B\x83\x57", 0, 1, "");  // ページ
  const PatternListModel model(rules, shiftJis, 12);
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("ページ"));
  EXPECT_EQ(model.index(0, 0).data(Qt::SizeHintRole).toSize().height(), 12);
}

}  // namespace
}  // namespace folimor
