#pragma once

#include <string>

namespace folimor {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl-C, a closed terminal) caught, so that the work in
// hand ends cleanly: a run stops before its next page and removes its temporary files, and the
// program ends.  A second signal of the same kind ends the program at once, as it would uncaught.
void CatchStopSignals();

// The stop signal that has come, or 0.
int ReceivedStopSignal();

// A descriptor that becomes readable when a stop signal comes, for an event loop to watch.
int StopSignalDescriptor();

// "SIGTERM", "SIGINT" or "SIGHUP".
std::string StopSignalName(int signal);

}  // namespace folimor
