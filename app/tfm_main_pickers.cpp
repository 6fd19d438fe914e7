#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

#include "app/tfm_main.h"
#include "platform/path_syntax.h"
#include "settings/settings_file.h"

namespace folimor {

namespace {

// One entry of a dialog's file-type list: the name it shows and the names it lets through.
struct NameFilter {
  const char* name;
  const char* patterns;
};

// How a file dialog is set up for one use.
struct FileDialogSetup {
  const char* title;
  const char* defaultSuffix;        // given to a name typed without an extension
  std::vector<NameFilter> filters;  // the first is chosen
  QFileDialog::AcceptMode acceptMode;
};

const std::vector<NameFilter> kSettingsFileFilters = {{"設定ﾌｧｲﾙ (*.wqz)", "*.wqz"}};

const FileDialogSetup kTemplatePicker{
    "開く", "htm", {{"HTMLﾌｧｲﾙ", "*.htm *.html"}, {"全てのﾌｧｲﾙ", "*"}}, QFileDialog::AcceptOpen};
const FileDialogSetup kSettingsLoader{"読み込み", "wqz", kSettingsFileFilters,
                                      QFileDialog::AcceptOpen};
const FileDialogSetup kSettingsSaver{"保存", "wqz", kSettingsFileFilters, QFileDialog::AcceptSave};

// `folder` when it exists; else, as the system's dialogs do, the current folder.
QString OpeningFolder(const std::string& folder) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(folder));
  return QFileInfo(path).isDir() ? path : QDir::currentPath();
}

// The detail view's size, type and date columns as wide as their texts; the name takes the rest.
void FitColumnsToContents(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Sets `dialog` up: Qt's own dialog everywhere, one file that need not exist, no question before
// replacing a file, the file types shown by their names alone, opening in `folder`.
void Prepare(QFileDialog& dialog, const FileDialogSetup& setup, const std::string& folder) {
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(QString::fromUtf8(setup.title));
  dialog.setAcceptMode(setup.acceptMode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromUtf8(setup.defaultSuffix));
  QStringList filters;
  for (const NameFilter& filter : setup.filters) {
    filters << QString::fromUtf8(filter.name) + " (" + QString::fromUtf8(filter.patterns) + ")";
  }
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.front());
  dialog.setDirectory(OpeningFolder(folder));
  dialog.setSizeGripEnabled(true);
  FitColumnsToContents(dialog);
}

// Each use has a dialog of its own, so it starts with an empty file name.
std::optional<std::string> ChooseFile(FileDialogRunner& runner, QWidget* window, const char* name,
                                      const FileDialogSetup& setup, const std::string& folder) {
  return ChooseWithNewDialog(runner, window, name,
                             [&](QFileDialog& dialog) { Prepare(dialog, setup, folder); });
}

}  // namespace

// "...": the template picker.
void TfmMain::SpeedButton1Click() {
  RememberedPaths& paths = session_.rememberedPaths();
  const std::optional<std::string> chosen =
      ChooseFile(fileDialogs_, this, "OpenDialog1", kTemplatePicker, paths.ModelFileDir);
  if (!chosen) return;
  setFieldText(SettingsField::ModelFile, *chosen);
  paths.ModelFileDir = PathSyntax::native(codePage_).folderOf(*chosen);
}

// "保存": the settings file in use is the chosen one, also when writing it fails.
void TfmMain::btSaveClick() {
  const std::optional<std::string> chosen = ChooseFile(
      fileDialogs_, this, "SaveDialog1", kSettingsSaver, session_.rememberedPaths().WqzFileDir);
  if (!chosen) return;
  setWqzFileName(*chosen);
  SaveSettingsFile(*chosen, *this, codePage_);
}

// "読み込み": a file that fails to load keeps the settings file in use and its folder.
void TfmMain::btLoadClick() {
  RememberedPaths& paths = session_.rememberedPaths();
  const std::optional<std::string> chosen =
      ChooseFile(fileDialogs_, this, "OpenDialog1", kSettingsLoader, paths.WqzFileDir);
  if (!chosen) return;
  LoadSettingsFile(*chosen, *this, codePage_);
  setWqzFileName(*chosen);
  paths.WqzFileDir = PathSyntax::native(codePage_).folderOf(*chosen);
}

}  // namespace folimor
