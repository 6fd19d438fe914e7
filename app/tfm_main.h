#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "app/pattern_list_model.h"
#include "app/program_services.h"
#include "app/run_session.h"
#include "app/wait_cursor_presenter.h"
#include "conversion/pattern_list.h"
#include "settings/preferences.h"
#include "settings/settings_editors.h"

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace folimor {

class Bevel;
class ListBox;
class RadioGroup;
class RunProgressBox;
class UpDown;

// The program's only window: a fixed layout of two pages holding the conversion settings, the
// rule editor, the end-of-run options and the settings file in use.  Its controls are the home of
// the settings while the program runs; the run session reaches them through the editor
// interfaces the window implements.
class TfmMain : public QWidget, public SettingsEditors, public PreferenceControls {
  Q_OBJECT

 public:
  // Builds the controls, then starts up: caption, preferences, settings file, and the window
  // shown centred.  (Batch work runs without the window.)
  TfmMain(const ProgramServices& services, const std::string& programPath,
          QWidget* parent = nullptr);

  // SettingsEditors: the template box, the four label boxes and the rule list.
  std::string fieldText(SettingsField field) const override;
  void setFieldText(SettingsField field, const std::string& text) override;
  TPatternList& patternList() override { return patternList_; }
  const TPatternList& patternList() const override { return patternList_; }

  // PreferenceControls: the two end-of-run options, the settings file in use, the notation and
  // the contents pages.
  bool reportTicked() const override;
  void setReportTicked(bool ticked) override;
  bool browserTicked() const override;
  void setBrowserTicked(bool ticked) override;
  std::string wqzFileName() const override;
  void setWqzFileName(const std::string& path) override;
  NotationKind notation() const override;
  void setNotation(NotationKind notation) override;
  std::string sourceEncoding() const override;
  void setSourceEncoding(const std::string& encoding) override;
  bool contentsTicked() const override;
  void setContentsTicked(bool ticked) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void FormCreate(const std::string& programPath);
  void FormShow();
  void FormClose();
  void SpeedButton1Click();
  void spAddClick();
  void spDeleteClick();
  void lbPatternClick();
  void btSaveClick();
  void btLoadClick();
  void lbPatternEnter();
  void WMDropFiles(const std::vector<std::string>& paths);
  bool takesDrop(const QDropEvent& event) const;
  void showCentred();
  // Connects the controls' events to their handlers; each handler's errors go to the general
  // error report.
  void connectHandlers();
  void runHandler(void (TfmMain::*handler)());
  // Adds the rule that the rule editor shows.
  void addEditorRule();

  // Layout, in tfm_main_layout.cpp.
  void createControls();
  void createWindowControls();
  void createBehaviourPage();
  void createProcessingPage();
  void setKeyboardOrder();

  QLineEdit* fieldEditor(SettingsField field) const;
  std::string editorText(const QLineEdit* editor) const;
  void setEditorText(QLineEdit* editor, const std::string& text);

  // The window's font, "ＭＳ Ｐゴシック" or its stand-in at 12 pixels; rows of the rule list hold
  // its whole height, descenders included.
  static constexpr int kFontPixelSize = 12;
  static QFont windowFont();

  const CodePage& codePage_;
  FileDialogRunner& fileDialogs_;
  TPatternList patternList_;
  PatternListModel patternListModel_;
  WaitCursorPresenter presenter_;
  RunSession session_;
  RunProgressBox* progressBox_ = nullptr;
  bool runInProgress_ = false;

  // The window's components.
  QPushButton* btSave = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* edBody = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* edPrev = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* edNext = nullptr;
  QToolButton* spAdd = nullptr;
  QToolButton* spDelete = nullptr;
  ListBox* lbPattern = nullptr;
  RadioGroup* rgRep = nullptr;
  UpDown* udLine = nullptr;
  QLineEdit* edLine = nullptr;
  QLineEdit* edText = nullptr;
  QLineEdit* edLabelName = nullptr;
  QWidget* TabSheet2 = nullptr;
  QCheckBox* cbReport = nullptr;
  QCheckBox* cbBrowser = nullptr;
  QLabel* Label6 = nullptr;
  QComboBox* coNotation = nullptr;
  QLabel* Label7 = nullptr;
  QComboBox* coEncoding = nullptr;
  QCheckBox* cbContents = nullptr;
  Bevel* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QPushButton* btLoad = nullptr;
  QLineEdit* edFormatFile = nullptr;
  QLineEdit* edWqzFileName = nullptr;
  Bevel* Bevel2 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* edPage = nullptr;
};

}  // namespace folimor
