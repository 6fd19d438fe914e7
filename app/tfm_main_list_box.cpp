#include "app/tfm_main_list_box.h"

#include <utility>

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace folimor {

namespace {

// Mouse events select with the left button only; other events (keys, type-ahead) always may.
bool mayChangeSelection(const QEvent* event) {
  if (event == nullptr) return true;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::MouseMove:
      return static_cast<const QMouseEvent*>(event)->buttons() & Qt::LeftButton;
    default:
      return true;
  }
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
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

// An item the user points at or moves to becomes the only selected one; nothing else changes the
// selection (a click below the last item, Ctrl with a click or Space, another mouse button).
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  if (!index.isValid() || !mayChangeSelection(event)) return QItemSelectionModel::NoUpdate;
  return QItemSelectionModel::ClearAndSelect;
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

void ListBox::mousePressEvent(QMouseEvent* event) {
  QListView::mousePressEvent(event);
  pressedOnItem_ =
      event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (std::exchange(pressedOnItem_, false) && selectedRow() >= 0) emit itemChosen();
}

}  // namespace folimor
