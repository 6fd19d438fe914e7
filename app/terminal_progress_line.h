#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/run_progress.h"
#include "platform/code_page.h"

namespace folimor {

// The progress of a batch run as one line on the terminal, rewritten in place: "変換中 12/200:"
// and the file being converted, cut at the front to the terminal's width.  Written at most every
// kUpdateEvery; stepping aside wipes the line, so boxes and the report start on a clean line.
// The run is never stopped from here.
class TerminalProgressLine : public RunProgress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kUpdateEvery{100};

  // `columns` is the terminal's width; the code page and the stream must outlive the line.
  TerminalProgressLine(const CodePage& codePage, std::ostream& terminal, int columns, Clock clock);

  void converting(std::size_t done, std::size_t total, const std::string& source) override;
  bool cancelled() override { return false; }
  void stepAside() override;

 private:
  const CodePage& codePage_;
  std::ostream& terminal_;
  int columns_;
  Clock clock_;
  std::chrono::steady_clock::time_point nextUpdate_{};
  bool shown_ = false;
};

// The progress line on standard error, which is a terminal, as wide as that terminal.
std::unique_ptr<RunProgress> MakeTerminalProgressLine(const CodePage& codePage);

}  // namespace folimor
