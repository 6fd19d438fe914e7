#pragma once

#include <QListView>

namespace folimor {

// A list of one-line items with at most one selected, where only the user moves the selection:
// an item coming or going elsewhere leaves the selection on its item, and when the selected
// item goes, no item is selected.  As a list box does, it takes the focus and selects with the
// left button only, never deselects, and keeps its selection when a click lands below the last
// item.
class ListBox : public QListView {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  // The selected row, or -1 when no item is selected.
  int selectedRow() const;

 signals:
  // The keyboard focus came in from another control of the window, by a click, Tab or
  // Shift+Tab; not when it comes back with the window or after a box.  Sent before the list
  // handles the focus, so a click that brought it is handled afterwards.
  void entered();
  // The user selected an item with the mouse or the keys, or clicked the selected one.
  void itemChosen();

 protected:
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  QItemSelectionModel::SelectionFlags selectionCommand(
      const QModelIndex& index, const QEvent* event = nullptr) const override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Whether the left button went down on an item; its release then chooses the selected item.
  bool pressedOnItem_ = false;
};

}  // namespace folimor
