#include "app/headless.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/desktop_page_opener.h"
#include "app/dialog_presenter.h"
#include "app/terminal_presenter.h"

namespace folimor {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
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

void SelectPlatformForEnvironment() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
}

bool HeadlessPlatformSelected() {
  // "name:option=value;fallback": Qt loads the first name.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen == nullptr) return false;
  const std::string_view value(chosen);
  return ShowsNothing(value.substr(0, value.find_first_of(":;")));
}

void KeepQtNoticesOffTheTerminal() { qInstallMessageHandler(PrintOnlyFatalMessages); }

bool IsHeadlessPlatform() { return ShowsNothing(QGuiApplication::platformName().toStdString()); }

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
