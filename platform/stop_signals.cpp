/*
 * Turns a stop signal into a number that can be polled and a byte in a pipe that wakes an event
 * loop. The pipe is opened before the handlers are installed, since they write to it.
 */
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace folimor {

namespace {

volatile sig_atomic_t received = 0;
int pipeEnds[2] = {-1, -1};

void NoteStopSignal(int signal) {
  // The handler may interrupt code that is about to read errno, and write can change it.
  const int savedErrno = errno;
  received = signal;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void CatchStopSignals() {
  // An open pipe means an earlier call did the work. The ends are non-blocking so that a full pipe
  // cannot hang the handler.
  if (pipeEnds[0] >= 0 || pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  // Calls under way go on, and the next signal of the kind takes its default course.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int ReceivedStopSignal() { return received; }

int StopSignalDescriptor() { return pipeEnds[0]; }

std::string StopSignalName(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "SIG" + std::to_string(signal);
  }
}

}  // namespace folimor
