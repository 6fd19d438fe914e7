#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "app/run_progress.h"
#include "app/run_session.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// True when the command line names something to convert, so the program works in batch; empty
// arguments count as none.
bool NamesFiles(const std::vector<std::string>& arguments);

// Batch work: start-up, the run over `arguments` and its end, with the settings held as plain
// values, since the window is never shown.  The run shows its progress in `progress`.  Where
// nobody sees a window, each argument that gives nothing to convert is named on standard error.
// Gives BatchFinished or BatchFailed.
RunSession::StartOutcome RunBatchWork(const CodePage& codePage, const Collator& collator,
                                      MessagePresenter& presenter, PageOpener& opener,
                                      RunProgress& progress, const std::string& programPath,
                                      const std::vector<std::string>& arguments);

// The progress of batch work, once the platform is known: with a display, the progress box,
// counting from now; without one, a line on standard error when that is a terminal, else nothing,
// so that scripts and logs stay clean.
std::unique_ptr<RunProgress> MakeBatchProgress(const CodePage& codePage);

}  // namespace folimor
