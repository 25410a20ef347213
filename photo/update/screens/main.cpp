/*
 * Runs the screenshot tool over the update screens, with the settings kept in a temporary folder.
 */
#include "photo/state/global_state.h"
#include "photo/update/update_screens.h"
#include "platform/settings_store.h"
#include "ui/scale.h"
#include "ui/screenshots.h"
#include <QApplication>
#include <QTemporaryDir>
int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::setSettingsRoot(home.path());
    gState.settingsKey = platform::kBrimlowKey;
    ui::ScreenshotCatalogue catalogue;
    brimlow_update::addUpdateScreens(catalogue);
    QStringList args = app.arguments();
    return ui::screenshotMain(args, catalogue, [](ui::Lang lang) {
        // Clearing the flags first leaves exactly one set, so the language of an earlier call
        // cannot linger.
        gState.languageFlags.fill(0);
        gState.languageFlags[size_t(ui::flagIndex(lang, ui::kBrimlowFlagOrder))] = 1;
    });
}
