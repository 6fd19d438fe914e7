#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

namespace folimor {

// A framed group of options in one column, exactly one of them selected; Tab reaches the
// selected one only.  The caption stands
// on the frame's top line, a little in from the left; the option rows share the space below the
// caption line equally and span the group's inner width.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& options, QWidget* parent);

  // Index of the selected option.
  int itemIndex() const;
  void setItemIndex(int index);
  // The button of one option.
  QAbstractButton* option(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void arrangeOptions();
  void letTabReachOnly(QAbstractButton* selected);
  int captionHeight() const;

  QButtonGroup* options_;
};

}  // namespace folimor
