#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QSocketNotifier>

#include "app/application_title.h"
#include "app/batch_work.h"
#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/file_dialog_runner.h"
#include "app/headless.h"
#include "app/program_services.h"
#include "app/qt_japanese_texts.h"
#include "app/start_cleanup.h"
#include "app/tfm_main.h"
#include "platform/code_page.h"
#include "platform/collation.h"
#include "platform/error.h"
#include "platform/path_syntax.h"
#include "platform/program_location.h"
#include "platform/program_stand_in.h"
#include "platform/stop_signals.h"
#include "settings/preferences.h"

namespace {

// The command line's paths, byte for byte.
std::vector<std::string> PathArguments(int argc, char* argv[]) {
  if (argc < 2) return {};
  return {argv + 1, argv + argc};
}

// The running program's path; empty when the system cannot tell, which start-up then reports as
// a program folder that cannot be made current.
std::string RunningProgramPath() {
  try {
    return folimor::ProgramPath();
  } catch (const folimor::Error&) {
    return {};
  }
}

// Answers "--help" and "--version" on standard output; 1 when that output cannot be written.
int Answer(folimor::CommandLineRequest request, const folimor::CodePage& codePage) {
  if (request == folimor::CommandLineRequest::Version) {
    std::cout << folimor::kApplicationTitle << '\n';
  } else {
    const std::string programPath = RunningProgramPath();
    const folimor::PathSyntax syntax = folimor::PathSyntax::native(codePage);
    const std::string standIn = folimor::StandInProgramPath(programPath);
    std::cout << (programPath.empty()
                      ? folimor::HelpText({}, {})
                      : folimor::HelpText(folimor::PreferencesFileFor(standIn, syntax),
                                          syntax.folderOf(standIn)));
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

// The end of work that a stop signal cut short: one line naming the signal, and status 1.
int StoppedBySignal(const folimor::CodePage& codePage) {
  const std::string line =
      "処理を中断しました (" + folimor::StopSignalName(folimor::ReceivedStopSignal()) + ")";
  std::cerr << codePage.fromUtf8(line) << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  using folimor::RunSession;

  const std::vector<std::string> arguments = PathArguments(argc, argv);
  const folimor::CodePage codePage = folimor::CodePage::fromEnvironment();
  const folimor::CommandLineRequest request = folimor::RequestOf(arguments);
  if (request != folimor::CommandLineRequest::Work) return Answer(request, codePage);

  const bool batchWork = folimor::NamesFiles(arguments);
  std::string platforms = folimor::PlatformsToTry();
  // Without a display the window cannot be shown, so there must be files to convert.
  if (folimor::ShowsNothingFirst(platforms) && !batchWork) {
    std::cerr << folimor::UsageLine() << std::endl;
    return 1;
  }
  // A display that does not open is no error for batch work, which goes on without one; Qt's
  // notices about it stay off the terminal.
  folimor::KeepQtNoticesOffTheTerminal();
  folimor::CatchStopSignals();
  // Qt is given the platforms to try and nothing of the command line, so that no path is ever
  // read as one of its own options ("-style", "-platform").
  char fallbackName[] = "folimor";
  char platformOption[] = "-platform";
  int qtArgc = 3;
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, platformOption,
                    platforms.data(), nullptr};
  QApplication application(qtArgc, qtArgv);
  if (folimor::IsHeadlessPlatform()) {
    if (!batchWork) {
      std::cerr << codePage.fromUtf8(folimor::DisplayNotOpenedLine()) << std::endl;
      return 1;
    }
  } else {
    folimor::ShowQtNoticesAgain();
    folimor::PresentToTheDesktop();
  }
  // A stop signal ends whatever box or window waits for the user, as a logout does: the window
  // without writing the preferences.  A run in progress stops before its next page.
  QSocketNotifier stopSignal(folimor::StopSignalDescriptor(), QSocketNotifier::Read);
  QObject::connect(&stopSignal, &QSocketNotifier::activated, [] { QApplication::exit(1); });

  const std::unique_ptr<folimor::Collator> collator = folimor::Collator::fromEnvironment(codePage);
  const std::unique_ptr<folimor::MessagePresenter> presenter =
      folimor::MakeMessagePresenter(codePage);
  const std::unique_ptr<folimor::PageOpener> opener = folimor::MakePageOpener();
  folimor::CleanUpAfterEndedRunsAtStart(*presenter, codePage);

  // Batch work never shows the window, so it is never built.
  if (batchWork) {
    const std::unique_ptr<folimor::RunProgress> progress = folimor::MakeBatchProgress(codePage);
    const RunSession::StartOutcome outcome = folimor::RunBatchWork(
        codePage, *collator, *presenter, *opener, *progress, RunningProgramPath(), arguments);
    if (outcome == RunSession::StartOutcome::BatchStopped) return StoppedBySignal(codePage);
    return outcome == RunSession::StartOutcome::BatchFinished ? 0 : 1;
  }

  folimor::InstallQtJapaneseTexts(application);
  folimor::ModalFileDialogRunner fileDialogs;
  const folimor::ProgramServices services{codePage, *collator, *presenter, *opener, fileDialogs};
  folimor::TfmMain fmMain(services, RunningProgramPath());
  const int status = application.exec();
  if (folimor::ReceivedStopSignal() != 0) return StoppedBySignal(codePage);
  return status;
}
