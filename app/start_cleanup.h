#pragma once

#include <string>

#include "app/message_presenter.h"
#include "platform/code_page.h"
#include "platform/ended_runs.h"

namespace folimor {

// The first step of a start, batch or window: cleans up after this user's runs that ended
// without finishing (ended_runs.h), and names each file that was not put back from its recovery
// copy in one warning, a line for each.
void CleanUpAfterEndedRunsAtStart(MessagePresenter& presenter, const CodePage& codePage);

// The warning's line for a file that was not put back (UTF-8).
std::string UnrestoredFileLine(const UnrestoredFile& file, const CodePage& codePage);

}  // namespace folimor
