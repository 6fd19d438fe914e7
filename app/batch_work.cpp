#include "app/batch_work.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "app/headless.h"
#include "app/run_progress_box.h"
#include "app/terminal_progress_line.h"
#include "settings/plain_settings.h"

namespace folimor {

bool NamesFiles(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const std::string& argument) { return !argument.empty(); });
}

RunSession::StartOutcome RunBatchWork(const CodePage& codePage, const Collator& collator,
                                      MessagePresenter& presenter, PageOpener& opener,
                                      RunProgress& progress, const std::string& programPath,
                                      const std::vector<std::string>& arguments) {
  PlainSettingsEditors editors(collator);
  PlainPreferenceControls preferences;
  RunSession session(codePage, collator, editors, preferences, presenter, opener);
  session.setProgress(progress);
  if (IsHeadlessPlatform()) session.writeRunLinesOn(std::cerr);
  return session.startUp(programPath, arguments);
}

std::unique_ptr<RunProgress> MakeBatchProgress(const CodePage& codePage) {
  if (!IsHeadlessPlatform()) {
    auto box = std::make_unique<RunProgressBox>(nullptr, std::chrono::steady_clock::now);
    box->begin();
    return box;
  }
  if (isatty(STDERR_FILENO)) return MakeTerminalProgressLine(codePage);
  return std::make_unique<NoRunProgress>();
}

}  // namespace folimor
