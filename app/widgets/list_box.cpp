#include "app/widgets/list_box.h"

#include <utility>

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace folimor {

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab reaches the list; of the mouse, only the left button in the list's area brings the focus
  // in (mousePressEvent), not the other buttons, the wheel or the scroll bar.
  setFocusPolicy(Qt::TabFocus);
}

int ListBox::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // The view would otherwise move the current item, and with it the selection, to a neighbour.
  const QModelIndex current = currentIndex();
  if (current.isValid() && current.parent() == parent && current.row() >= start &&
      current.row() <= end) {
    selectionModel()->clear();
  }
  QListView::rowsAboutToBeRemoved(parent, start, end);
}

// An item the user points at or moves to becomes the only selected one, also with Ctrl held; a
// click below the last item changes nothing.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent*) const {
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ListBox::focusInEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
      emit entered();
      break;
    default:
      break;
  }
  QListView::focusInEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  const int before = selectedRow();
  QListView::keyPressEvent(event);
  const int after = selectedRow();
  if (after >= 0 && after != before) emit itemChosen();
}

// Only the left button takes the focus and selects; the others leave the list as it is.
void ListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  QListView::mousePressEvent(event);
  pressedOnItem_ = indexAt(event->position().toPoint()).isValid();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QListView::mouseReleaseEvent(event);
  if (std::exchange(pressedOnItem_, false) && selectedRow() >= 0) emit itemChosen();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QListView::mouseDoubleClickEvent(event);
}

}  // namespace folimor
