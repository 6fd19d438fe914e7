/*
 * Checks how notices raised during a run reach the user. A missing template becomes a warning box
 * at once, while run warnings go to a stream if one is given and are otherwise kept for later. The
 * progress double writes into the presenter's own event list, so a single list shows whether the
 * progress stepped aside before the box appeared.
 */
#include "app/run_notices.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/recording_presenter.h"

namespace folimor {
namespace {

using testing::RecordingPresenter;

// Notes when the progress steps aside, among the boxes shown.
class ProgressBesideBoxes : public NoRunProgress {
 public:
  explicit ProgressBesideBoxes(std::vector<std::string>& events) : events_(events) {}
  void stepAside() override { events_.push_back("aside"); }

 private:
  // Refers to a list owned by the presenter, which must therefore be created first and outlive
  // this object.
  std::vector<std::string>& events_;
};

TEST(RunNoticesTest, MissingTemplateIsAWarningBoxAtOnceAfterTheProgressStepsAside) {
  RecordingPresenter presenter;
  ProgressBesideBoxes progress(presenter.events);
  RunNotices notices(presenter, progress, nullptr, CodePage("UTF-8"));
  EXPECT_FALSE(notices.templateWasMissing());

  notices.templateMissing();

  EXPECT_TRUE(notices.templateWasMissing());
  EXPECT_EQ(presenter.events,
            (std::vector<std::string>{"aside", "box: 雛形ﾌｧｲﾙを指定して下さい。"}));
  ASSERT_EQ(presenter.boxes.size(), 1u);
  EXPECT_EQ(presenter.boxes[0].kind, MessageKind::Warning);
  EXPECT_EQ(presenter.boxes[0].buttons, mbOK);
}

TEST(RunNoticesTest, WarningsAreLinesAtOnceWhereAStreamIsGivenElseKeptOnceEach) {
  const CodePage shiftJis("SJIS");
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    RecordingPresenter presenter;
    ProgressBesideBoxes progress(presenter.events);
    std::ostringstream lines;
    RunNotices notices(presenter, progress, headless ? &lines : nullptr, shiftJis);

    // The third warning repeats the first and must have no effect in either mode: three calls
    // leave two lines and two "aside" events, or two kept warnings.
    notices.runWarning("警告: /a.txt");
    notices.runWarning("警告: /b.txt");
    notices.runWarning("警告: /a.txt");

    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_FALSE(notices.templateWasMissing());
    if (headless) {
      // Lines are written in the given code page, whereas kept warnings stay in UTF-8.
      EXPECT_EQ(lines.str(), shiftJis.fromUtf8("警告: /a.txt") + "\n" +
                                 shiftJis.fromUtf8("警告: /b.txt") + "\n");
      EXPECT_EQ(presenter.events, (std::vector<std::string>{"aside", "aside"}));
      EXPECT_TRUE(notices.keptWarnings().empty());
    } else {
      EXPECT_EQ(notices.keptWarnings(), (std::vector<std::string>{"警告: /a.txt", "警告: /b.txt"}));
      EXPECT_TRUE(presenter.events.empty());
    }
  }
}

}  // namespace
}  // namespace folimor
