#pragma once

#include <QListView>

namespace folimor {

// A list of one-line items with at most one selected, where only the user moves the selection:
// an item coming or going elsewhere leaves the selection on its item, and when the selected
// item goes, no item is selected.
class ListBox : public QListView {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

 protected:
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
};

}  // namespace folimor
