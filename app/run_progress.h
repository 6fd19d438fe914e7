#pragma once

#include <cstddef>
#include <string>

namespace folimor {

// What a run tells about its way through the sources, and how the user stops it.  Called once per
// source, so an implementation does little more than compare the time on most calls.
class RunProgress {
 public:
  virtual ~RunProgress() = default;
  // `done` of `total` sources are converted and `source` (UTF-8, as the user named it) is next.
  virtual void converting(std::size_t done, std::size_t total, const std::string& source) = 0;
  // True once the user asked the run to stop; it then stops before the next source.
  virtual bool cancelled() = 0;
  // A box is about to be shown, or the run has ended: the progress gets out of its way (until the
  // next source, if any).
  virtual void stepAside() = 0;
};

// A run that shows no progress and is never stopped.
class NoRunProgress : public RunProgress {
 public:
  void converting(std::size_t, std::size_t, const std::string&) override {}
  bool cancelled() override { return false; }
  void stepAside() override {}
};

}  // namespace folimor
