#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/message_presenter.h"
#include "app/page_opener.h"
#include "platform/code_page.h"

namespace folimor {

// Before the application object exists: the platforms Qt is to try, in order, in the form of
// QT_QPA_PLATFORM ("xcb;offscreen").  The platform chosen in QT_QPA_PLATFORM, else the desktop's
// (Wayland where WAYLAND_DISPLAY is set or the session is a Wayland one, X11 where DISPLAY is set),
// each followed by Qt's offscreen platform for when no display opens; offscreen alone without a
// display.  An empty variable counts as unset.
std::string PlatformsToTry();

// Whether `platforms`, in the form of QT_QPA_PLATFORM, begin with one that shows nothing
// (offscreen, minimal): then no display is even tried.
bool ShowsNothingFirst(std::string_view platforms);

// Until the platform is known: Qt's own notices (a display that does not open, the runtime folder
// it misses, features the platform lacks) never reach the terminal, where only the program's own
// lines belong.  A fatal message, after which Qt ends the program, is still printed.
void KeepQtNoticesOffTheTerminal();

// Once a display has opened: Qt's notices are printed again, as Qt prints them.
void ShowQtNoticesAgain();

// Once the application object exists: whether the platform shows nothing (offscreen, minimal).
bool IsHeadlessPlatform();

// The one line (UTF-8) printed when the window is to be shown but the display does not open,
// naming the display variables as they are set.
std::string DisplayNotOpenedLine();

// Boxes on the terminal when nobody can see a window, else real dialogs.  The code page must
// outlive the presenter.
std::unique_ptr<MessagePresenter> MakeMessagePresenter(const CodePage& codePage);

// The desktop's page opener, or one that opens nothing when there is no display to open a page
// on.
std::unique_ptr<PageOpener> MakePageOpener();

}  // namespace folimor
