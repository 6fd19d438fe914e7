#include "app/headless.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/terminal_presenter.h"

namespace folimor {
namespace {

// Sets the display variables for one test and puts the old values back afterwards.
class DisplayEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

  DisplayEnvironment() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~DisplayEnvironment() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
  }

  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DisplayEnvironment, OffscreenIsChosenOnlyWithoutDisplayAndWithoutAChosenPlatform) {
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
    Set("DISPLAY", c.display);
    Set("WAYLAND_DISPLAY", c.wayland);
    Set("QT_QPA_PLATFORM", c.platform);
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
