#pragma once

#include <QAbstractListModel>

#include "conversion/pattern_list.h"
#include "platform/code_page.h"

namespace folimor {

// Shows a rule list to a list view, row for row, one label per row.  It follows every change of
// the list as the list reports it, so that the view keeps its selection on the same rule when
// another rule comes or goes, and loses it when the selected rule goes or the list is emptied.
class PatternListModel : public QAbstractListModel, private TPatternListObserver {
  Q_OBJECT

 public:
  // `rowHeight` is the height of one row in pixels.
  PatternListModel(TPatternList& patterns, const CodePage& codePage, int rowHeight,
                   QObject* parent = nullptr);
  ~PatternListModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  void patternInserted(int index) override;
  void patternRemoved(int index) override;
  void patternsReset() override;

  TPatternList& patterns_;
  const CodePage& codePage_;
  int rowHeight_;
  // The rows the views know of.  The list reports a change once it has happened, so during the
  // report this still counts the rows as they were.
  int rows_;
};

}  // namespace folimor
