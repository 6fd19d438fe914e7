#pragma once

#include "app/file_dialog_runner.h"
#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// What the program hands to its window: the code page and collation of the user's locale, the
// boxes, the way pages are opened, and the way file dialogs are shown.  All of them outlive the
// window.
struct ProgramServices {
  const CodePage& codePage;
  const Collator& collator;
  MessagePresenter& presenter;
  PageOpener& opener;
  FileDialogRunner& fileDialogs;
};

}  // namespace folimor
