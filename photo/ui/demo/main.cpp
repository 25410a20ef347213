// The save prompts, the saving-finished dialog and the Advance Repair dialogs as a
// screenshot catalogue, at the scale and language of each run.
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/saving_finish_dlg.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Clears every flag before setting one, so at most one language is on. A language without a flag
// leaves all of them clear, which the dialogs read as English.
void setLanguage(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[i] = 1;
}

// Has to run before a dialog is constructed, since the constructors lay out and pick pictures by
// gState.uiScale.
void scaleNow() { gState.uiScale = ui::measureUiScale(); }

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    // The prompts read these values while they are being built or prepared, so they are set before
    // any entry can run.
    gState.outputFolderName = "RepairedFiles";
    gState.destinationFolder = QDir::homePath();
    gState.existingFileName = "IMG_0001.jpg";
    // This path carries its closing slash; destinationFolder has none, because FolderExist adds
    // the slash itself.
    gState.saveFolderPath = QDir::homePath() + "/";
    gState.outputImageCount = 2;
    ui::ScreenshotCatalogue catalogue;
    catalogue.add("folder-exists", [] {
        scaleNow();
        return static_cast<QWidget*>(new FolderExist());
    });
    catalogue.add("file-exists", [] {
        scaleNow();
        auto* d = new AlreadyExistFileDlg(nullptr);
        // The constructor alone doesn't prepare the prompt for a file; this call does, from
        // gState.existingFileName.
        d->InitFileNames();
        return static_cast<QWidget*>(d);
    });
    catalogue.add("saving-finished", [] {
        scaleNow();
        return static_cast<QWidget*>(new SavingFinishDlg(nullptr, QDir::homePath() + "/RepairedFiles"));
    });
    catalogue.add("advance-repair-jpeg", [] {
        scaleNow();
        auto* d = new AdvancedRepairDlg(nullptr, "", nullptr);
        d->label->setText(photoui::advanceRepairText("jpg", 0));
        return static_cast<QWidget*>(d);
    });
    catalogue.add("sample-file-jpeg", [] {
        scaleNow();
        auto* d = new ReferenceFileDlg(nullptr, "");
        d->RefPath_Edit->setText("/home/user/Pictures/sample.jpg");
        // The texts are looked up in the AdvancedRepairDlg context, though the dialog is a
        // ReferenceFileDlg.
        d->label->setText(QCoreApplication::translate("AdvancedRepairDlg", "Add a sample JPEG:"));
        d->RefRepairBtn->setText(QCoreApplication::translate("AdvancedRepairDlg", "Repair"));
        d->refe_CheckBox->setEnabled(true);
        return static_cast<QWidget*>(d);
    });
    const int rc = ui::screenshotMain(app.arguments(), catalogue, setLanguage);
    const QStringList missing = ui::missingPictures(ui::requestedPictures());
    for (const QString& m : missing)
        qWarning("missing picture %s", qPrintable(m));
    // A missing picture turns even a successful run into exit code 1.
    return missing.isEmpty() ? rc : 1;
}
