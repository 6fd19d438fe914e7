/*
 * Gathers what the clean-up after ended runs could not put back into one warning box, a line for
 * each file, and turns an error on the way into an error report instead of letting it reach the
 * caller.
 */
#include "app/start_cleanup.h"

#include <optional>
#include <string>
#include <vector>

#include "app/exception_message.h"
#include "platform/ended_runs.h"
#include "platform/io_error.h"
#include "platform/user_folders.h"

namespace folimor {

std::string UnrestoredFileLine(const UnrestoredFile& file, const CodePage& codePage) {
  const std::string copy = "中断された書き換えの控え " + codePage.toUtf8(file.copy);
  // An empty target path means that the copy could not be read, so there is no file to name.
  if (file.file.empty()) return copy + " を読めませんでした";
  const std::string putBack = copy + " を " + codePage.toUtf8(file.file);
  // Tested before the errno is put into words, which belongs only to a put-back that failed.
  if (file.replaced) return putBack + " に戻していません (別のﾌｧｲﾙに替わっています)";
  return putBack + " に戻せませんでした (" + IoError::fromErrno(file.posixErrno).what() + ")";
}

void CleanUpAfterEndedRunsAtStart(MessagePresenter& presenter, const CodePage& codePage) {
  const std::optional<std::string> stateFolder = StateFolderPath();
  if (!stateFolder) return;
  try {
    const std::vector<UnrestoredFile> unrestored = CleanUpAfterEndedRuns(*stateFolder);
    if (unrestored.empty()) return;
    std::string text;
    for (const UnrestoredFile& file : unrestored) {
      if (!text.empty()) text += "\r\n";
      text += UnrestoredFileLine(file, codePage);
    }
    // Still inside the try: a box that cannot be written throws on the terminal, and that is
    // reported too.
    presenter.ShowMessageBox(text, MessageKind::Warning, mbOK);
  } catch (...) {
    presenter.ShowErrorReport({MessageOfCurrentException(), {}});
  }
}

}  // namespace folimor
