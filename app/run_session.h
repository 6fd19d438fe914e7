#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "app/run_notices.h"
#include "app/run_progress.h"
#include "conversion/text_converter.h"
#include "platform/code_page.h"
#include "platform/collation.h"
#include "platform/path_syntax.h"
#include "settings/preferences.h"
#include "settings/settings_editors.h"

namespace folimor {

// The program's spine behind the main window: start-up, batch and drop runs, the end of each
// run, and the preferences at closing.  It reaches the settings through the window's editors and
// shows everything through the presenter; errors are caught here, at the boundary of each event,
// and shown in the general error report.
class RunSession {
 public:
  RunSession(const CodePage& codePage, const Collator& collator, SettingsEditors& editors,
             PreferenceControls& preferences, MessagePresenter& presenter, PageOpener& opener);

  enum class StartOutcome {
    ShowWindow,     // no arguments: the window is to be shown (also after a start-up error)
    BatchFinished,  // arguments converted, run finished: the program ends with status 0
    BatchFailed,    // an error ended the batch work, or a warning (the template missing) kept it
                    // from making any page: the program ends with status 1
    BatchStopped,   // a stop signal ended the batch work: the program ends with status 1
  };

  // Start-up after the caption is set: makes the program's folder current (or the folder of the
  // user's that stands in for a shared one, readied with the starter files), reads the
  // preferences, loads the settings file in use, and in batch work converts every argument and
  // finishes the run.  An empty argument counts as none.
  StartOutcome startUp(const std::string& programPath, const std::vector<std::string>& arguments);

  // One run over dropped files, in the drop's order.
  void dropRun(const std::vector<std::string>& paths);

  // Where the runs from now on show their progress and learn that the user stopped them.  It
  // must outlive the runs.
  void setProgress(RunProgress& progress) { progress_ = &progress; }

  // Where the runs from now on write, as they come, one line each in the code page: each path
  // they were given that gave nothing to convert, and their warnings.  Unless set, those paths
  // are passed over without a word, and the warnings are shown at the end of the run.  The
  // stream must outlive the runs.
  void writeRunLinesOn(std::ostream& lines) { runLines_ = &lines; }

  // The end of a run: the report, with the contents pages after the pages and the run's
  // `warnings` at its end (or, with the report off, the warnings in one box), the browser, and the
  // lists emptied.
  void FinishRun(const std::vector<std::string>& warnings);

  // Closing, once the window is hidden: writes the preferences (unless start-up never got to
  // the program's folder).  A failure is reported; closing goes on all the same.
  void writePreferencesAtClose();

  RememberedPaths& rememberedPaths() { return paths_; }

 private:
  struct RunInput;
  struct RunFailure;
  enum class RunEnd {
    Finished,     // also when the user stopped it, or files were passed over
    MadeNothing,  // finished, but a warning kept it from making any page
    Failed,       // an error ended it; the error has been reported
    Stopped,      // a stop signal ended it; the pages not yet in place are gone
  };

  // Converts `paths` in order and finishes the run, also when the user stopped it.  An error
  // that ends it is reported, naming the source it happened in (or what else it concerns), and
  // the run is not finished.
  RunEnd convertAndFinish(const std::vector<std::string>& paths);
  // The conversions and the end of the run.  An error in a source comes as a RunFailure that
  // names it.
  RunEnd convertAll(const std::vector<std::string>& paths, RunNotices& notices);
  // Converts the sources of `inputs` into `context`'s pages, until the user stops the run or an
  // error ends it, which comes back with the source it happened in.
  std::optional<RunFailure> convertInputs(const std::vector<RunInput>& inputs, std::size_t total,
                                          ConversionContext& context);
  void reportFailure(const RunFailure& failure);
  void namePassedOver(const std::string& path, bool folder);
  void reportCreatedPages(const std::vector<std::string>& warnings);
  void showWarnings(const std::vector<std::string>& warnings);
  std::string pagePathOf(const std::string& sourcePath) const;

  const CodePage& codePage_;
  const Collator& collator_;
  PathSyntax syntax_;
  SettingsEditors& editors_;
  PreferenceControls& preferences_;
  MessagePresenter& presenter_;
  PageOpener& opener_;
  NoRunProgress noProgress_;
  RunProgress* progress_ = &noProgress_;
  std::ostream* runLines_ = nullptr;
  RememberedPaths paths_;
  std::vector<std::string> processedFiles_;
  std::vector<std::string> contentsPages_;  // the contents pages the run wrote, after its pages
  bool programFolderMadeCurrent_ = false;
};

}  // namespace folimor
