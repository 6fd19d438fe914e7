#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "app/program_services.h"
#include "app/tfm_main.h"
#include "tests/app/recording_page_opener.h"
#include "tests/app/recording_presenter.h"
#include "tests/app/scripted_file_dialogs.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {

// A recording presenter that also lets a test look around while a box or report is shown.
class WatchingPresenter : public RecordingPresenter {
 public:
  int ShowMessageBox(const std::string& text, MessageKind kind, int buttons) override {
    if (whileShown_) whileShown_();
    return RecordingPresenter::ShowMessageBox(text, kind, buttons);
  }
  void ShowErrorReport(const ErrorReport& report) override {
    if (whileShown_) whileShown_();
    RecordingPresenter::ShowErrorReport(report);
  }
  std::function<void()> whileShown_;
};

// A recording page opener that also lets a test look around while a page is being opened.
class WatchingPageOpener : public RecordingPageOpener {
 public:
  void openPage(const std::string& pagePath) override {
    if (whileOpening_) whileOpening_();
    RecordingPageOpener::openPage(pagePath);
  }
  std::function<void()> whileOpening_;
};

// A window started from a program folder of its own: the program is <folder>/folimor, so its
// preferences file is <folder>/folimor.ini.  Start-up makes the program's folder current; the
// test's own is restored at the end.
class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override { window_.reset(); }

  std::string programPath() const { return folder_.file("folimor"); }

  void start() { window_ = std::make_unique<TfmMain>(services_, programPath()); }

  // Starts without arguments and makes the shown window the active one, as the user sees it.
  void startActive() {
    start();
    ASSERT_TRUE(window_->isVisible());
    QApplication::setActiveWindow(window_.get());
    ASSERT_EQ(QApplication::activeWindow(), window_.get());
  }

  // Drags `mimeData` over the middle of `target` and drops it there, as the system hands a drop
  // to the window, the source offering `actions` while `modifiers` are held.  The action the
  // window took the drop with, or IgnoreAction when it refused it.
  Qt::DropAction dropActionOn(const char* target, const QMimeData& mimeData,
                              Qt::DropActions actions = Qt::CopyAction,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* widget = control(target);
    const QPoint at = widget->mapTo(window_.get(), widget->rect().center());
    QWindow* nativeWindow = window_->windowHandle();
    QDragEnterEvent enter(at, actions, &mimeData, Qt::LeftButton, modifiers);
    QApplication::sendEvent(nativeWindow, &enter);
    if (!enter.isAccepted()) {
      QDragLeaveEvent leave;
      QApplication::sendEvent(nativeWindow, &leave);
      return Qt::IgnoreAction;
    }
    QDropEvent drop(at, actions, &mimeData, Qt::LeftButton, modifiers);
    QApplication::sendEvent(nativeWindow, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }

  // True when the window took the drop.
  bool dropOn(const char* target, const QMimeData& mimeData) {
    return dropActionOn(target, mimeData) != Qt::IgnoreAction;
  }

  bool dropOn(const char* target, const QList<QUrl>& urls) {
    QMimeData mimeData;
    mimeData.setUrls(urls);
    return dropOn(target, mimeData);
  }

  template <typename Control = QWidget>
  Control* control(const char* name) const {
    auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // The text of the edit box `box`.
  QString text(const char* box) const { return control<QLineEdit>(box)->text(); }
  // The path of `name` in the program's folder, as the window shows it.
  QString path(const std::string& name) const { return QString::fromStdString(folder_.file(name)); }

  TempFolder folder_;
  CodePage codePage_{"UTF-8"};
  Collator collator_{codePage_, "en_US.UTF-8"};
  WatchingPresenter presenter_;
  WatchingPageOpener opener_;
  ScriptedFileDialogs fileDialogs_;
  ProgramServices services_{codePage_, collator_, presenter_, opener_, fileDialogs_};
  std::unique_ptr<TfmMain> window_;

 private:
  ScopedCurrentFolder testsOwnFolder_;
};

}  // namespace folimor::testing
