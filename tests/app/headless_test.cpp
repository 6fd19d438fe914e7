#include "app/headless.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/terminal_presenter.h"
#include "tests/support/environment_variables.h"

namespace folimor {
namespace {

TEST(DisplayEnvironment, OffscreenIsChosenOnlyWithoutDisplayAndWithoutAChosenPlatform) {
  testing::EnvironmentVariables display({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  using Value = std::optional<std::string>;
  struct Case {
    Value display, wayland, platform;
    Value expectedPlatform;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "offscreen"},
      {"", "", "", "offscreen"},
      {":0", std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, "wayland-0", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, "minimal", "minimal"},
      {":0", std::nullopt, "xcb", "xcb"},
  };
  for (const Case& c : cases) {
    display.set("DISPLAY", c.display);
    display.set("WAYLAND_DISPLAY", c.wayland);
    display.set("QT_QPA_PLATFORM", c.platform);
    SelectPlatformForEnvironment();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(platform ? Value(platform) : std::nullopt, c.expectedPlatform)
        << c.display.value_or("-") << " " << c.wayland.value_or("-") << " "
        << c.platform.value_or("-");
  }
}

TEST(HeadlessTest, OffscreenPlatformShowsBoxesOnTheTerminal) {
  ASSERT_TRUE(IsHeadlessPlatform());
  const CodePage utf8("UTF-8");
  EXPECT_NE(dynamic_cast<TerminalPresenter*>(MakeMessagePresenter(utf8).get()), nullptr);
}

}  // namespace
}  // namespace folimor
