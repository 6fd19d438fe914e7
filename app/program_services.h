#pragma once

#include <chrono>
#include <functional>

#include "app/file_dialog_runner.h"
#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// What the program hands to its window: the code page and collation of the user's locale, the
// boxes, the way pages are opened, the way file dialogs are shown, and the clock.  All of them
// outlive the window.
struct ProgramServices {
  const CodePage& codePage;
  const Collator& collator;
  MessagePresenter& presenter;
  PageOpener& opener;
  FileDialogRunner& fileDialogs;
  // The time, for the progress of long runs.
  std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

}  // namespace folimor
