#include "app/tfm_main.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

namespace folimor {

namespace {

bool holdsLocalFiles(const QMimeData* mimeData) {
  if (!mimeData) return false;
  const QList<QUrl> urls = mimeData->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// The dropped files in the drop's order, whole, as the system names them.
std::vector<std::string> localFilePaths(const QMimeData* mimeData) {
  std::vector<std::string> paths;
  for (const QUrl& url : mimeData->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

}  // namespace

TfmMain::TfmMain(const ProgramServices& services, const std::string& programPath,
                 const std::vector<std::string>& arguments, QWidget* parent)
    : QWidget(parent),
      codePage_(services.codePage),
      patternList_(services.collator),
      patternListModel_(patternList_, services.codePage, kFontPixelSize),
      presenter_(services.presenter),
      session_(services.codePage, services.collator, *this, *this, presenter_, services.opener) {
  createControls();
  FormCreate(programPath, arguments);
}

TfmMain::~TfmMain() = default;

void TfmMain::FormCreate(const std::string& programPath,
                         const std::vector<std::string>& arguments) {
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  startOutcome_ = session_.startUp(programPath, arguments);
  if (startOutcome_ == RunSession::StartOutcome::ShowWindow) showCentred();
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
  FormClose();
  event->accept();
}

void TfmMain::FormClose() {
  hide();
  session_.writePreferencesAtClose();
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (holdsLocalFiles(event->mimeData())) event->acceptProposedAction();
}

void TfmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (holdsLocalFiles(event->mimeData())) event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = localFilePaths(event->mimeData());
  if (paths.empty()) return;
  WMDropFiles(paths);
  event->acceptProposedAction();
}

void TfmMain::WMDropFiles(const std::vector<std::string>& paths) {
  WaitCursorPresenter::Run run(presenter_);
  session_.dropRun(paths);
}

}  // namespace folimor
