#include "app/message_box_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>

namespace folimor {

namespace {

// The window frame's borders, above and below, that the system may add around the box.
constexpr int kFrameAllowance = 8;

// The screen the user is looking at: the one with the program's active window, if any.
QScreen* ScreenForBox() {
  if (const QWidget* active = QApplication::activeWindow()) return active->screen();
  return QGuiApplication::primaryScreen();
}

// `text` with its lines broken where they are wider than `maxWidth`: at word boundaries, or
// anywhere inside a word longer than a line (a long path, say).  Nothing is dropped, so joining
// the lines gives the text back.
QString WrappedText(const QString& text, const QFont& font, const QPaintDevice* device,
                    int maxWidth) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) {
    QTextLayout layout(paragraph, font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(maxWidth);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return lines.join(u'\n');
}

// The result code of the button Esc chooses (No if present, else OK), or 0 for none.
int CancelResult(int buttons) {
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  return 0;
}

}  // namespace

QStyle::StandardPixmap IconOfKind(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QStyle::SP_MessageBoxWarning;
    case MessageKind::Error:
      return QStyle::SP_MessageBoxCritical;
    case MessageKind::Information:
      return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirmation:
      return QStyle::SP_MessageBoxQuestion;
  }
  return QStyle::SP_MessageBoxInformation;
}

MessageBoxDialog::MessageBoxDialog(const MessageBoxContent& content, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      screenArea_(ScreenForBox()->availableGeometry()),
      cancelResult_(CancelResult(content.buttons)) {
  setWindowTitle(content.caption);
  setWindowModality(Qt::ApplicationModal);
  // The system's message font, whatever font the program's own windows use.
  setFont(QApplication::font("QMessageBox"));

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(IconOfKind(content.kind), nullptr, this).pixmap(iconSize));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* text = new QLabel(this);
  text->setObjectName(QStringLiteral("text"));
  text->setTextFormat(Qt::PlainText);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setText(WrappedText(content.text, text->font(), text, screenArea_.width() / 2));

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  if (content.buttons & mbYes) buttonRow->addWidget(addButton(QStringLiteral("はい(&Y)"), mrYes));
  if (content.buttons & mbNo) buttonRow->addWidget(addButton(QStringLiteral("いいえ(&N)"), mrNo));
  if (content.buttons & mbOK) buttonRow->addWidget(addButton(QStringLiteral("OK"), mrOk));
  buttonRow->addStretch();

  int buttonWidth = 0;
  for (const Button& button : buttons_) {
    buttonWidth = std::max(buttonWidth, button.widget->sizeHint().width());
  }
  for (const Button& button : buttons_) {
    button.widget->setFixedWidth(buttonWidth);
    if (button.result == DefaultResult(content.buttons)) {
      button.widget->setDefault(true);
      button.widget->setFocus();
    }
  }

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0);
  layout->addWidget(textArea(text, layout), 0, 1);
  layout->addLayout(buttonRow, 1, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The text in an area as large as the text, or, where that would take the box beyond the
// screen's available height, as high as leaves room for the title bar and the buttons, with a
// scroll bar.
QScrollArea* MessageBoxDialog::textArea(QLabel* text, const QGridLayout* layout) {
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("textArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->viewport()->setAutoFillBackground(false);
  area->setWidget(text);
  area->setWidgetResizable(true);

  const QSize wanted = text->sizeHint();
  const QMargins margins = layout->contentsMargins();
  const int titleBar = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                                2 * fontMetrics().height());
  const int buttonHeight = buttons_.empty() ? 0 : buttons_.front().widget->sizeHint().height();
  const int room = screenArea_.height() - titleBar - margins.top() - margins.bottom() -
                   std::max(0, layout->verticalSpacing()) - buttonHeight - kFrameAllowance;
  if (wanted.height() <= room) {
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedSize(wanted);
  } else {
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    area->setFixedSize(wanted.width() + scrollBarWidth, std::max(room, fontMetrics().height()));
  }
  return area;
}

QPushButton* MessageBoxDialog::addButton(const QString& caption, int result) {
  auto* button = new QPushButton(caption, this);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  buttons_.push_back({button, result});
  return button;
}

void MessageBoxDialog::clickButtonWithResult(int result) {
  for (const Button& button : buttons_) {
    if (button.result == result) button.widget->click();
  }
}

bool MessageBoxDialog::clickButtonWithMnemonic(int key) {
  for (const Button& button : buttons_) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.widget->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == key) {
      button.widget->animateClick();
      return true;
    }
  }
  return false;
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    clickButtonWithResult(cancelResult_);
    return;
  }
  // As in the system's message boxes, a button's underlined letter works without Alt too.
  const bool plainKey =
      !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
  if (plainKey && clickButtonWithMnemonic(event->key())) return;
  QDialog::keyPressEvent(event);
}

void MessageBoxDialog::showEvent(QShowEvent* event) {
  // Centres the whole window, its frame included as far as the frame is known by now.
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size().grownBy(frame), screenArea_)
           .topLeft());
  QDialog::showEvent(event);
}

// Only closing the box (its close box, Alt+F4) ends here: Esc is taken in keyPressEvent.
void MessageBoxDialog::reject() { done(mrClosed); }

}  // namespace folimor
