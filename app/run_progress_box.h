#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include <QDialog>

#include "app/run_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace folimor {

// The progress of a run with a display, in a small box once the run has lasted kShowAfter: how
// many files are converted of how many, the file being converted, and a button that stops the run
// after the page being written.  A drop's box stands over the window, which takes no input while
// it is shown; batch work's, without a window (`window` null), in the middle of the screen.
// It is brought up to date at most every kUpdateEvery, so that the run's other sources cost only
// a look at the clock.
class RunProgressBox : public QDialog, public RunProgress {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kShowAfter{500};
  static constexpr std::chrono::milliseconds kUpdateEvery{100};

  RunProgressBox(QWidget* window, Clock clock);

  // A run begins: nothing is shown until it has lasted kShowAfter.
  void begin();

  void converting(std::size_t done, std::size_t total, const std::string& source) override;
  bool cancelled() override { return cancelled_; }
  void stepAside() override;

 protected:
  void reject() override;

 private:
  void showProgress(std::size_t done, std::size_t total, const std::string& source);

  Clock clock_;
  std::chrono::steady_clock::time_point nextUpdate_;
  bool cancelled_ = false;
  QLabel* count_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* source_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace folimor
