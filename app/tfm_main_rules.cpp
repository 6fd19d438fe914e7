#include <string>

#include <QLineEdit>

#include "app/tfm_main.h"
#include "app/widgets/list_box.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/up_down.h"

namespace folimor {

// "<<": adds the editor's rule, replacing one of the same label (letter case ignored) once the
// user agrees.
void TfmMain::spAddClick() {
  const std::string label = editorText(edLabelName);
  if (label.empty()) {
    presenter_.ShowMessageBox("ﾗﾍﾞﾙ名を入力して下さい。", MessageKind::Warning, mbOK);
    return;
  }
  const int existing = patternList_.IndexOfLabel(label);
  if (existing >= 0) {
    const int answer = presenter_.ShowMessageBox("上書きしてもよろしいですか？",
                                                 MessageKind::Confirmation, mbYes | mbNo);
    if (answer == mrNo) return;
    patternList_.Delete(existing);
  }
  addEditorRule();
}

// "×": removes the selected rule without asking.
void TfmMain::spDeleteClick() {
  const int selected = lbPattern->selectedRow();
  if (selected < 0) return;
  patternList_.Delete(selected);
}

// Shows the selected rule in the editor, its line and its text whatever its kind.
void TfmMain::lbPatternClick() {
  const int selected = lbPattern->selectedRow();
  if (selected < 0) return;
  const TPattern& rule = patternList_.PatternAt(selected);
  setEditorText(edLabelName, patternList_.LabelAt(selected));
  rgRep->setItemIndex(rule.Kind == PatternKind::LineText ? 0 : 1);
  udLine->setPosition(rule.Line);
  setEditorText(edText, rule.Text);
}

// Coming back into the list writes the editor's rule over the selected one, as it stands.
void TfmMain::lbPatternEnter() {
  const int selected = lbPattern->selectedRow();
  if (selected < 0) return;
  patternList_.Delete(selected);
  addEditorRule();
}

void TfmMain::addEditorRule() {
  patternList_.AddPattern(editorText(edLabelName), rgRep->itemIndex(), udLine->position(),
                          editorText(edText));
}

}  // namespace folimor
