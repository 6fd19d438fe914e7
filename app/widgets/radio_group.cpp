#include "app/widgets/radio_group.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QPainter>
#include <QRadioButton>
#include <QStringList>

namespace folimor {

namespace {

// Space between the frame and the caption or the options at the left, and in all across the
// group.
constexpr int kIndent = 8;
constexpr int kHorizontalFrame = 10;
// Space below the caption line and at the bottom together.
constexpr int kVerticalFrame = 5;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& options, QWidget* parent)
    : QGroupBox(caption, parent), options_(new QButtonGroup(this)) {
  for (int index = 0; index < options.size(); ++index) {
    auto* option = new QRadioButton(options[index], this);
    options_->addButton(option, index);
  }
  connect(options_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* option, bool on) {
    if (on) letTabReachOnly(option);
  });
  setItemIndex(0);
}

int RadioGroup::itemIndex() const { return options_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (QAbstractButton* option = options_->button(index)) option->setChecked(true);
}

QAbstractButton* RadioGroup::option(int index) const { return options_->button(index); }

void RadioGroup::letTabReachOnly(QAbstractButton* selected) {
  for (QAbstractButton* option : options_->buttons()) {
    const Qt::FocusPolicy policy = option->focusPolicy();
    option->setFocusPolicy(option == selected ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrangeOptions();
}

void RadioGroup::arrangeOptions() {
  const QList<QAbstractButton*> buttons = options_->buttons();
  if (buttons.isEmpty()) return;
  const int optionsHeight = height() - captionHeight() - kVerticalFrame;
  const int rowHeight = optionsHeight / buttons.size();
  const int top = captionHeight() + 1 + (optionsHeight % buttons.size()) / 2;
  for (QAbstractButton* option : buttons) {
    option->setGeometry(kIndent, top + options_->id(option) * rowHeight, width() - kHorizontalFrame,
                        rowHeight);
  }
}

void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An etched frame whose top line runs through the middle of the caption line.
  const QRect frame(0, captionHeight() / 2 - 1, width(), height() - captionHeight() / 2 + 1);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame.adjusted(0, 0, -2, -2));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, -1, -1));
  if (title().isEmpty()) return;
  const QRect caption(kIndent, 0, fontMetrics().horizontalAdvance(title()), captionHeight());
  painter.fillRect(caption, palette().window());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

// The caption line is as high as the font.
int RadioGroup::captionHeight() const { return QFontInfo(font()).pixelSize(); }

}  // namespace folimor
