#include "app/widgets/up_down.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace folimor {

UpDown::UpDown(std::int16_t minimum, std::int16_t maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(minimum),
      up_(createHalf(Qt::UpArrow, +1)),
      down_(createHalf(Qt::DownArrow, -1)) {
  setFocusPolicy(Qt::NoFocus);
}

QToolButton* UpDown::createHalf(Qt::ArrowType arrow, int step) {
  auto* half = new QToolButton(this);
  half->setArrowType(arrow);
  half->setFocusPolicy(Qt::NoFocus);
  // Held down, a half keeps stepping.
  half->setAutoRepeat(true);
  connect(half, &QToolButton::clicked, this, [this, step] { setPosition(position_ + step); });
  return half;
}

void UpDown::setAssociate(QLineEdit* associate) {
  if (associate_) associate_->removeEventFilter(this);
  associate_ = associate;
  associate_->installEventFilter(this);
  associate_->setText(QString::number(position_));
}

void UpDown::setPosition(int position) {
  position_ = static_cast<std::int16_t>(std::clamp<int>(position, minimum_, maximum_));
  if (associate_) associate_->setText(QString::number(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == associate_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
        setPosition(position_ + 1);
        return true;
      case Qt::Key_Down:
        setPosition(position_ - 1);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
  const int upperHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upperHeight);
  down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
  QWidget::resizeEvent(event);
}

}  // namespace folimor
