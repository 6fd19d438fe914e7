/*
 * Carries the settings between the window's controls and the callers of its editor interfaces.
 * Texts are Unicode in the boxes and in the code page outside them, and editorText and
 * setEditorText convert between the two. The combo boxes are read and set by position, so their
 * items must stay in the order in which the layout code fills them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "app/tfm_main.h"
#include "conversion/source_encoding.h"

namespace folimor {

QLineEdit* TfmMain::fieldEditor(SettingsField field) const {
  switch (field) {
    case SettingsField::ModelFile:
      return edFormatFile;
    case SettingsField::Body:
      return edBody;
    case SettingsField::PrevHTML:
      return edPrev;
    case SettingsField::NextHTML:
      return edNext;
    case SettingsField::PageNumber:
      return edPage;
  }
  // Reached only by a value that is none of the enumerators above.
  return edBody;
}

std::string TfmMain::editorText(const QLineEdit* editor) const {
  return codePage_.fromUtf8(editor->text().toStdString());
}

void TfmMain::setEditorText(QLineEdit* editor, const std::string& text) {
  editor->setText(QString::fromStdString(codePage_.toUtf8(text)));
  // A text too long for its box shows from its beginning.
  editor->setCursorPosition(0);
}

std::string TfmMain::fieldText(SettingsField field) const { return editorText(fieldEditor(field)); }

void TfmMain::setFieldText(SettingsField field, const std::string& text) {
  setEditorText(fieldEditor(field), text);
}

bool TfmMain::reportTicked() const { return cbReport->isChecked(); }

void TfmMain::setReportTicked(bool ticked) { cbReport->setChecked(ticked); }

bool TfmMain::browserTicked() const { return cbBrowser->isChecked(); }

void TfmMain::setBrowserTicked(bool ticked) { cbBrowser->setChecked(ticked); }

NotationKind TfmMain::notation() const {
  // A position that stands for no notation is read as None.
  return NotationOfNumber(coNotation->currentIndex()).value_or(NotationKind::None);
}

void TfmMain::setNotation(NotationKind notation) {
  // The enumerator's number is the position in the box, so NotationNames() must list the names in
  // the enumerators' order.
  coNotation->setCurrentIndex(static_cast<int>(notation));
}

std::string TfmMain::sourceEncoding() const {
  // Qt gives -1 when nothing is selected; unless raised to 0 first, it would become a huge index
  // past the end of the table.
  const auto index = static_cast<std::size_t>(std::max(0, coEncoding->currentIndex()));
  return std::string(kSourceEncodingChoices[index].stored);
}

void TfmMain::setSourceEncoding(const std::string& encoding) {
  coEncoding->setCurrentIndex(static_cast<int>(SourceEncodingIndex(encoding)));
}

bool TfmMain::contentsTicked() const { return cbContents->isChecked(); }

void TfmMain::setContentsTicked(bool ticked) { cbContents->setChecked(ticked); }

std::string TfmMain::wqzFileName() const { return editorText(edWqzFileName); }

void TfmMain::setWqzFileName(const std::string& path) { setEditorText(edWqzFileName, path); }

}  // namespace folimor
