#include "app/headless.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <iostream>

#include "app/desktop_page_opener.h"
#include "app/dialog_presenter.h"
#include "app/terminal_presenter.h"

namespace folimor {

namespace {

// The variable's value; empty when it is unset.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool ShowsNothing(std::string_view platformName) {
  return platformName == "offscreen" || platformName == "minimal";
}

void PrintOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toLocal8Bit().constData() << std::endl;
}

// Where no page can be shown.
class NoPageOpener : public PageOpener {
 public:
  void openPage(const std::string&) override {}
};

}  // namespace

std::string PlatformsToTry() {
  constexpr const char* kFallback = "offscreen";
  const std::string chosen = Variable("QT_QPA_PLATFORM");
  if (!chosen.empty()) return ShowsNothingFirst(chosen) ? chosen : chosen + ";" + kFallback;
  // The order in which Qt tries the desktop's platforms itself.
  std::string platforms;
  if (!Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland") {
    platforms += "wayland;";
  }
  if (!Variable("DISPLAY").empty()) platforms += "xcb;";
  return platforms + kFallback;
}

bool ShowsNothingFirst(std::string_view platforms) {
  // "name:option=value;fallback": Qt tries the first name first.
  return ShowsNothing(platforms.substr(0, platforms.find_first_of(":;")));
}

void KeepQtNoticesOffTheTerminal() { qInstallMessageHandler(PrintOnlyFatalMessages); }

void ShowQtNoticesAgain() { qInstallMessageHandler(nullptr); }

bool IsHeadlessPlatform() { return ShowsNothing(QGuiApplication::platformName().toStdString()); }

std::string DisplayNotOpenedLine() {
  const std::string display = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  std::string displays;
  if (!display.empty() || wayland.empty()) displays = "DISPLAY=" + display;
  if (!wayland.empty()) displays += (displays.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + wayland);
  return "画面を開けません (" + displays + ")。ﾌｧｲﾙを指定すると画面なしで変換します。";
}

std::unique_ptr<MessagePresenter> MakeMessagePresenter(const CodePage& codePage) {
  if (IsHeadlessPlatform())
    return std::make_unique<TerminalPresenter>(codePage, std::cout, std::cerr);
  return std::make_unique<DialogPresenter>();
}

std::unique_ptr<PageOpener> MakePageOpener() {
  if (IsHeadlessPlatform()) return std::make_unique<NoPageOpener>();
  return std::make_unique<DesktopPageOpener>();
}

}  // namespace folimor
