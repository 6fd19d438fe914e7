/*
 * Checks that settings made by hand in the window, saved and then read by the separate program,
 * give the same pages as dropping the files on that window. The window part runs first: it fills
 * the fields and rules, saves them, and converts two chapters by a drop. Those pages are taken
 * away, and the real executable converts the same chapters with the saved file, so equal text
 * means that nothing was lost in saving or loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "tests/app/child_program.h"
#include "tests/app/rule_editor_driver.h"
#include "tests/app/window_fixture.h"
#include "tests/support/list_view_driver.h"

namespace folimor {
namespace {

using testing::Click;
using testing::FillRuleEditor;
using testing::ProgramResult;
using testing::Retype;
using testing::RunProgram;
using testing::WindowTest;

class PickerBatchRoundTripTest : public WindowTest {
 protected:
  // Reads a page and removes it, so the later batch has to write it anew; a page left over from
  // the drop would otherwise pass for the batch's own.
  std::string takePage(const std::string& name) {
    const std::string page = folder_.read(name);
    std::filesystem::remove(folder_.file(name));
    return page;
  }
};

TEST_F(PickerBatchRoundTripTest, SettingsSavedFromTheWindowConvertABatchAsADropDoes) {
  folder_.write("templates/page.html",
                "<title>%TITLE%</title>\r\n<p class=\"%NOTE%\">%NOTE%</p>\r\n"
                "<a href=\"%PREV%\">&lt;</a> %PAGE% <a href=\"%NEXT%\">&gt;</a>\r\n%BODY%\r\n");
  folder_.write("book/ch01.txt", "First title\r\nOne, \"two\"\r\nthree\r\n");
  folder_.write("book/ch02.txt", "Second title\r\nfour\r\n");
  std::filesystem::create_directories(folder_.file("settings"));
  startActive();

  // Everything set through the window's own controls.
  fileDialogs_.choose(folder_.file("templates/page.html"));
  Click(control("SpeedButton1"));
  Retype(control<QLineEdit>("edBody"), "%BODY%");
  Retype(control<QLineEdit>("edPrev"), "%PREV%");
  Retype(control<QLineEdit>("edNext"), "%NEXT%");
  Retype(control<QLineEdit>("edPage"), "%PAGE%");
  FillRuleEditor(*window_, "%TITLE%", 0, 1, "");
  Click(control("spAdd"));
  // The fixed text holds a comma and quotation marks, characters that also have a meaning in the
  // list of values, so it tests the quoting in the saved file.
  FillRuleEditor(*window_, "%NOTE%", 1, 2, "He said, \"hi\"");
  Click(control("spAdd"));
  fileDialogs_.choose(folder_.file("settings/book.wqz"));
  Click(control("btSave"));
  ASSERT_TRUE(folder_.exists("settings/book.wqz"));

  // The drop uses the settings held by the window, whereas the batch below has only the saved file
  // to go by.
  ASSERT_TRUE(dropOn("edBody",
                     {QUrl::fromLocalFile(QString::fromStdString(folder_.file("book/ch01.txt"))),
                      QUrl::fromLocalFile(QString::fromStdString(folder_.file("book/ch02.txt")))}));
  ASSERT_TRUE(presenter_.errorReports.empty());
  const std::string dropped1 = takePage("book/ch01.html");
  const std::string dropped2 = takePage("book/ch02.html");
  EXPECT_NE(dropped1.find("<title>First title</title>"), std::string::npos) << dropped1;
  EXPECT_NE(dropped1.find("He said, \"hi\""), std::string::npos) << dropped1;

  // The program in a folder of its own, with the saved file as its settings file in use.
  testing::TempFolder programFolder, workFolder, runtimeFolder;
  // A copy in a folder of its own makes the program read the folimor.ini written next to it, not
  // the one of the window under test.
  std::filesystem::copy_file(FOLIMOR_EXECUTABLE, programFolder.file("folimor"));
  programFolder.write("folimor.ini",
                      "[Option]\r\nFinishAndReport=0\r\nFinishAndBrowser=0\r\n"
                      "WqzFileName=" +
                          folder_.file("settings/book.wqz") + "\r\n");
  const ProgramResult batch = RunProgram(
      programFolder.file("folimor"), {folder_.file("book/ch01.txt"), folder_.file("book/ch02.txt")},
      workFolder.path(), runtimeFolder.path());
  EXPECT_EQ(batch.exitCode, 0);
  EXPECT_EQ(batch.err, "");
  // Whole pages are compared, so a difference in line ends or links between the chapters counts
  // too.
  EXPECT_EQ(folder_.read("book/ch01.html"), dropped1);
  EXPECT_EQ(folder_.read("book/ch02.html"), dropped2);
}

}  // namespace
}  // namespace folimor
