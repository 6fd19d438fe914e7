#pragma once

#include <memory>

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "platform/code_page.h"

namespace folimor {

// Before the application object exists: without a display (no DISPLAY, no WAYLAND_DISPLAY) and
// without a platform chosen in QT_QPA_PLATFORM, chooses Qt's offscreen platform.  An empty
// variable counts as unset.
void SelectPlatformForEnvironment();

// Before the application object exists, once the platform is chosen: whether Qt is about to load
// a platform that shows nothing (offscreen, minimal), as QT_QPA_PLATFORM names it.
bool HeadlessPlatformSelected();

// For headless work: Qt's own notices (the runtime folder it misses, features the platform lacks)
// never reach the terminal, where only the program's own lines belong.  A fatal message, after
// which Qt ends the program, is still printed.
void KeepQtNoticesOffTheTerminal();

// Once the application object exists: whether the platform shows nothing (offscreen, minimal).
bool IsHeadlessPlatform();

// Boxes on the terminal when nobody can see a window, else real dialogs.  The code page must
// outlive the presenter.
std::unique_ptr<MessagePresenter> MakeMessagePresenter(const CodePage& codePage);

// The desktop's page opener, or one that opens nothing when there is no display to open a page
// on.
std::unique_ptr<PageOpener> MakePageOpener();

}  // namespace folimor
