/*
 * Exercises the message box dialog as a user meets it: its answers, caption, icon, button row,
 * text wrapping, window properties and scrolling. ContentOfMessageBox turns text, kind and button
 * set into the content a box is built from. Tests that only measure the layout show the box and
 * wait until it is exposed, while tests that need an answer run exec() under AnswerModalBox, which
 * acts on the box from inside its event loop.
 */
#include "app/message_box_dialog.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/message_box_driver.h"

namespace folimor {
namespace {

using testing::AnswerModalBox;

QLabel* TextLabel(const QDialog& box) { return box.findChild<QLabel*>(QStringLiteral("text")); }

// The box's buttons from left to right.
std::vector<QPushButton*> ButtonsInRow(const QDialog& box) {
  const QList<QPushButton*> found = box.findChildren<QPushButton*>();
  std::vector<QPushButton*> buttons(found.begin(), found.end());
  // findChildren follows the object tree, not the screen, so the buttons are sorted by their x
  // position. That position means something only once the box has been laid out, so callers show
  // the box first.
  std::sort(buttons.begin(), buttons.end(),
            [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
  return buttons;
}

TEST(MessageBoxDialogTest, KeysAndClosingGiveTheButtonsResults) {
  using Key = std::function<void(QDialog&)>;
  const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) -> Key {
    // Captures by value because the key is pressed long after press() has returned and its
    // parameters are gone.
    return [=](QDialog& box) { QTest::keyClick(&box, key, modifiers); };
  };
  const Key close = [](QDialog& box) { box.close(); };
  struct Case {
    const char* name;
    int buttons;
    Key key;
    int expected;
  };
  // Enter takes OK where it is offered and Yes otherwise; Escape takes No where it is offered and
  // OK otherwise. With all three buttons Enter therefore gives mrOk but Escape gives mrNo. Closing
  // the window is reported as mrClosed, even when OK is the sole button.
  const Case cases[] = {
      {"Yes+No Enter", mbYes | mbNo, press(Qt::Key_Return), mrYes},
      {"Yes+No keypad Enter", mbYes | mbNo, press(Qt::Key_Enter, Qt::KeypadModifier), mrYes},
      {"Yes+No Esc", mbYes | mbNo, press(Qt::Key_Escape), mrNo},
      {"Yes+No close", mbYes | mbNo, close, mrClosed},
      {"Yes+No Alt+Y", mbYes | mbNo, press(Qt::Key_Y, Qt::AltModifier), mrYes},
      {"Yes+No Alt+N", mbYes | mbNo, press(Qt::Key_N, Qt::AltModifier), mrNo},
      {"Yes+No N alone", mbYes | mbNo, press(Qt::Key_N), mrNo},
      {"Yes+No Y alone", mbYes | mbNo, press(Qt::Key_Y), mrYes},
      {"OK Enter", mbOK, press(Qt::Key_Return), mrOk},
      {"OK Esc", mbOK, press(Qt::Key_Escape), mrOk},
      {"OK close", mbOK, close, mrClosed},
      {"Yes+No+OK Enter", mbYes | mbNo | mbOK, press(Qt::Key_Return), mrOk},
      {"Yes+No+OK Esc", mbYes | mbNo | mbOK, press(Qt::Key_Escape), mrNo},
  };
  for (const Case& c : cases) {
    MessageBoxDialog box(
        ContentOfMessageBox("上書きしてもよろしいですか？", MessageKind::Confirmation, c.buttons));
    EXPECT_EQ(AnswerModalBox([&box] { return box.exec(); }, c.key), c.expected) << c.name;
  }
}

TEST(MessageBoxDialogTest, CaptionAndIconFollowTheKind) {
  struct Case {
    MessageKind kind;
    const char* caption;
    QStyle::StandardPixmap icon;
  };
  const Case cases[] = {
      {MessageKind::Warning, "警告", QStyle::SP_MessageBoxWarning},
      {MessageKind::Error, "エラー", QStyle::SP_MessageBoxCritical},
      {MessageKind::Information, "情報", QStyle::SP_MessageBoxInformation},
      {MessageKind::Confirmation, "確認", QStyle::SP_MessageBoxQuestion},
  };
  std::vector<QImage> icons;
  for (const Case& c : cases) {
    MessageBoxDialog box(ContentOfMessageBox("text", c.kind, mbOK));
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
    const QPixmap shown = box.findChild<QLabel*>(QStringLiteral("icon"))->pixmap();
    // Rendered at the size of the pixmap shown, since images of different sizes never compare
    // equal.
    const QPixmap expected = box.style()->standardIcon(c.icon).pixmap(shown.size());
    // Two null images would compare equal, so a missing icon has to be caught before the
    // comparison.
    ASSERT_FALSE(shown.isNull()) << c.caption;
    EXPECT_EQ(shown.toImage(), expected.toImage()) << c.caption;
    icons.push_back(shown.toImage());
  }
  // Neighbouring kinds must differ, otherwise a style that draws one picture for them would let a
  // wrong icon pass.
  for (std::size_t i = 1; i < icons.size(); ++i) EXPECT_NE(icons[i], icons[i - 1]);
}

TEST(MessageBoxDialogTest, ButtonsStandInOneCentredRowOfEqualWidth) {
  struct Case {
    int buttons;
    std::vector<QString> captions;
  };
  // The flags are combined in another order than the captions: the row reads Yes, No, OK however
  // the set was written.
  const Case cases[] = {
      {mbOK, {QStringLiteral("OK")}},
      {mbNo | mbYes, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}},
      {mbOK | mbNo | mbYes,
       {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)"), QStringLiteral("OK")}},
      // A set without any known button still gets OK, so the box can be answered.
      {0, {QStringLiteral("OK")}},
  };
  for (const Case& c : cases) {
    // A wide text leaves room on both sides of the row.
    MessageBoxDialog box(
        ContentOfMessageBox(std::string(60, 'W'), MessageKind::Warning, c.buttons));
    box.show();
    // Positions and widths are read below, and they are settled only after the window has been
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const std::vector<QPushButton*> buttons = ButtonsInRow(box);
    ASSERT_EQ(buttons.size(), c.captions.size());
    // The widest minimum among the captions is the least width for the whole row, so equal widths
    // cannot be reached by cutting a caption short.
    int widest = 0;
    for (const QPushButton* button : buttons) {
      widest = std::max(widest, button->minimumSizeHint().width());
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->text(), c.captions[i]);
      EXPECT_GE(buttons[i]->width(), widest);
      EXPECT_EQ(buttons[i]->width(), buttons.front()->width());
      EXPECT_EQ(buttons[i]->y(), buttons.front()->y());
      EXPECT_GT(buttons[i]->y(), TextLabel(box)->geometry().bottom());
    }
    const int leftRoom = buttons.front()->x();
    const int rightRoom = box.width() - (buttons.back()->x() + buttons.back()->width());
    // An odd number of spare pixels cannot be split evenly, so the two sides may differ by one.
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1) << leftRoom << " " << rightRoom;
    // Clear room at the side shows that the buttons are grouped in the middle and not stretched
    // across the box.
    EXPECT_GT(leftRoom, 40);
  }
}

TEST(MessageBoxDialogTest, TextKeepsItsLineBreaksAndWrapsLinesWiderThanHalfTheScreen) {
  const QString longLine = QStringLiteral("/home/user/novel/") + QString(200, u'あ') +
                           QStringLiteral(" and some words ") + QString(80, u'x');
  struct Case {
    std::string text;
    QString expectedLines;  // as shown, before any wrapping
  };
  // CR LF is one line break, while a lone CR or LF is one each. In the third case "\r\n\r\n" gives
  // two breaks, and "\n\r" also gives two because the pair is in the reverse order. Markup must
  // appear literally.
  const Case cases[] = {
      {"一行目\r\n二行目\r三行目\n四行目", QStringLiteral("一行目\n二行目\n三行目\n四行目")},
      {"以下 1 個のﾌｧｲﾙを作成しました。\r\n/a.html",
       QStringLiteral("以下 1 個のﾌｧｲﾙを作成しました。\n/a.html")},
      {"a\r\n\r\nb\n\rc", QStringLiteral("a\n\nb\n\nc")},
      {"<b>not markup</b> & more", QStringLiteral("<b>not markup</b> & more")},
      {longLine.toStdString(), longLine},
  };
  const int halfScreen = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
  for (const Case& c : cases) {
    MessageBoxDialog box(ContentOfMessageBox(c.text, MessageKind::Information, mbOK));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QLabel* label = TextLabel(box);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_LE(label->width(), halfScreen);
    EXPECT_GE(label->width(), label->sizeHint().width()) << "text cut off";
    // The long line has no breaks of its own, so each one in the label comes from wrapping. More
    // than two breaks means at least four rows, and removing them must give back the original
    // text, spaces included.
    if (c.expectedLines == longLine) {
      EXPECT_GT(label->text().count(u'\n'), 2) << "a long line is wrapped";
      EXPECT_EQ(label->text().remove(u'\n'), longLine) << "wrapping drops nothing";
    } else {
      EXPECT_EQ(label->text(), c.expectedLines);
    }
  }
}

TEST(MessageBoxDialogTest, BoxIsAFixedApplicationModalDialogCentredOnTheScreen) {
  QWidget mainWindow;
  // An unusual size makes it visible if the box were to inherit its parent's font.
  QFont large = mainWindow.font();
  large.setPointSize(31);
  mainWindow.setFont(large);
  // Far from the screen's centre, so a box centred on it would show.
  mainWindow.setGeometry(0, 0, 120, 80);
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

  MessageBoxDialog box(ContentOfMessageBox("text", MessageKind::Warning, mbOK), &mainWindow);
  EXPECT_EQ(box.font(), QApplication::font("QMessageBox")) << "not the main window's font";
  AnswerModalBox([&box] { return box.exec(); },
                 [](QDialog& shown) {
                   EXPECT_EQ(shown.windowModality(), Qt::ApplicationModal);
                   EXPECT_EQ(QApplication::activeModalWidget(), &shown);
                   EXPECT_FALSE(shown.windowFlags() & Qt::WindowContextHelpButtonHint);
                   EXPECT_FALSE(shown.windowFlags() & Qt::WindowMaximizeButtonHint);
                   // Equal minimum and maximum sizes are what keeps the user from resizing the
                   // box.
                   EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
                   const QPoint screenCentre = shown.screen()->availableGeometry().center();
                   // Rounding to whole pixels can move the centre by one.
                   EXPECT_LE((shown.frameGeometry().center() - screenCentre).manhattanLength(), 1);
                   QTest::keyClick(&shown, Qt::Key_Return);
                 });
}

// The report of a long run: its text scrolls inside the box, which keeps to the screen's
// available area with its button in reach; a short text needs no scroll bar.
TEST(MessageBoxDialogTest, BoxKeepsToTheScreenAndItsTextScrollsInside) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  std::string longReport = "以下 80 個のﾌｧｲﾙを作成しました。";
  // With the heading this makes 81 lines, meant to be taller than the available area.
  for (int page = 1; page <= 80; ++page) {
    longReport += "\r\n/home/me/novel/chapter" + std::to_string(page) + ".html";
  }
  const struct {
    std::string text;
    bool scrolls;
  } cases[] = {{longReport, true}, {"以下 1 個のﾌｧｲﾙを作成しました。\r\n/a.html", false}};
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.scrolls);
    MessageBoxDialog box(ContentOfMessageBox(testCase.text, MessageKind::Information, mbOK));
    const int answer = AnswerModalBox(
        [&box] { return box.exec(); },
        [&](QDialog& shown) {
          EXPECT_TRUE(available.contains(shown.frameGeometry())) << available.height();
          EXPECT_LE((shown.frameGeometry().center() - available.center()).manhattanLength(), 1);
          auto* area = shown.findChild<QScrollArea*>(QStringLiteral("textArea"));
          // A failed ASSERT leaves only this lambda. The box then stays open until AnswerModalBox
          // closes it with -1, so the answer check after it fails as well.
          ASSERT_NE(area, nullptr);
          EXPECT_EQ(area->verticalScrollBar()->isVisible(), testCase.scrolls);
          EXPECT_EQ(area->verticalScrollBar()->maximum() > 0, testCase.scrolls);
          // Every line is there, to be scrolled to.
          EXPECT_EQ(TextLabel(shown)->text(), TextWithLineBreaks(testCase.text));
          QPushButton* ok = ButtonsInRow(shown).front();
          EXPECT_TRUE(ok->isVisible());
          // The button's rectangle is mapped to the box's coordinates because its own position is
          // relative to its direct parent.
          EXPECT_TRUE(shown.rect().contains(QRect(ok->mapTo(&shown, QPoint()), ok->size())));
          QTest::mouseClick(ok, Qt::LeftButton);
        });
    EXPECT_EQ(answer, mrOk);
  }
}

}  // namespace
}  // namespace folimor
