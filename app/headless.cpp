#include "app/headless.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "app/dialog_presenter.h"
#include "app/terminal_presenter.h"

namespace folimor {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

void SelectPlatformForEnvironment() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
}

bool IsHeadlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

std::unique_ptr<MessagePresenter> MakeMessagePresenter(const CodePage& codePage) {
  if (IsHeadlessPlatform())
    return std::make_unique<TerminalPresenter>(codePage, std::cout, std::cerr);
  return std::make_unique<DialogPresenter>();
}

}  // namespace folimor
