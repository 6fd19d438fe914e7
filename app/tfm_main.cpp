#include "app/tfm_main.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>

#include "app/application_title.h"
#include "app/exception_message.h"
#include "app/run_progress_box.h"
#include "app/widgets/list_box.h"

namespace folimor {

namespace {

bool HoldsLocalFiles(const QMimeData* mimeData) {
  if (!mimeData) return false;
  const QList<QUrl> urls = mimeData->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// How a drop is taken: as a copy, or as a link where the source offers no copy.  Never as a move,
// after which the source would remove the files that the run only reads.
Qt::DropAction ReadingDropAction(Qt::DropActions offered) {
  if (offered & Qt::CopyAction) return Qt::CopyAction;
  if (offered & Qt::LinkAction) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

void TakeForReading(QDropEvent& event) {
  event.setDropAction(ReadingDropAction(event.possibleActions()));
  event.accept();
}

// The dropped files in the drop's order, whole, as the system names them.
std::vector<std::string> LocalFilePaths(const QMimeData* mimeData) {
  std::vector<std::string> paths;
  if (!mimeData) return paths;
  for (const QUrl& url : mimeData->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

}  // namespace

TfmMain::TfmMain(const ProgramServices& services, const std::string& programPath, QWidget* parent)
    : QWidget(parent),
      codePage_(services.codePage),
      fileDialogs_(services.fileDialogs),
      patternList_(services.collator),
      patternListModel_(patternList_, services.codePage, QFontMetrics(windowFont()).lineSpacing()),
      presenter_(services.presenter),
      session_(services.codePage, services.collator, *this, *this, presenter_, services.opener) {
  createControls();
  progressBox_ = new RunProgressBox(this, services.clock);
  session_.setProgress(*progressBox_);
  connectHandlers();
  FormCreate(programPath);
}

void TfmMain::connectHandlers() {
  connect(SpeedButton1, &QToolButton::clicked, this,
          [this] { runHandler(&TfmMain::SpeedButton1Click); });
  connect(spAdd, &QToolButton::clicked, this, [this] { runHandler(&TfmMain::spAddClick); });
  connect(spDelete, &QToolButton::clicked, this, [this] { runHandler(&TfmMain::spDeleteClick); });
  connect(lbPattern, &ListBox::itemChosen, this, [this] { runHandler(&TfmMain::lbPatternClick); });
  connect(btSave, &QPushButton::clicked, this, [this] { runHandler(&TfmMain::btSaveClick); });
  connect(btLoad, &QPushButton::clicked, this, [this] { runHandler(&TfmMain::btLoadClick); });
  connect(lbPattern, &ListBox::entered, this, [this] { runHandler(&TfmMain::lbPatternEnter); });
}

void TfmMain::runHandler(void (TfmMain::*handler)()) {
  try {
    (this->*handler)();
  } catch (...) {
    presenter_.ShowErrorReport({MessageOfCurrentException(), {}});
  }
}

void TfmMain::FormCreate(const std::string& programPath) {
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  session_.startUp(programPath, {});
  showCentred();
}

void TfmMain::showCentred() {
  // With its native window in place the window knows its frame, where the system tells it.
  create();
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->geometry().center());
  move(frame.topLeft());
  show();
  raise();
  activateWindow();
}

void TfmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TfmMain::FormShow() { setAcceptDrops(true); }

void TfmMain::closeEvent(QCloseEvent* event) {
  // A run's boxes keep the window open until the run has finished.
  if (runInProgress_) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfmMain::FormClose() {
  hide();
  session_.writePreferencesAtClose();
}

// Runs never overlap: while one works or shows its boxes, the window takes no further drop.
bool TfmMain::takesDrop(const QDropEvent& event) const {
  return !runInProgress_ && ReadingDropAction(event.possibleActions()) != Qt::IgnoreAction &&
         HoldsLocalFiles(event.mimeData());
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (takesDrop(*event)) TakeForReading(*event);
}

void TfmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (takesDrop(*event)) TakeForReading(*event);
}

void TfmMain::dropEvent(QDropEvent* event) {
  if (!takesDrop(*event)) return;
  WMDropFiles(LocalFilePaths(event->mimeData()));
  TakeForReading(*event);
}

void TfmMain::WMDropFiles(const std::vector<std::string>& paths) {
  const QScopedValueRollback<bool> running(runInProgress_, true);
  WaitCursorPresenter::Run run(presenter_);
  progressBox_->begin();
  session_.dropRun(paths);
}

}  // namespace folimor
