#include "app/run_session.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "app/error_report.h"
#include "app/exception_message.h"
#include "app/passed_over.h"
#include "conversion/contents_pages.h"
#include "conversion/folder_sources.h"
#include "conversion/text_converter.h"
#include "platform/current_folder.h"
#include "platform/directory_lookup.h"
#include "platform/program_location.h"
#include "platform/stop_signals.h"
#include "settings/settings_file.h"
#include "settings/starter_files.h"

namespace folimor {

namespace {

// Runs `work` as one event's work: an error it raises is shown in the general error report.
// True when it completed.
bool CompletedWithoutError(MessagePresenter& presenter, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    presenter.ShowErrorReport({MessageOfCurrentException(), {}});
    return false;
  }
}

// Keeps the boxes in front of other programs' windows for the lifetime of the object.
class KeptInFront {
 public:
  explicit KeptInFront(MessagePresenter& presenter) : presenter_(presenter) {
    presenter_.KeepInFront(true);
  }
  ~KeptInFront() { presenter_.KeepInFront(false); }
  KeptInFront(const KeptInFront&) = delete;
  KeptInFront& operator=(const KeptInFront&) = delete;

 private:
  MessagePresenter& presenter_;
};

// Thrown between two sources once a stop signal has come.
struct StopSignalled {};

void StopIfSignalled() {
  if (ReceivedStopSignal() != 0) throw StopSignalled();
}

// Runs `work` for `source`, the path as the user named it: an error it raises comes back with
// that path.
template <typename Failure>
std::optional<Failure> FailureIn(const std::string& source, const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (...) {
    return Failure{std::current_exception(), source};
  }
}

}  // namespace

// One path of a run: a source file, or a folder with the sources it stands for, or the failure
// to list that folder, which ends the run when its turn comes.
struct RunSession::RunInput {
  std::string path;
  std::vector<std::string> sources;
  std::exception_ptr listingFailure;
  bool folder = false;
};

// An error that ended a run, and the source it happened in, as the user named it.
struct RunSession::RunFailure {
  std::exception_ptr error;
  std::string source;
};

RunSession::RunSession(const CodePage& codePage, const Collator& collator, SettingsEditors& editors,
                       PreferenceControls& preferences, MessagePresenter& presenter,
                       PageOpener& opener)
    : codePage_(codePage),
      collator_(collator),
      syntax_(PathSyntax::native(codePage)),
      editors_(editors),
      preferences_(preferences),
      presenter_(presenter),
      opener_(opener) {}

RunSession::StartOutcome RunSession::startUp(const std::string& programPath,
                                             const std::vector<std::string>& arguments) {
  processedFiles_.clear();
  std::vector<std::string> sources;
  std::copy_if(arguments.begin(), arguments.end(), std::back_inserter(sources),
               [](const std::string& argument) { return !argument.empty(); });
  const StartOutcome afterError =
      sources.empty() ? StartOutcome::ShowWindow : StartOutcome::BatchFailed;

  // Where the program's folder is shared, a folder of the user's stands in for it.
  std::string standIn;
  programFolderMadeCurrent_ = CompletedWithoutError(presenter_, [&] {
    standIn = ReadiedStandInProgramPath(programPath, codePage_);
    ChangeCurrentFolder(std::string(syntax_.folderPart(standIn)));
  });
  if (!programFolderMadeCurrent_) return afterError;

  const bool settingsLoaded = CompletedWithoutError(presenter_, [&] {
    ReadPreferences(standIn, syntax_, paths_, preferences_);
    LoadSettingsFile(preferences_.wqzFileName(), editors_, codePage_);
  });
  if (!settingsLoaded) return afterError;

  if (sources.empty()) return StartOutcome::ShowWindow;
  switch (convertAndFinish(sources)) {
    case RunEnd::Finished:
      return StartOutcome::BatchFinished;
    case RunEnd::Stopped:
      return StartOutcome::BatchStopped;
    case RunEnd::MadeNothing:
    case RunEnd::Failed:
      break;
  }
  return StartOutcome::BatchFailed;
}

void RunSession::dropRun(const std::vector<std::string>& paths) {
  // The sources recorded before the error would otherwise turn up in the next run's report.
  const RunEnd end = convertAndFinish(paths);
  if (end == RunEnd::Failed || end == RunEnd::Stopped) processedFiles_.clear();
}

RunSession::RunEnd RunSession::convertAndFinish(const std::vector<std::string>& paths) {
  RunNotices notices(presenter_, *progress_, runLines_, codePage_);
  std::optional<RunFailure> failure;
  try {
    return convertAll(paths, notices);
  } catch (const StopSignalled&) {
    progress_->stepAside();
    return RunEnd::Stopped;
  } catch (const RunFailure& inSource) {
    failure = inSource;
  } catch (...) {
    failure = RunFailure{std::current_exception(), {}};
  }
  reportFailure(*failure);
  // The pages made before the error stay, and so do the warnings about them.
  showWarnings(notices.keptWarnings());
  return RunEnd::Failed;
}

void RunSession::reportFailure(const RunFailure& failure) {
  progress_->stepAside();
  try {
    std::rethrow_exception(failure.error);
  } catch (...) {
    std::string detail = DetailOfCurrentException();
    if (detail.empty() && !failure.source.empty()) {
      detail = SourceLineOfErrorReport(codePage_.toUtf8(failure.source));
    }
    presenter_.ShowErrorReport({MessageOfCurrentException(), std::move(detail)});
  }
}

RunSession::RunEnd RunSession::convertAll(const std::vector<std::string>& paths,
                                          RunNotices& notices) {
  // A folder stands for the ".txt" files directly inside it.  All are listed first, so that the
  // progress knows how many sources the run has.
  std::vector<RunInput> inputs;
  std::size_t total = 0;
  for (const std::string& path : paths) {
    RunInput& input = inputs.emplace_back(RunInput{path, {path}, nullptr});
    try {
      if (auto folderSources = FolderSources(path, syntax_, collator_)) {
        input.sources = std::move(*folderSources);
        input.folder = true;
      }
    } catch (...) {
      input.sources.clear();
      input.listingFailure = std::current_exception();
    }
    total += input.sources.size();
  }

  CachingDirectoryLookup lookup;
  RunPages pages(codePage_);
  ConversionContext context{syntax_, lookup, notices, processedFiles_, pages};
  // The contents list the titles of this run's pages as the pages got them.
  PageTitles pageTitles;
  if (preferences_.contentsTicked()) context.pageTitles = &pageTitles;
  // A stop signal leaves from here: the pages not yet in place go with `pages`; those in place
  // stay.
  std::optional<RunFailure> failure = convertInputs(inputs, total, context);
  if (!failure && preferences_.contentsTicked()) {
    failure = FailureIn<RunFailure>({}, [&] {
      // The contents list the pages that exist once this run's are in place.
      pages.putInPlace();
      contentsPages_ = WriteContentsPages(CurrentConversionSettings(editors_, preferences_),
                                          processedFiles_, collator_, context);
    });
  }
  // The pages before a failure stay, as they would have had each gone in place at once; a failure
  // to put one of them in place is the earlier fault and is the one reported, with the folder or
  // page it concerns.
  pages.putInPlace();
  if (failure) throw *failure;
  progress_->stepAside();
  const bool madeNothing = processedFiles_.empty();
  FinishRun(notices.keptWarnings());
  return madeNothing && notices.templateWasMissing() ? RunEnd::MadeNothing : RunEnd::Finished;
}

std::optional<RunSession::RunFailure> RunSession::convertInputs(const std::vector<RunInput>& inputs,
                                                                std::size_t total,
                                                                ConversionContext& context) {
  // Stopped: the pages written so far stay, and the report lists them.
  const auto stopped = [this] { return progress_->cancelled(); };
  std::size_t done = 0;
  for (const RunInput& input : inputs) {
    if (stopped()) break;
    StopIfSignalled();
    std::optional<RunFailure> failure = FailureIn<RunFailure>(input.path, [&] {
      if (input.listingFailure) std::rethrow_exception(input.listingFailure);
      if (input.folder && input.sources.empty()) namePassedOver(input.path, true);
    });
    if (failure) return failure;
    for (const std::string& source : input.sources) {
      if (stopped()) break;
      StopIfSignalled();
      failure = FailureIn<RunFailure>(source, [&] {
        progress_->converting(done, total, codePage_.toUtf8(source));
        if (!ConvertTextFile(CurrentConversionSettings(editors_, preferences_), source, context)) {
          namePassedOver(source, false);
        }
      });
      if (failure) return failure;
      ++done;
    }
  }
  StopIfSignalled();
  return std::nullopt;
}

void RunSession::namePassedOver(const std::string& path, bool folder) {
  if (runLines_ == nullptr) return;
  const std::optional<std::string> reason = PassedOverReason(path, folder, syntax_);
  if (!reason) return;
  progress_->stepAside();
  *runLines_ << codePage_.fromUtf8(*reason) << path << std::endl;
}

void RunSession::FinishRun(const std::vector<std::string>& warnings) {
  const bool reported = !processedFiles_.empty() && preferences_.reportTicked();
  if (reported) {
    reportCreatedPages(warnings);
  } else {
    showWarnings(warnings);
  }
  if (processedFiles_.empty()) return;
  if (preferences_.browserTicked()) opener_.openPage(pagePathOf(processedFiles_.front()));
  processedFiles_.clear();
  contentsPages_.clear();
}

void RunSession::showWarnings(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  std::string text;
  for (const std::string& warning : warnings) text += (text.empty() ? "" : "\r\n") + warning;
  presenter_.ShowMessageBox(text, MessageKind::Warning, mbOK);
}

void RunSession::reportCreatedPages(const std::vector<std::string>& warnings) {
  std::stable_sort(
      processedFiles_.begin(), processedFiles_.end(),
      [this](const std::string& a, const std::string& b) { return collator_.compare(a, b) < 0; });
  std::string report = "以下 " + std::to_string(processedFiles_.size() + contentsPages_.size()) +
                       " 個のﾌｧｲﾙを作成しました。";
  for (const std::string& source : processedFiles_) {
    report += "\r\n" + codePage_.toUtf8(pagePathOf(source));
  }
  for (const std::string& page : contentsPages_) report += "\r\n" + codePage_.toUtf8(page);
  if (progress_->cancelled()) report += "\r\nｷｬﾝｾﾙしました。";
  for (const std::string& warning : warnings) report += "\r\n" + warning;
  KeptInFront inFront(presenter_);
  presenter_.ShowMessageBox(report, MessageKind::Information, mbOK);
}

// The page written for a source: the source path with ".html" in place of its ".txt".
std::string RunSession::pagePathOf(const std::string& sourcePath) const {
  return syntax_.withExtension(sourcePath, ".html");
}

void RunSession::writePreferencesAtClose() {
  processedFiles_.clear();
  if (!programFolderMadeCurrent_) return;
  CompletedWithoutError(presenter_, [&] { WritePreferences(paths_, preferences_, codePage_); });
}

}  // namespace folimor
