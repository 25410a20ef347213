// Brimlow's screenshot catalogue: the main window's two screens and its dialogs.
#include "photo/app/browse_repair_dlg.h"
#include "photo/app/startup.h"
#include "photo/state/global_state.h"
#include "photo/ui/about_dlg.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/message_dialog.h"
#include "ui/screenshots.h"
#include "ui/scale.h"

#include <QApplication>
#include <QLabel>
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

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    brimlow::setProcessValues();
    ui::ScreenshotCatalogue catalogue;
    catalogue.add(QStringLiteral("main-files"), [] { return new BrowseRepairDlg(nullptr); });
    catalogue.add(QStringLiteral("main-results"), [] {
        auto* w = new BrowseRepairDlg(nullptr);
        w->form().frame->hide();
        w->form().frame2->show();
        w->form().SaveRepairBtn->hide();
        w->CreateLanguageMenu2();  // as every run start does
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
    catalogue.add(QStringLiteral("about"), dialog<AboutDlg>);
    QStringList args = app.arguments();
    return ui::screenshotMain(args, catalogue, setLanguage);
}
