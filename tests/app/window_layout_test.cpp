#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "app/widgets/radio_group.h"
#include "tests/app/window_fixture.h"

namespace folimor {
namespace {

using testing::WindowTest;

// How a control's stated rectangle holds: exactly, or as the edge a caption is aligned to, the
// caption growing away from it where the font needs more room.
enum class Fit { Exact, RightAligned, LeftAligned };

struct Placement {
  const char* name;
  const char* parent;
  QRect geometry;
  const char* text;
  const char* hint;
  bool readOnly = false;
  Fit fit = Fit::Exact;
};

QString TextOf(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return {};
}

class WindowLayoutTest : public WindowTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(WindowLayoutTest, EveryControlStandsInItsPlaceWithItsTextAndHint) {
  const Placement placements[] = {
      {"PageControl1", "fmMain", {6, 8, 457, 241}, "", ""},
      {"btLoad", "fmMain", {309, 254, 75, 25}, "読み込み", "設定ﾌｧｲﾙを読み込みます"},
      {"btSave", "fmMain", {389, 254, 75, 25}, "保存", "現在の設定をﾌｧｲﾙに保存します"},
      {"edWqzFileName", "fmMain", {8, 256, 297, 20}, nullptr, "", true},
      {"cbReport", "TabSheet2", {16, 40, 129, 17}, "処理終了を通知する", ""},
      {"cbBrowser", "TabSheet2", {16, 64, 153, 17}, "処理終了後ﾌﾞﾗｳｻﾞで開く", ""},
      {"Label6", "TabSheet2", {16, 92, 72, 12}, "ﾃｷｽﾄの記法", "", false, Fit::LeftAligned},
      {"coNotation", "TabSheet2", {96, 88, 121, 20}, "", ""},
      {"cbContents", "TabSheet2", {16, 116, 201, 17}, "目次ﾍﾟｰｼﾞ(index.html)を作る", ""},
      {"Label7",
       "TabSheet2",
       {16, 144, 201, 12},
       "入力ﾌｧｲﾙの文字ｺｰﾄﾞ",
       "",
       false,
       Fit::LeftAligned},
      {"coEncoding", "TabSheet2", {16, 160, 201, 20}, "", ""},
      {"Bevel2", "TabSheet2", {224, 8, 217, 201}, "", ""},
      {"Image1", "TabSheet2", {232, 16, 200, 185}, "", ""},
      {"Label1", "TabSheet1", {8, 16, 52, 12}, "雛形ﾌｧｲﾙ", "", false, Fit::LeftAligned},
      {"edFormatFile", "TabSheet1", {88, 12, 193, 20}, "", "", true},
      {"SpeedButton1", "TabSheet1", {280, 11, 23, 22}, "...", "雛形ﾌｧｲﾙを指定します"},
      {"Bevel1", "TabSheet1", {8, 40, 433, 9}, "", ""},
      {"Label2", "TabSheet1", {8, 64, 72, 12}, "本文挿入位置", "", false, Fit::RightAligned},
      {"edBody", "TabSheet1", {88, 60, 73, 20}, "", "本文に置換されるﾗﾍﾞﾙを指定します"},
      {"Label3",
       "TabSheet1",
       {252, 64, 100, 12},
       "次のﾍﾟｰｼﾞ挿入位置",
       "",
       false,
       Fit::RightAligned},
      {"edNext",
       "TabSheet1",
       {360, 60, 73, 20},
       "",
       "次のﾍﾟｰｼﾞのﾌｧｲﾙ名に置換されるﾗﾍﾞﾙを指定します"},
      {"Label5", "TabSheet1", {19, 88, 62, 12}, "ﾍﾟｰｼﾞﾅﾝﾊﾞｰ", "", false, Fit::RightAligned},
      {"edPage", "TabSheet1", {88, 84, 73, 20}, "", ""},
      {"Label4",
       "TabSheet1",
       {252, 88, 100, 12},
       "前のﾍﾟｰｼﾞ挿入位置",
       "",
       false,
       Fit::RightAligned},
      {"edPrev",
       "TabSheet1",
       {360, 84, 73, 20},
       "",
       "前のﾍﾟｰｼﾞのﾌｧｲﾙ名に置換されるﾗﾍﾞﾙを指定します"},
      {"lbPattern", "TabSheet1", {8, 112, 89, 89}, "", "変換時に適用されるﾗﾍﾞﾙのﾘｽﾄです"},
      {"spAdd", "TabSheet1", {104, 120, 23, 22}, "<<", "ﾘｽﾄに追加します"},
      {"spDelete", "TabSheet1", {104, 144, 23, 22}, "×", "ﾘｽﾄから削除します"},
      {"rgRep", "TabSheet1", {136, 116, 305, 85}, "rgRep", ""},
      {"edLabelName", "TabSheet1", {144, 112, 137, 20}, "", "ここにﾗﾍﾞﾙの書式を指定します"},
      {"edLine", "TabSheet1", {288, 136, 33, 20}, "1", "", true},
      {"udLine", "TabSheet1", {321, 136, 14, 20}, "", ""},
      {"edText", "TabSheet1", {256, 168, 177, 20}, "", ""},
  };
  for (const Placement& expected : placements) {
    SCOPED_TRACE(expected.name);
    QWidget* widget = control(expected.name);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
    const QRect actual = widget->geometry();
    switch (expected.fit) {
      case Fit::Exact:
        EXPECT_EQ(actual, expected.geometry);
        break;
      case Fit::RightAligned:
      case Fit::LeftAligned: {
        const auto* label = qobject_cast<QLabel*>(widget);
        ASSERT_NE(label, nullptr);
        const int captionWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_EQ(actual.width(), std::max(expected.geometry.width(), captionWidth));
        EXPECT_EQ(actual.top(), expected.geometry.top());
        EXPECT_EQ(actual.height(), expected.geometry.height());
        if (expected.fit == Fit::RightAligned) {
          EXPECT_EQ(actual.right(), expected.geometry.right());
          EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        } else {
          EXPECT_EQ(actual.left(), expected.geometry.left());
          EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        }
        break;
      }
    }
    EXPECT_TRUE(widget->parentWidget()->rect().contains(actual)) << "cut off by its parent";
    if (expected.text) {
      EXPECT_EQ(TextOf(widget), QString::fromUtf8(expected.text));
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(expected.hint));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->isReadOnly(), expected.readOnly);
    }
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), 12);
    EXPECT_EQ(widget->font(), window_->font());
  }
}

TEST_F(WindowLayoutTest, WindowHasAFixedClientAreaAndNoMaximiseButton) {
  EXPECT_EQ(window_->size(), QSize(469, 281));
  EXPECT_EQ(window_->minimumSize(), QSize(469, 281));
  EXPECT_EQ(window_->maximumSize(), QSize(469, 281));
  const Qt::WindowFlags flags = window_->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window_->palette().color(QPalette::Window), window_->palette().color(QPalette::Button));
  const QFont font = window_->font();
  EXPECT_EQ(font.families(), (QStringList{"ＭＳ Ｐゴシック", "IPAPGothic"}));
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_EQ(font.weight(), QFont::Normal);
  EXPECT_FALSE(font.italic());
}

TEST_F(WindowLayoutTest, ProcessingPageIsInFrontOfTheBehaviourPage) {
  auto* pages = control<QTabWidget>("PageControl1");
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->tabText(0), QStringLiteral("動作設定"));
  EXPECT_EQ(pages->widget(0), control("TabSheet2"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("処理設定"));
  EXPECT_EQ(pages->widget(1), control("TabSheet1"));
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_TRUE(control("edBody")->isVisible());
  EXPECT_FALSE(control("cbReport")->isVisible());
}

TEST_F(WindowLayoutTest, NotationChoiceOffersEachNotationBesideThePictureAndStartsAtNone) {
  auto* notation = control<QComboBox>("coNotation");
  QStringList names;
  for (int index = 0; index < notation->count(); ++index) names << notation->itemText(index);
  EXPECT_EQ(names, (QStringList{QStringLiteral("なし"), QStringLiteral("青空文庫"),
                                QStringLiteral("小説家になろう"), QStringLiteral("カクヨム")}));
  EXPECT_EQ(notation->currentIndex(), 0);
  EXPECT_LT(notation->geometry().right(), control("Bevel2")->geometry().left());
  EXPECT_LE(control("Label6")->geometry().right(), notation->geometry().left())
      << "the caption runs under the box";
}

TEST_F(WindowLayoutTest, CharacterSetChoiceOffersAutomaticLocaleAndTheNamedSets) {
  auto* encoding = control<QComboBox>("coEncoding");
  QStringList names;
  for (int index = 0; index < encoding->count(); ++index) names << encoding->itemText(index);
  EXPECT_EQ(names, (QStringList{QStringLiteral("自動判別"), QStringLiteral("ロケールのまま"),
                                "Shift_JIS", "UTF-8", "EUC-JP", "GB18030", "Big5"}));
  EXPECT_EQ(encoding->currentIndex(), 0);
  EXPECT_LT(encoding->geometry().right(), control("Bevel2")->geometry().left());
  EXPECT_LE(control("Label7")->geometry().bottom(), encoding->geometry().top())
      << "the caption runs under the box";
}

TEST_F(WindowLayoutTest, RuleKindOptionsShareTheGroupBelowItsCaption) {
  auto* group = control<RadioGroup>("rgRep");
  auto* page = control("TabSheet1");
  const struct {
    const char* caption;
    QRect rowOnPage;
  } options[] = {{"指定行のﾃｷｽﾄに置換", {144, 129, 295, 34}},
                 {"指定ﾃｷｽﾄに置換", {144, 163, 295, 34}}};
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    QAbstractButton* option = group->option(index);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), QString::fromUtf8(options[index].caption));
    EXPECT_EQ(QRect(option->mapTo(page, QPoint(0, 0)), option->size()), options[index].rowOnPage);
  }
  EXPECT_EQ(group->itemIndex(), 0);
  EXPECT_TRUE(group->option(0)->isChecked());
  EXPECT_FALSE(group->option(1)->isChecked());
}

// What the page shows, drawn offscreen.
QImage PageImage(QWidget* page) { return page->grab().toImage(); }

TEST_F(WindowLayoutTest, LabelBoxHidesTheRuleKindCaption) {
  auto* page = control("TabSheet1");
  auto* group = control<QGroupBox>("rgRep");
  const QImage withCaption = PageImage(page);
  group->setTitle(QString());
  const QImage withoutCaption = PageImage(page);
  EXPECT_EQ(withCaption, withoutCaption);

  // Without the label box in front, the caption does show.
  control("edLabelName")->hide();
  const QImage uncoveredWithoutCaption = PageImage(page);
  group->setTitle(QStringLiteral("rgRep"));
  EXPECT_NE(PageImage(page), uncoveredWithoutCaption);
}

TEST_F(WindowLayoutTest, FilesDroppedOnAnyControlAreTheWindowsToTake) {
  for (QWidget* child : window_->findChildren<QWidget*>()) {
    if (child->window() == window_.get()) {
      EXPECT_FALSE(child->acceptDrops()) << child->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace folimor
