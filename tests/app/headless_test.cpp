#include "app/headless.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/terminal_presenter.h"
#include "tests/app/recording_url_handler.h"
#include "tests/support/environment_variables.h"

namespace folimor {
namespace {

using testing::RecordingUrlHandler;

TEST(DisplayEnvironment, OffscreenIsChosenOnlyWithoutDisplayAndWithoutAChosenPlatform) {
  testing::EnvironmentVariables display({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  using Value = std::optional<std::string>;
  struct Case {
    Value display, wayland, platform;
    Value expectedPlatform;
    bool headless;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "offscreen", true},
      {"", "", "", "offscreen", true},
      {":0", std::nullopt, std::nullopt, std::nullopt, false},
      {std::nullopt, "wayland-0", std::nullopt, std::nullopt, false},
      {std::nullopt, std::nullopt, "minimal", "minimal", true},
      {":0", std::nullopt, "xcb", "xcb", false},
      {":0", std::nullopt, "offscreen:fontengine=freetype", "offscreen:fontengine=freetype", true},
      {":0", std::nullopt, "wayland;offscreen", "wayland;offscreen", false},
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
    EXPECT_EQ(HeadlessPlatformSelected(), c.headless) << c.platform.value_or("-");
  }
}

TEST(HeadlessTest, OffscreenPlatformShowsBoxesOnTheTerminal) {
  ASSERT_TRUE(IsHeadlessPlatform());
  const CodePage utf8("UTF-8");
  EXPECT_NE(dynamic_cast<TerminalPresenter*>(MakeMessagePresenter(utf8).get()), nullptr);
}

// There is no display to open a page on, so the desktop is never asked.
TEST(HeadlessTest, OffscreenPlatformOpensNoPage) {
  ASSERT_TRUE(IsHeadlessPlatform());
  RecordingUrlHandler desktop("file");
  MakePageOpener()->openPage("/tmp/book/ch01.html");
  EXPECT_TRUE(desktop.opened_.empty());
}

}  // namespace
}  // namespace folimor
