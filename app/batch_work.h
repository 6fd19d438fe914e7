#pragma once

#include <string>
#include <vector>

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "app/run_session.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// True when the command line names something to convert, so the program works in batch; empty
// arguments count as none.
bool NamesFiles(const std::vector<std::string>& arguments);

// Batch work: start-up, the run over `arguments` and its end, with the settings held as plain
// values, since the window is never shown.  Gives BatchFinished or BatchFailed.
RunSession::StartOutcome RunBatchWork(const CodePage& codePage, const Collator& collator,
                                      MessagePresenter& presenter, PageOpener& opener,
                                      const std::string& programPath,
                                      const std::vector<std::string>& arguments);

}  // namespace folimor
