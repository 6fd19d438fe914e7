#include "app/run_session.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/exception_message.h"
#include "conversion/folder_sources.h"
#include "conversion/text_converter.h"
#include "platform/current_folder.h"
#include "platform/directory_lookup.h"
#include "platform/program_location.h"
#include "settings/settings_file.h"

namespace folimor {

namespace {

// Runs `work` as one event's work: an error it raises is shown in the general error report.
// True when it completed.
bool completedWithoutError(MessagePresenter& presenter, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    presenter.ShowErrorReport(MessageOfCurrentException());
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

}  // namespace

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

  programFolderMadeCurrent_ = completedWithoutError(
      presenter_, [&] { changeCurrentFolder(std::string(syntax_.folderPart(programPath))); });
  if (!programFolderMadeCurrent_) return afterError;

  const bool settingsLoaded = completedWithoutError(presenter_, [&] {
    ReadPreferences(programPath, syntax_, paths_, preferences_);
    LoadSettingsFile(preferences_.wqzFileName(), editors_, codePage_);
  });
  if (!settingsLoaded) return afterError;

  if (sources.empty()) return StartOutcome::ShowWindow;
  return convertAndFinish(sources) ? StartOutcome::BatchFinished : StartOutcome::BatchFailed;
}

void RunSession::dropRun(const std::vector<std::string>& paths) {
  // The sources recorded before the error would otherwise turn up in the next run's report.
  if (!convertAndFinish(paths)) processedFiles_.clear();
}

bool RunSession::convertAndFinish(const std::vector<std::string>& paths) {
  return completedWithoutError(presenter_, [&] {
    CachingDirectoryLookup lookup;
    RunPages pages(codePage_);
    ConversionContext context{syntax_, lookup, presenter_, processedFiles_, pages};
    try {
      for (const std::string& path : paths) convertSource(path, context);
    } catch (...) {
      // The pages before the failure stay, as they would have had each gone in place at once;
      // a failure to put one of them in place is the earlier fault and is the one reported.
      pages.putInPlace();
      throw;
    }
    pages.putInPlace();
    FinishRun();
  });
}

// A folder stands for the ".txt" files directly inside it.
void RunSession::convertSource(const std::string& path, ConversionContext& context) {
  const std::optional<std::vector<std::string>> folderSources =
      FolderSources(path, syntax_, collator_);
  if (!folderSources) {
    ConvertTextFile(CurrentConversionSettings(editors_, preferences_), path, context);
    return;
  }
  for (const std::string& source : *folderSources) {
    ConvertTextFile(CurrentConversionSettings(editors_, preferences_), source, context);
  }
}

void RunSession::FinishRun() {
  if (processedFiles_.empty()) return;
  if (preferences_.reportTicked()) reportCreatedPages();
  if (preferences_.browserTicked()) opener_.openPage(pagePathOf(processedFiles_.front()));
  processedFiles_.clear();
}

void RunSession::reportCreatedPages() {
  std::stable_sort(
      processedFiles_.begin(), processedFiles_.end(),
      [this](const std::string& a, const std::string& b) { return collator_.compare(a, b) < 0; });
  std::string report =
      "以下 " + std::to_string(processedFiles_.size()) + " 個のﾌｧｲﾙを作成しました。";
  for (const std::string& source : processedFiles_) {
    report += "\r\n" + codePage_.toUtf8(pagePathOf(source));
  }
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
  completedWithoutError(presenter_, [&] { WritePreferences(paths_, preferences_, codePage_); });
}

}  // namespace folimor
