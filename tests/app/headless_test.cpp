/*
 * Checks how the display environment decides what the program may show. The first tests rewrite
 * the environment variables and compare the platform list, the shows-nothing flag and the message
 * line worked out from them. The last two depend on the platform the test program itself runs on,
 * so they stop at once unless it is a headless one.
 */
#include "app/headless.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/terminal_presenter.h"
#include "tests/app/recording_url_handler.h"
#include "tests/support/environment_variables.h"

namespace folimor {
namespace {

using testing::RecordingUrlHandler;

// Qt tries the desktop's platforms in its own order, and then always the offscreen platform, so
// that a display that does not open never ends batch work.
TEST(DisplayEnvironment, PlatformsToTryEndInOffscreenAndStartThereOnlyWithoutADisplay) {
  testing::EnvironmentVariables display(
      {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"});
  using Value = std::optional<std::string>;
  struct Case {
    Value display, wayland, session, platform;
    std::string platforms;
    bool showsNothingFirst;
  };
  const Value none = std::nullopt;
  // An empty value counts like an unset one. A session type of "wayland" puts wayland first even
  // without WAYLAND_DISPLAY: ":0" with "wayland" gives "wayland;xcb;offscreen". A value in
  // QT_QPA_PLATFORM replaces the platforms derived from the other variables, and offscreen is
  // appended unless that value already shows nothing, as "minimal" does.
  const Case cases[] = {
      {none, none, none, none, "offscreen", true},
      {"", "", "", "", "offscreen", true},
      {":0", none, none, none, "xcb;offscreen", false},
      {":0", none, "x11", none, "xcb;offscreen", false},
      {none, "wayland-0", none, none, "wayland;offscreen", false},
      {":0", "wayland-0", "wayland", none, "wayland;xcb;offscreen", false},
      {":0", none, "wayland", none, "wayland;xcb;offscreen", false},
      {none, none, none, "minimal", "minimal", true},
      {":0", none, none, "xcb", "xcb;offscreen", false},
      {":0", none, none, "offscreen:fontengine=freetype", "offscreen:fontengine=freetype", true},
      {":0", none, none, "wayland;xcb", "wayland;xcb;offscreen", false},
      {none, none, none, "xcb:nograb", "xcb:nograb;offscreen", false},
  };
  // Each case sets all four variables, so neither the row before it nor the desktop running the
  // tests can influence the result.
  for (const Case& c : cases) {
    display.set("DISPLAY", c.display);
    display.set("WAYLAND_DISPLAY", c.wayland);
    display.set("XDG_SESSION_TYPE", c.session);
    display.set("QT_QPA_PLATFORM", c.platform);
    const std::string platforms = PlatformsToTry();
    EXPECT_EQ(platforms, c.platforms)
        << c.display.value_or("-") << " " << c.wayland.value_or("-") << " "
        << c.session.value_or("-") << " " << c.platform.value_or("-");
    EXPECT_EQ(ShowsNothingFirst(platforms), c.showsNothingFirst) << platforms;
  }
}

TEST(DisplayEnvironment, TheLineForADisplayThatDoesNotOpenNamesTheVariablesSet) {
  testing::EnvironmentVariables display({"DISPLAY", "WAYLAND_DISPLAY"});
  using Value = std::optional<std::string>;
  const struct {
    Value display, wayland;
    std::string named;
  } cases[] = {
      {":7", std::nullopt, "DISPLAY=:7"},
      {std::nullopt, "wayland-1", "WAYLAND_DISPLAY=wayland-1"},
      {":7", "wayland-1", "DISPLAY=:7, WAYLAND_DISPLAY=wayland-1"},
      {std::nullopt, std::nullopt, "DISPLAY="},
  };
  // With neither variable set the line still names DISPLAY, with nothing after the equals sign.
  for (const auto& c : cases) {
    display.set("DISPLAY", c.display);
    display.set("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(DisplayNotOpenedLine(),
              "画面を開けません (" + c.named + ")。ﾌｧｲﾙを指定すると画面なしで変換します。");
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
  // Registered before the opener runs, so a file URL handed to the desktop would be recorded here
  // instead of starting a browser.
  RecordingUrlHandler desktop("file");
  MakePageOpener()->openPage("/tmp/book/ch01.html");
  EXPECT_TRUE(desktop.opened().empty());
}

}  // namespace
}  // namespace folimor
