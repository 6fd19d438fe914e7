#include "app/pattern_list_model.h"

#include <QSize>
#include <QString>

namespace folimor {

PatternListModel::PatternListModel(TPatternList& patterns, const CodePage& codePage, int rowHeight,
                                   QObject* parent)
    : QAbstractListModel(parent),
      patterns_(patterns),
      codePage_(codePage),
      rowHeight_(rowHeight),
      rows_(patterns.Count()) {
  patterns_.setObserver(this);
}

PatternListModel::~PatternListModel() { patterns_.setObserver(nullptr); }

int PatternListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant PatternListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= patterns_.Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(codePage_.toUtf8(patterns_.LabelAt(index.row())));
    case Qt::SizeHintRole:
      // Rows span the view's width, so a label never widens the list beyond it.
      return QSize(1, rowHeight_);
    default:
      return {};
  }
}

void PatternListModel::patternInserted(int index) {
  beginInsertRows(QModelIndex(), index, index);
  ++rows_;
  endInsertRows();
}

void PatternListModel::patternRemoved(int index) {
  beginRemoveRows(QModelIndex(), index, index);
  --rows_;
  endRemoveRows();
}

void PatternListModel::patternsReset() {
  beginResetModel();
  rows_ = patterns_.Count();
  endResetModel();
}

}  // namespace folimor
