/*
 * Builds the window's controls at fixed pixel positions, each counted from the corner of its
 * parent. createControls sets up the window itself, then has the frame around the pages and the
 * two pages built, puts the pages into the tab control and last links the keyboard order. That
 * order of calls matters: the pages need PageControl1 to join, and the keyboard order needs every
 * control it names, already inside the window. The small creation functions share the naming,
 * placing and focus rules, and Qt parents own what they create.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/tfm_main.h"
#include "app/widgets/bevel.h"
#include "app/widgets/list_box.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/up_down.h"
#include "app/window_picture.h"
#include "conversion/source_encoding.h"

namespace folimor {

namespace {

// The size inside the window's frame; createControls makes it fixed, so the positions below need
// no rearranging.
constexpr QSize kClientSize(469, 281);
constexpr std::int16_t kFirstLine = 1;
constexpr std::int16_t kLastLine = 100;

// Names and places a control and hands it back with its own type, so that creating, placing and
// storing it fit into one statement.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& geometry) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return control;
}

QLineEdit* CreateEdit(QWidget* parent, const char* name, const QRect& geometry,
                      const QString& hint = QString()) {
  auto* edit = Placed(new QLineEdit(parent), name, geometry);
  edit->setToolTip(hint);
  // Files dropped anywhere on the window are the window's to convert.
  edit->setAcceptDrops(false);
  return edit;
}

// A box that shows what the program puts into it: typing changes nothing and Tab passes it by.
QLineEdit* CreateReadOnlyEdit(QWidget* parent, const char* name, const QRect& geometry) {
  // Going through CreateEdit makes this box refuse drops as well.
  auto* edit = CreateEdit(parent, name, geometry);
  edit->setReadOnly(true);
  // A click can still put the cursor into the box, to select and copy a text too long to show
  // whole.
  edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

// A caption that keeps its edge on the side it is aligned to and grows away from it where the
// font needs more room than `geometry` gives.
QLabel* CreateLabel(QWidget* parent, const char* name, const QRect& geometry,
                    const QString& caption, Qt::Alignment alignment) {
  // Placed is not used here, because the geometry is known only once the caption has been
  // measured.
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(alignment | Qt::AlignVCenter);
  QRect fitting = geometry;
  const int captionWidth = label->fontMetrics().horizontalAdvance(caption);
  if (captionWidth > fitting.width()) {
    if (alignment & Qt::AlignRight) {
      // right() is left + width - 1, hence the + 1. A box at left 8 with width 72 has right() 79;
      // a caption 80 wide moves the left edge to 79 + 1 - 80 = 0, and the right edge stays at 79.
      fitting.setLeft(fitting.right() + 1 - captionWidth);
    } else {
      // setWidth keeps the left edge, so the caption grows to the right.
      fitting.setWidth(captionWidth);
    }
  }
  label->setGeometry(fitting);
  return label;
}

// A flat button that leaves the keyboard focus where it is.
QToolButton* CreateFlatButton(QWidget* parent, const char* name, const QRect& geometry,
                              const QString& caption, const QString& hint) {
  auto* button = Placed(new QToolButton(parent), name, geometry);
  button->setText(caption);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  // Without focus these buttons have no place in setKeyboardOrder.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QRect& geometry,
                          const QString& caption, const QString& hint) {
  auto* button = Placed(new QPushButton(caption, parent), name, geometry);
  button->setToolTip(hint);
  return button;
}

}  // namespace

// The constructor also measures the row height of the rule list with this font, so a change here
// changes the rows too.
QFont TfmMain::windowFont() {
  QFont font(QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  // Set in pixels, as the layout is, so that the text does not grow with the screen's resolution
  // while the boxes stay as they are.
  font.setPixelSize(kFontPixelSize);
  font.setWeight(QFont::Normal);
  return font;
}

void TfmMain::createControls() {
  setObjectName(QStringLiteral("fmMain"));
  // CustomizeWindowHint drops the default decorations, so just those named here are asked for;
  // there is no maximise button, as the size is fixed.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  setFont(windowFont());
  QPalette buttonFace = palette();
  // The window's background takes the colour of its buttons.
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);

  createWindowControls();
  createBehaviourPage();
  createProcessingPage();
  // addTab gives the page its parent; until then it belongs to no widget. The order of the two
  // calls is the order of the tabs.
  PageControl1->addTab(TabSheet2, QStringLiteral("動作設定"));
  PageControl1->addTab(TabSheet1, QStringLiteral("処理設定"));
  // Otherwise the tab added first, TabSheet2, would be the one in front.
  PageControl1->setCurrentWidget(TabSheet1);
  setKeyboardOrder();
}

void TfmMain::createWindowControls() {
  PageControl1 = Placed(new QTabWidget(this), "PageControl1", {6, 8, 457, 241});
  btLoad = CreateButton(this, "btLoad", {309, 254, 75, 25}, QStringLiteral("読み込み"),
                        QStringLiteral("設定ﾌｧｲﾙを読み込みます"));
  btSave = CreateButton(this, "btSave", {389, 254, 75, 25}, QStringLiteral("保存"),
                        QStringLiteral("現在の設定をﾌｧｲﾙに保存します"));
  edWqzFileName = CreateReadOnlyEdit(this, "edWqzFileName", {8, 256, 297, 20});
  QPalette buttonFace = edWqzFileName->palette();
  // Base is the background of a text box; in the button colour the box blends into the window,
  // which shows that it is not for typing.
  buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
  edWqzFileName->setPalette(buttonFace);
}

void TfmMain::createBehaviourPage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  cbReport = Placed(new QCheckBox(QStringLiteral("処理終了を通知する"), TabSheet2), "cbReport",
                    {16, 40, 129, 17});
  cbBrowser = Placed(new QCheckBox(QStringLiteral("処理終了後ﾌﾞﾗｳｻﾞで開く"), TabSheet2),
                     "cbBrowser", {16, 64, 153, 17});
  Label6 = CreateLabel(TabSheet2, "Label6", {16, 92, 72, 12}, QStringLiteral("ﾃｷｽﾄの記法"),
                       Qt::AlignLeft);
  coNotation = Placed(new QComboBox(TabSheet2), "coNotation", {96, 88, 121, 20});
  // The position each name gets here is the number that notation() and setNotation() work with.
  for (const std::string& name : NotationNames()) {
    coNotation->addItem(QString::fromStdString(name));
  }
  cbContents = Placed(new QCheckBox(QStringLiteral("目次ﾍﾟｰｼﾞ(index.html)を作る"), TabSheet2),
                      "cbContents", {16, 116, 201, 17});
  Label7 = CreateLabel(TabSheet2, "Label7", {16, 144, 201, 12},
                       QStringLiteral("入力ﾌｧｲﾙの文字ｺｰﾄﾞ"), Qt::AlignLeft);
  coEncoding = Placed(new QComboBox(TabSheet2), "coEncoding", {16, 160, 201, 20});
  // sourceEncoding() uses the position in the box as an index into this same table, so every
  // choice must be added, in the table's order.
  for (const SourceEncodingChoice& choice : kSourceEncodingChoices) {
    coEncoding->addItem(
        QString::fromUtf8(choice.caption.data(), static_cast<qsizetype>(choice.caption.size())));
  }
  Bevel2 = Placed(new Bevel(Bevel::Shape::RaisedBox, TabSheet2), "Bevel2", {224, 8, 217, 201});
  const QPixmap picture = QPixmap::fromImage(WindowPicture());
  // The label takes the picture's own size and starts 8 pixels inside the corner of Bevel2 (224 +
  // 8, 8 + 8). Being created after the bevel, it lies in front of it.
  Image1 = Placed(new QLabel(TabSheet2), "Image1", QRect(QPoint(232, 16), picture.size()));
  Image1->setPixmap(picture);
}

void TfmMain::createProcessingPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  Label1 =
      CreateLabel(TabSheet1, "Label1", {8, 16, 52, 12}, QStringLiteral("雛形ﾌｧｲﾙ"), Qt::AlignLeft);
  edFormatFile = CreateReadOnlyEdit(TabSheet1, "edFormatFile", {88, 12, 193, 20});
  // The box before it covers the columns 88 to 280, so the button overlaps its last one and,
  // created later, lies on top.
  SpeedButton1 = CreateFlatButton(TabSheet1, "SpeedButton1", {280, 11, 23, 22},
                                  QStringLiteral("..."), QStringLiteral("雛形ﾌｧｲﾙを指定します"));
  Bevel1 = Placed(new Bevel(Bevel::Shape::LoweredTopLine, TabSheet1), "Bevel1", {8, 40, 433, 9});

  Label2 = CreateLabel(TabSheet1, "Label2", {8, 64, 72, 12}, QStringLiteral("本文挿入位置"),
                       Qt::AlignRight);
  edBody = CreateEdit(TabSheet1, "edBody", {88, 60, 73, 20},
                      QStringLiteral("本文に置換されるﾗﾍﾞﾙを指定します"));
  Label3 = CreateLabel(TabSheet1, "Label3", {252, 64, 100, 12}, QStringLiteral("次のﾍﾟｰｼﾞ挿入位置"),
                       Qt::AlignRight);
  edNext = CreateEdit(TabSheet1, "edNext", {360, 60, 73, 20},
                      QStringLiteral("次のﾍﾟｰｼﾞのﾌｧｲﾙ名に置換されるﾗﾍﾞﾙを指定します"));
  Label5 = CreateLabel(TabSheet1, "Label5", {19, 88, 62, 12}, QStringLiteral("ﾍﾟｰｼﾞﾅﾝﾊﾞｰ"),
                       Qt::AlignRight);
  edPage = CreateEdit(TabSheet1, "edPage", {88, 84, 73, 20});
  Label4 = CreateLabel(TabSheet1, "Label4", {252, 88, 100, 12}, QStringLiteral("前のﾍﾟｰｼﾞ挿入位置"),
                       Qt::AlignRight);
  edPrev = CreateEdit(TabSheet1, "edPrev", {360, 84, 73, 20},
                      QStringLiteral("前のﾍﾟｰｼﾞのﾌｧｲﾙ名に置換されるﾗﾍﾞﾙを指定します"));

  lbPattern = Placed(new ListBox(TabSheet1), "lbPattern", {8, 112, 89, 89});
  lbPattern->setToolTip(QStringLiteral("変換時に適用されるﾗﾍﾞﾙのﾘｽﾄです"));
  // The model is a member of the window, built before the constructor's body calls createControls,
  // so it is ready here.
  lbPattern->setModel(&patternListModel_);

  spAdd = CreateFlatButton(TabSheet1, "spAdd", {104, 120, 23, 22}, QStringLiteral("<<"),
                           QStringLiteral("ﾘｽﾄに追加します"));
  spDelete = CreateFlatButton(TabSheet1, "spDelete", {104, 144, 23, 22}, QStringLiteral("×"),
                              QStringLiteral("ﾘｽﾄから削除します"));

  rgRep = Placed(
      new RadioGroup(QStringLiteral("rgRep"),
                     {QStringLiteral("指定行のﾃｷｽﾄに置換"), QStringLiteral("指定ﾃｷｽﾄに置換")},
                     TabSheet1),
      "rgRep", {136, 116, 305, 85});
  // The rule editor's boxes lie in front of the group; the label box hides its caption.
  edLabelName = CreateEdit(TabSheet1, "edLabelName", {144, 112, 137, 20},
                           QStringLiteral("ここにﾗﾍﾞﾙの書式を指定します"));
  // These boxes are children of the page and not of rgRep, so their positions count from the
  // page's corner. They must be created after the group, or it would cover them.
  edLine = CreateReadOnlyEdit(TabSheet1, "edLine", {288, 136, 33, 20});
  // Stands directly against the right edge of edLine: 288 + 33 = 321.
  udLine = Placed(new UpDown(kFirstLine, kLastLine, TabSheet1), "udLine", {321, 136, 14, 20});
  // edLine takes no typing, so the user changes the line number through these arrows; the box has
  // to exist before it is tied to them.
  udLine->setAssociate(edLine);
  edText = CreateEdit(TabSheet1, "edText", {256, 168, 177, 20});
}

void TfmMain::setKeyboardOrder() {
  // Written out because it differs from the order of creation: edNext is created before edPrev but
  // follows it here. Controls of both pages share one chain, and Tab skips those on the hidden
  // page.
  const QList<QWidget*> order = {PageControl1->tabBar(),
                                 cbReport,
                                 cbBrowser,
                                 coNotation,
                                 cbContents,
                                 coEncoding,
                                 edBody,
                                 edPrev,
                                 edNext,
                                 lbPattern,
                                 edLabelName,
                                 rgRep->option(0),
                                 rgRep->option(1),
                                 edText,
                                 edLine,
                                 edFormatFile,
                                 edPage,
                                 btLoad,
                                 btSave,
                                 edWqzFileName};
  // Starts at 1 because each step links a control to the one before it: the 20 entries give 19
  // links, the last from btSave to edWqzFileName.
  for (qsizetype index = 1; index < order.size(); ++index) {
    // The links have to be made from the front of the list to the back, since each call moves the
    // second control to just after the first.
    setTabOrder(order[index - 1], order[index]);
  }
}

}  // namespace folimor
