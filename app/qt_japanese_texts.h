#pragma once

class QApplication;

namespace folimor {

// Makes Qt's own texts (the file dialogs' buttons and labels) Japanese, as the rest of the
// window is, whatever the user's locale.  Without Qt's translation files they stay as Qt has them.
void InstallQtJapaneseTexts(QApplication& application);

}  // namespace folimor
