#pragma once

#include <QWidget>

namespace folimor {

// A decoration that takes no input: a lowered line along its top edge, or a raised box.
class Bevel : public QWidget {
  Q_OBJECT

 public:
  enum class Shape { LoweredTopLine, RaisedBox };

  Bevel(Shape shape, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
};

}  // namespace folimor
