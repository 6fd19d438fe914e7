#pragma once

#include <gtest/gtest.h>

#include <string>

#include <QListView>
#include <QModelIndexList>
#include <QRect>
#include <QTest>
#include <QWidget>

namespace folimor::testing {

// Clicks the middle of `widget` with the left button, as the user does.
inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Clicks the middle of row `row` of `list` with `button`.
inline void ClickRow(QListView& list, int row, Qt::MouseButton button = Qt::LeftButton) {
  const QRect rowRect = list.visualRect(list.model()->index(row, 0));
  QTest::mouseClick(list.viewport(), button, {}, rowRect.center());
}

// The text of the one selected item of `list`, or "(none)", which no label is, when no item is
// selected.
inline std::string SelectedLabel(const QListView& list) {
  const QModelIndexList selected = list.selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return "(none)";
  EXPECT_EQ(selected.size(), 1);
  return selected.front().data().toString().toStdString();
}

}  // namespace folimor::testing
