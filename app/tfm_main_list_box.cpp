#include "app/tfm_main_list_box.h"

#include <QItemSelectionModel>

namespace folimor {

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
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

}  // namespace folimor
