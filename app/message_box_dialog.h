#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStyle>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/message_boxes.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace folimor {

// Everything one box shows; the dialog and the terminal form present the same content.
struct MessageBoxContent {
  QString caption;
  MessageKind kind;  // chooses the icon
  QString text;      // line breaks as "\n"
  int buttons;       // mbYes | mbNo | mbOK
};

// The content of a ShowMessageBox call: the kind's caption ("警告", "エラー", "情報", "確認"),
// the text with its line breaks made "\n", and the buttons (OK alone when none is asked for).
MessageBoxContent ContentOfMessageBox(const std::string& text, MessageKind kind, int buttons);

// `utf8` with each CR LF, CR and LF made one "\n".
QString TextWithLineBreaks(std::string_view utf8);

QStyle::StandardPixmap IconOfKind(MessageKind kind);

// The result code of the button Enter chooses: OK if present, else Yes, else No.
int DefaultResult(int buttons);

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
