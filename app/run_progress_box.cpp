#include "app/run_progress_box.h"

#include <algorithm>
#include <climits>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/application_title.h"

namespace folimor {

namespace {

constexpr int kTextWidth = 360;

}  // namespace

RunProgressBox::RunProgressBox(QWidget* window, Clock clock)
    : QDialog(window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      clock_(std::move(clock)) {
  setObjectName(QStringLiteral("progressBox"));
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setWindowModality(Qt::WindowModal);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("count"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  bar_->setTextVisible(false);
  source_ = new QLabel(this);
  source_->setObjectName(QStringLiteral("source"));
  source_->setTextFormat(Qt::PlainText);
  source_->setFixedWidth(kTextWidth);
  cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancel_->setObjectName(QStringLiteral("cancel"));
  cancel_->setToolTip(QStringLiteral("今のﾌｧｲﾙを書き終えたところで変換をやめます"));
  connect(cancel_, &QPushButton::clicked, this, &RunProgressBox::reject);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(cancel_);
  buttonRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(count_);
  layout->addWidget(bar_);
  layout->addWidget(source_);
  layout->addLayout(buttonRow);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RunProgressBox::begin() {
  cancelled_ = false;
  cancel_->setEnabled(true);
  nextUpdate_ = clock_() + kShowAfter;
}

void RunProgressBox::converting(std::size_t done, std::size_t total, const std::string& source) {
  const std::chrono::steady_clock::time_point now = clock_();
  if (now < nextUpdate_) return;
  nextUpdate_ = now + kUpdateEvery;
  showProgress(done, total, source);
}

void RunProgressBox::showProgress(std::size_t done, std::size_t total, const std::string& source) {
  count_->setText(QStringLiteral("ﾌｧｲﾙを変換しています… %1 / %2").arg(done).arg(total));
  bar_->setMaximum(static_cast<int>(std::min<std::size_t>(total, INT_MAX)));
  bar_->setValue(static_cast<int>(std::min(done, total)));
  source_->setText(source_->fontMetrics().elidedText(QString::fromStdString(source),
                                                     Qt::ElideMiddle, kTextWidth));
  if (!isVisible()) {
    adjustSize();
    // Over the window; batch work has none, so there in the middle of the screen.
    const QRect over =
        parentWidget() != nullptr ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), over).topLeft());
    QDialog::show();
    // The button can be clicked, though the run goes on.
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(Qt::BusyCursor);
  }
  // The box's only chance to paint and to take the click on its button.
  QApplication::processEvents();
}

void RunProgressBox::stepAside() {
  if (!isVisible()) return;
  hide();
  if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(Qt::WaitCursor);
}

// The button, Esc and the close box all stop the run; the box stays until the run has stopped.
void RunProgressBox::reject() {
  cancelled_ = true;
  cancel_->setEnabled(false);
  count_->setText(QStringLiteral("変換をやめています…"));
}

}  // namespace folimor
