#include "photo/app/startup.h"

#include "photo/app/browse_repair_dlg.h"
#include "photo/state/global_state.h"
#include "photo/update/check_update.h"
#include "photo/update/show_update.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "ui/scale.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <memory>

namespace brimlow {

namespace {

const char* const kLockName = "brimlow-6f1c2a9e-4b7d-4e35-9a0c-d2b8e71f5c43.lock";
QString gLockPathOverride;

}  // namespace

void setProcessValues() {
    gState.launchedSibling = {0, 0, 0, 0};
    gState.videoRepairExe = QStringLiteral("Quorrin.exe");
    gState.driveMonitorExe = QStringLiteral("Drunvik.exe");
    gState.dataRecoveryExe = QStringLiteral("Corvessa.exe");
    gState.photoRecoveryExe = QStringLiteral("Pellimar.exe");
    gState.appDirPath = QCoreApplication::applicationDirPath();
    gState.settingsKey = platform::kBrimlowKey;
}

ui::Lang readStartLanguage() {
    const auto settings = platform::openSettings(gState.settingsKey);
    bool ok = false;
    int type = settings->value(QStringLiteral("LanguageType")).toInt(&ok);
    if (!ok)
        type = 0;
    gState.languageFlags.fill(0);
    const ui::Lang lang = ui::langFromType(type);
    const int flag = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (flag >= 0)
        gState.languageFlags[size_t(flag)] = 1;
    return lang;
}

ui::Lang installStartTranslations() {
    // At most one flag is set after start-up, so the order of the test does not matter.
    const ui::Lang lang = ui::firstSetFlag(gState.languageFlags, ui::kBrimlowFlagOrder);
    if (lang == ui::Lang::None)
        return lang;
    const QString folder = translationFolder(lang);
    const TranslatorPair pair = translators(lang);
    pair.qtTranslator->load(qtTranslationFile(lang), folder);
    QCoreApplication::installTranslator(pair.qtTranslator);
    pair.programTranslator->load(programTranslationFile(lang), folder);
    QCoreApplication::installTranslator(pair.programTranslator);
    return lang;
}

QString singleInstanceLockPath() {
    if (!gLockPathOverride.isEmpty())
        return gLockPathOverride;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(kLockName);
}

void setSingleInstanceLockPath(const QString& path) {
    gLockPathOverride = path;
}

int runBrimlow(QApplication& app, bool exec) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    setProcessValues();
    readStartLanguage();
    installStartTranslations();

    QLockFile lock(singleInstanceLockPath());
    // Only a lock whose process has ended is stale; its age never is.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        QMessageBox box(QMessageBox::Information, QString(), QObject::tr("Brimlow already running."), QMessageBox::Ok);
        // Qt has no catalogue for every language: the button's word is ours.
        box.button(QMessageBox::Ok)->setText(QObject::tr("OK"));
        box.exec();
        return 0;
    }
    // This instance's own work folder, made now: what instances that are gone left behind
    // is cleared on the way.
    platform::workBase();
    qDebug() << "Application started successfully.";
    // A screen too small for the window at its DPI gets it at a smaller scale step.
    ui::fitDpiToScreen(QSize(850, 600));
    auto* window = new BrowseRepairDlg(nullptr);
    window->show();
    ui::keepOnScreen(window);
    // Where the window really is, now that it is shown.
    gMainWindowRect = window->geometry();
    // Update check: silent (nothing is said when no update exists) and asynchronous, so
    // start-up never waits for the network.
    brimlow_update::startCheck(window, gMainWindowRect, false);
    if (!exec)
        return 0;
    const int code = app.exec();
    // More Tools and the installer launch quit without closing the window.
    window->RemoveWorkFolders();
    lock.unlock();
    return code;
}

}  // namespace brimlow
