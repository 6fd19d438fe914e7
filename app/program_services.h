#pragma once

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor {

// What the program hands to its window: the code page and collation of the user's locale, the
// boxes, and the way pages are opened.  All of them outlive the window.
struct ProgramServices {
  const CodePage& codePage;
  const Collator& collator;
  MessagePresenter& presenter;
  PageOpener& opener;
};

}  // namespace folimor
