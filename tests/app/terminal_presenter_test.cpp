#include "app/terminal_presenter.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/error_message.h"
#include "tests/support/flush_counting_buffer.h"

namespace folimor {
namespace {

class TerminalPresenterTest : public ::testing::Test {
 protected:
  testing::FlushCountingBuffer outBuffer_;
  testing::FlushCountingBuffer errBuffer_;
  std::ostream out_{&outBuffer_};
  std::ostream err_{&errBuffer_};
};

TEST_F(TerminalPresenterTest, BoxGoesToItsStreamAndIsAnsweredAsEnterWould) {
  struct Case {
    MessageKind kind;
    int buttons;
    std::string text;
    std::string expectedOut;
    std::string expectedErr;
    int expectedAnswer;
  };
  const Case cases[] = {
      {MessageKind::Information, mbOK, "以下 1 個のﾌｧｲﾙを作成しました。\r\n/b/a.html",
       "情報\n以下 1 個のﾌｧｲﾙを作成しました。\n/b/a.html\n", "", mrOk},
      {MessageKind::Warning, mbOK, "雛形ﾌｧｲﾙを指定して下さい。", "",
       "警告\n雛形ﾌｧｲﾙを指定して下さい。\n", mrOk},
      {MessageKind::Confirmation, mbYes | mbNo, "上書きしてもよろしいですか？", "",
       "確認\n上書きしてもよろしいですか？\n", mrYes},
      {MessageKind::Error, mbOK, "a\rb", "", "エラー\na\nb\n", mrOk},
  };
  const CodePage utf8("UTF-8");
  for (const Case& c : cases) {
    outBuffer_.str("");
    errBuffer_.str("");
    TerminalPresenter presenter(utf8, out_, err_);
    EXPECT_EQ(presenter.ShowMessageBox(c.text, c.kind, c.buttons), c.expectedAnswer) << c.text;
    EXPECT_EQ(outBuffer_.str(), c.expectedOut);
    EXPECT_EQ(errBuffer_.str(), c.expectedErr);
  }
  EXPECT_EQ(outBuffer_.flushes_, 1);
  EXPECT_EQ(errBuffer_.flushes_, 3);
}

TEST_F(TerminalPresenterTest, OutputIsInTheCodePage) {
  const CodePage cp932("CP932");
  TerminalPresenter presenter(cp932, out_, err_);
  presenter.ShowMessageBox("ﾌｧｲﾙ", MessageKind::Warning, mbOK);
  EXPECT_EQ(errBuffer_.str(), "\x8c\x78\x8d\x90\n\xcc\xa7\xb2\xd9\n");
}

// A terminal that takes nothing, as standard output on a full disk.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(TerminalPresenterTest, ABoxThatCannotBeWrittenIsAnErrorAndAnErrorReportIsLost) {
  FullBuffer full;
  std::ostream fullStream(&full);
  const CodePage utf8("UTF-8");
  TerminalPresenter presenter(utf8, fullStream, fullStream);

  EXPECT_EQ(testing::ErrorMessage([&] {
              presenter.ShowMessageBox("以下 1 個のﾌｧｲﾙを作成しました。", MessageKind::Information,
                                       mbOK);
            }),
            "ストリームへの書き込みエラー");
  EXPECT_EQ(testing::ErrorMessage([&] {
              presenter.ShowMessageBox("雛形ﾌｧｲﾙを指定して下さい。", MessageKind::Warning, mbOK);
            }),
            "ストリームへの書き込みエラー");
  EXPECT_NO_THROW(presenter.ShowErrorReport({"ストリームへの書き込みエラー", {}}));
}

}  // namespace
}  // namespace folimor
