// Writes a picture of every Quorrin screen: tools/screenshots.sh quorrin <out dir>.
#include "video/app_state/app_state.h"
#include "video/screenshots/screens.h"

#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "ui/scale.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

namespace {

// The program's own catalogue and Qt's, from the translation folders beside us.
void setLanguage(ui::Lang lang) {
    static std::unique_ptr<QTranslator> ours, qt;
    for (auto* t : {ours.get(), qt.get()})
        if (t)
            QCoreApplication::removeTranslator(t);
    const QString code = ui::langCode(lang);
    const QString dir = QCoreApplication::applicationDirPath() + "/VideoTranslation/" + code;
    ours = std::make_unique<QTranslator>();
    qt = std::make_unique<QTranslator>();
    if (ours->load(dir + "/LANG_" + code + ".qm"))
        QCoreApplication::installTranslator(ours.get());
    if (qt->load(dir + "/qt_" + code.toLower() + ".qm"))
        QCoreApplication::installTranslator(qt.get());
    videoapp::setLanguageFlags(ui::langType(lang));
    // Some dialogs read the language from the settings, as the program leaves it there.
    platform::openSettings(settingsKey)->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
}

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    // The screens must not touch the user's own settings.
    QTemporaryDir home;
    platform::setSettingsRoot(home.path());
    // Nor the private work base (the download writes its installer there).
    platform::setWorkBase(home.path() + QStringLiteral("/work"));
    settingsKey = platform::kQuorrinKey;
    ui::ScreenshotCatalogue catalogue;
    addDialogScreens(catalogue);
    addUpdateScreens(catalogue);
    addMainWindowScreens(catalogue);
    addRunScreens(catalogue);
    return ui::screenshotMain(app.arguments(), catalogue, setLanguage);
}
