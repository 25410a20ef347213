// Writes pictures of Quorrin's screens per language and scale (tools/screenshots.sh).
#include "platform/settings_store.h"
#include "ui/lang.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/screenshots.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

QWidget* startPage() { return new VideoRepairWin; }

// Swaps the two frames by hand, so the page shows without any repair having run.
QWidget* repairPage() {
    auto* w = new VideoRepairWin;
    w->AddFile_frame->hide();
    w->frame_2->show();
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    // The pictures must not touch the user's own settings.
    QTemporaryDir home;
    // Comes before any settings are opened below; the folder is deleted when home goes out of
    // scope.
    platform::setSettingsRoot(home.path());
    settingsKey = platform::kQuorrinKey;
    ui::ScreenshotCatalogue catalogue;
    // Passes the function itself, so no window is built on this line.
    catalogue.add("main-start", startPage);
    catalogue.add("main-repair", repairPage);
    const int rc = ui::screenshotMain(app.arguments(), catalogue, [](ui::Lang lang) {
        platform::openSettings(settingsKey)->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
    });
    // A missing picture only prints a warning: rc is already set and is returned unchanged.
    for (const QString& m : ui::missingPictures(ui::requestedPictures()))
        qWarning("missing picture %s", qPrintable(m));
    return rc;
}
