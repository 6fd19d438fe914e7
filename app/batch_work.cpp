#include "app/batch_work.h"

#include <algorithm>
#include <memory>

#include "app/terminal_progress_line.h"
#include "settings/plain_settings.h"

namespace folimor {

bool NamesFiles(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return !argument.empty(); });
}

RunSession::StartOutcome RunBatchWork(const CodePage& codePage, const Collator& collator,
                                      MessagePresenter& presenter, PageOpener& opener,
                                      const std::string& programPath,
                                      const std::vector<std::string>& arguments) {
  PlainSettingsEditors editors(collator);
  PlainPreferenceControls preferences;
  RunSession session(codePage, collator, editors, preferences, presenter, opener);
  const std::unique_ptr<RunProgress> progress = MakeBatchProgress(codePage);
  session.setProgress(*progress);
  return session.startUp(programPath, arguments);
}

}  // namespace folimor
