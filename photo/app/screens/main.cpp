// Brimlow's screenshot catalogue: the main window's two screens and its dialogs.
#include "photo/app/browse_repair_dlg.h"
#include "photo/app/startup.h"
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/saving_finish_dlg.h"
#include "photo/update/update_screens.h"
#include "platform/settings_store.h"
#include "ui/pictures.h"
#include "ui/screenshots.h"
#include "ui/scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

namespace {

void setLanguage(ui::Lang lang) {
    static QList<QTranslator*> installed;
    for (QTranslator* t : installed)
        QCoreApplication::removeTranslator(t);
    installed.clear();
    gState.languageFlags.fill(0);
    gState.languageFlags[size_t(ui::flagIndex(lang, ui::kBrimlowFlagOrder))] = 1;
    const brimlow::TranslatorPair pair = brimlow::translators(lang);
    pair.qtTranslator->load(brimlow::qtTranslationFile(lang), brimlow::translationFolder(lang));
    pair.programTranslator->load(brimlow::programTranslationFile(lang), brimlow::translationFolder(lang));
    for (QTranslator* t : {pair.qtTranslator, pair.programTranslator}) {
        QCoreApplication::installTranslator(t);
        installed.append(t);
    }
}

template <typename Dialog>
QWidget* dialog() {
    gState.uiScale = ui::measureUiScale();
    return new Dialog(nullptr);
}

void scaleNow() { gState.uiScale = ui::measureUiScale(); }

// The save prompts, the saving-finished dialog and the not-saved message.
void addSaveScreens(ui::ScreenshotCatalogue& catalogue) {
    gState.outputFolderName = QStringLiteral("RepairedFiles");
    gState.destinationFolder = QDir::homePath();
    gState.existingFileName = QStringLiteral("IMG_0001.jpg");
    gState.saveFolderPath = QDir::homePath() + QLatin1Char('/');
    gState.outputImageCount = 2;
    catalogue.add(QStringLiteral("folder-exists"), [] {
        scaleNow();
        return static_cast<QWidget*>(new FolderExist());
    });
    catalogue.add(QStringLiteral("file-exists"), [] {
        scaleNow();
        auto* d = new AlreadyExistFileDlg(nullptr);
        d->InitFileNames();
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("saving-finished"), [] {
        scaleNow();
        return static_cast<QWidget*>(new SavingFinishDlg(nullptr, QDir::homePath() + QStringLiteral("/RepairedFiles")));
    });
    catalogue.add(QStringLiteral("save-not-saved"), [] {
        scaleNow();
        return static_cast<QWidget*>(BrowseRepairDlg::MakeNotSavedMessage(
            nullptr, {QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0002.jpg"), QStringLiteral("IMG_0003.jpg")}));
    });
}

// The Advance Repair introduction (JPEG and HEIC) and the sample dialog.
void addAdvanceRepairScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add(QStringLiteral("advance-repair-jpeg"), [] {
        scaleNow();
        auto* d = new AdvancedRepairDlg(nullptr, QString(), nullptr);
        d->label->setText(photoui::advanceRepairText(QStringLiteral("jpg"), 0));
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("advance-repair-heic"), [] {
        scaleNow();
        auto* d = new AdvancedRepairDlg(nullptr, QString(), nullptr);
        d->label->setText(photoui::advanceRepairText(QStringLiteral("heic"), 48));
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("sample-file-jpeg"), [] {
        scaleNow();
        auto* ref = new ReferenceFileDlg(nullptr, QString());
        gState.fileSuffix = QStringLiteral("jpg");
        // Set up as Next leaves it, then as a chosen file leaves it.
        AdvancedRepairDlg intro(nullptr, QString(), ref);
        intro.OnclickedNextDialog();
        ref->RefPath_Edit->setText(QStringLiteral("/home/user/Pictures/sample.jpg"));
        ref->refe_CheckBox->setEnabled(true);
        ref->RefRepairBtn->setEnabled(true);
        return static_cast<QWidget*>(ref);
    });
}

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    brimlow::setProcessValues();
    // The update screens write their links to the settings: never the user's own.
    QTemporaryDir settingsHome;
    platform::setSettingsRoot(settingsHome.path());
    ui::ScreenshotCatalogue catalogue;
    catalogue.add(QStringLiteral("main-files"), [] { return new BrowseRepairDlg(nullptr); });
    catalogue.add(QStringLiteral("main-results"), [] {
        auto* w = new BrowseRepairDlg(nullptr);
        w->form().frame->hide();
        w->form().frame2->show();
        w->form().SaveRepairBtn->hide();
        return w;
    });
    catalogue.add(QStringLiteral("message"), [] {
        gState.uiScale = ui::measureUiScale();
        auto* d = new repairFinishDialog(nullptr);
        d->repairedLabl->setText(QObject::tr(
            "Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if available.\nThumbnails are "
            "small sized images of large JPEGs."));
        return d;
    });
    catalogue.add(QStringLiteral("exit"), dialog<CloseApplicationDlg>);
    catalogue.add(QStringLiteral("back"), dialog<BackApplicationDlg>);
    catalogue.add(QStringLiteral("stop"), dialog<StopDlg>);
    addSaveScreens(catalogue);
    addAdvanceRepairScreens(catalogue);
    brimlow_update::addUpdateScreens(catalogue);
    QStringList args = app.arguments();
    const int rc = ui::screenshotMain(args, catalogue, setLanguage);
    const QStringList missing = ui::missingPictures(ui::requestedPictures());
    for (const QString& m : missing)
        qWarning("missing picture %s", qPrintable(m));
    return missing.isEmpty() ? rc : 1;
}
