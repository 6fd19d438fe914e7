#include "app/widgets/bevel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace folimor {

Bevel::Bevel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (shape_) {
    case Shape::LoweredTopLine:
      // A dark line with a light one under it.
      qDrawShadeLine(&painter, 0, 1, width() - 1, 1, palette(), true, 1);
      break;
    case Shape::RaisedBox:
      qDrawShadeRect(&painter, rect(), palette(), false, 1);
      break;
  }
}

}  // namespace folimor
