#pragma once

#include <memory>

#include "app/message_presenter.h"
#include "platform/code_page.h"

namespace folimor {

// Before the application object exists: without a display (no DISPLAY, no WAYLAND_DISPLAY) and
// without a platform chosen in QT_QPA_PLATFORM, chooses Qt's offscreen platform.  An empty
// variable counts as unset.
void SelectPlatformForEnvironment();

// Once the application object exists: whether the platform shows nothing (offscreen, minimal).
bool IsHeadlessPlatform();

// Boxes on the terminal when nobody can see a window, else real dialogs.  The code page must
// outlive the presenter.
std::unique_ptr<MessagePresenter> MakeMessagePresenter(const CodePage& codePage);

}  // namespace folimor
