#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "app/batch_work.h"
#include "app/desktop_page_opener.h"
#include "app/file_dialog_runner.h"
#include "app/headless.h"
#include "app/program_services.h"
#include "app/qt_japanese_texts.h"
#include "app/tfm_main.h"
#include "platform/code_page.h"
#include "platform/collation.h"
#include "platform/error.h"
#include "platform/program_location.h"

namespace {

// The command line's paths, byte for byte, taken before Qt sees argv: Qt is given the program's
// name alone, so that no path is ever read as one of its own options ("-style", "-platform").
std::vector<std::string> pathArguments(int argc, char* argv[]) {
  if (argc < 2) return {};
  return {argv + 1, argv + argc};
}

// The running program's path; empty when the system cannot tell, which start-up then reports as
// a program folder that cannot be made current.
std::string runningProgramPath() {
  try {
    return folimor::programPath();
  } catch (const folimor::Error&) {
    return {};
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using folimor::RunSession;

  const std::vector<std::string> arguments = pathArguments(argc, argv);
  folimor::SelectPlatformForEnvironment();
  char fallbackName[] = "folimor";
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  QApplication application(qtArgc, qtArgv);
  QApplication::setApplicationName("folimor");

  const folimor::CodePage codePage = folimor::CodePage::fromEnvironment();
  const std::unique_ptr<folimor::Collator> collator = folimor::Collator::fromEnvironment(codePage);
  const std::unique_ptr<folimor::MessagePresenter> presenter =
      folimor::MakeMessagePresenter(codePage);
  folimor::DesktopPageOpener opener;

  // Batch work never shows the window, so it is never built.
  if (folimor::NamesFiles(arguments)) {
    const RunSession::StartOutcome outcome = folimor::RunBatchWork(
        codePage, *collator, *presenter, opener, runningProgramPath(), arguments);
    return outcome == RunSession::StartOutcome::BatchFinished ? 0 : 1;
  }

  folimor::InstallQtJapaneseTexts(application);
  folimor::ModalFileDialogRunner fileDialogs;
  const folimor::ProgramServices services{codePage, *collator, *presenter, opener, fileDialogs};
  folimor::TfmMain fmMain(services, runningProgramPath());
  return application.exec();
}
