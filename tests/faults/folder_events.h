#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "tests/faults/child_program.h"

namespace folimor::testing {

// Watches what happens to the entries of one folder (inotify), so that a test can act at a
// given point of a child program's progress rather than after some time.
class FolderEvents {
 public:
  FolderEvents(const std::string& folder, uint32_t mask)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), mask) < 0) {
      throw std::runtime_error("cannot watch " + folder);
    }
  }
  ~FolderEvents() { close(fd_); }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  // Waits until `count` events in all have come, or `child` has ended; true in the first case.
  // A queue that overflowed counts as reaching any count.
  bool waitFor(long count, ChildProgram& child) {
    while (seen_ < count) {
      if (child.hasEnded()) {
        readEvents();
        return seen_ >= count;
      }
      pollfd watched{fd_, POLLIN, 0};
      // The timeout only brings the loop back to see whether the child has ended.
      if (poll(&watched, 1, 50) > 0) readEvents();
    }
    return true;
  }

  // Counts every event until `child` ends; the number of events in all.
  long countUntilEnd(ChildProgram& child) {
    waitFor(kEndless, child);
    return seen_;
  }

 private:
  static constexpr long kEndless = 1L << 62;

  void readEvents() {
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t length;
    while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        seen_ = (event->mask & IN_Q_OVERFLOW) ? kEndless : seen_ + 1;
        at += sizeof(inotify_event) + event->len;
      }
    }
  }

  int fd_;
  long seen_ = 0;
};

}  // namespace folimor::testing
