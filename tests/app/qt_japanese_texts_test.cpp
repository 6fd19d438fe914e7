#include "app/qt_japanese_texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace folimor {
namespace {

// Qt's own buttons, as the file dialogs show them, speak Japanese once the texts are installed.
TEST(QtJapaneseTextsTest, QtsOwnButtonsSpeakJapanese) {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(translations + "/qtbase_ja.qm")) {
    GTEST_SKIP() << "Qt's Japanese translation is not installed (Debian qt6-translations-l10n)";
  }
  InstallQtJapaneseTexts(*qApp);
  const QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  const QString open = buttons.button(QDialogButtonBox::Open)->text();
  const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
  // The other window tests expect Qt's texts as they were.
  qDeleteAll(qApp->findChildren<QTranslator*>());

  EXPECT_EQ(open.toStdString(), "開く");
  EXPECT_EQ(cancel.toStdString(), "キャンセル");
}

}  // namespace
}  // namespace folimor
