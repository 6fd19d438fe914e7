#include "app/tfm_main_radio_group.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QRadioButton>
#include <QStringList>

namespace folimor {

namespace {

// Space between the frame and the options at the left, and in all across the group.
constexpr int kOptionIndent = 8;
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
  setItemIndex(0);
}

int RadioGroup::itemIndex() const { return options_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (QAbstractButton* option = options_->button(index)) option->setChecked(true);
}

QAbstractButton* RadioGroup::option(int index) const { return options_->button(index); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  arrangeOptions();
}

void RadioGroup::arrangeOptions() {
  const QList<QAbstractButton*> buttons = options_->buttons();
  if (buttons.isEmpty()) return;
  const int captionHeight = QFontInfo(font()).pixelSize();
  const int optionsHeight = height() - captionHeight - kVerticalFrame;
  const int rowHeight = optionsHeight / buttons.size();
  const int top = captionHeight + 1 + (optionsHeight % buttons.size()) / 2;
  for (QAbstractButton* option : buttons) {
    option->setGeometry(kOptionIndent, top + options_->id(option) * rowHeight,
                        width() - kHorizontalFrame, rowHeight);
  }
}

}  // namespace folimor
