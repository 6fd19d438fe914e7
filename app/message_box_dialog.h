#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStyle>
#include <vector>

#include "app/message_box_content.h"
#include "app/message_boxes.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace folimor {

QStyle::StandardPixmap IconOfKind(MessageKind kind);

// The modal box behind ShowMessageBox and the general error report: the icon at the left, the
// text to its right, one centred row of equally wide buttons below (Yes, No, OK).  The box never
// grows beyond the screen's available area: a longer text scrolls inside it.  exec()
// returns the chosen button's result code, or mrClosed when the box is closed.
class MessageBoxDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MessageBoxDialog(const MessageBoxContent& content, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  struct Button {
    QPushButton* widget;
    int result;
  };

  QPushButton* addButton(const QString& caption, int result);
  QScrollArea* textArea(QLabel* text, const QGridLayout* layout);
  void clickButtonWithResult(int result);
  bool clickButtonWithMnemonic(int key);

  QRect screenArea_;
  std::vector<Button> buttons_;
  int cancelResult_;
};

}  // namespace folimor
