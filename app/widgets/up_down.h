#pragma once

#include <cstdint>

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace folimor {

// A small vertical spinner of two arrow halves beside an edit box.  It holds a 16-bit position
// within its range, steps it by one without wrapping, and shows it as the text of the box it is
// attached to, where the Up and Down arrow keys step it too.  It never takes the focus.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(std::int16_t minimum, std::int16_t maximum, QWidget* parent = nullptr);

  // The box that shows the position and passes its Up and Down keys on.
  void setAssociate(QLineEdit* associate);

  std::int16_t position() const { return position_; }
  // A position outside the range becomes the nearer end.
  void setPosition(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* createHalf(Qt::ArrowType arrow, int step);

  std::int16_t minimum_;
  std::int16_t maximum_;
  std::int16_t position_;
  QToolButton* up_;
  QToolButton* down_;
  QLineEdit* associate_ = nullptr;
};

}  // namespace folimor
