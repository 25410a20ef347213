#include "video/app/start_up.h"

#include "common/safe_files.h"
#include "video/about_update/about_dlg.h"
#include "video/about_update/check_update.h"
#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/message_dlg.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>
#include <QTime>
#include <array>
#include <cmath>
#include <cstdio>

namespace videoapp {

ui::Lang startLanguage() {
    using ui::Lang;
    for (Lang l : {Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::CN, Lang::JA, Lang::KO, Lang::EN, Lang::DU, Lang::BR})
        if (languageFlags[ui::flagIndex(l, ui::kQuorrinFlagOrder)])
            return l;
    return Lang::HI;
}

std::unique_ptr<QLockFile> takeSingleInstanceLock() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir))
        dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(dir);
    auto lock = std::make_unique<QLockFile>(dir + QStringLiteral("/quorrin-single-instance.lock"));
    // Staleness by age is off: a lock counts exactly while its process lives, and
    // QLockFile removes one whose process is gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

void setStartValues() {
    // Player: the first of these found on PATH, started with an argument list.
    playerPath.clear();
    for (const char* name : {"mpv", "ffplay", "mplayer"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) {
            playerPath = found;
            break;
        }
    }
    playerKind = 3;
    settingsKey = platform::kQuorrinKey;
    dataRecoveryExe = QStringLiteral("Corvessa.exe");
    driveMonitorExe = QStringLiteral("Drunvik.exe");
    photoRepairExe = QStringLiteral("Brimlow.exe");
    photoRecoveryExe = QStringLiteral("Pellimar.exe");
    ffmpegFolder = platform::mediaToolFolder();
    const auto settings = platform::openSettings(settingsKey);
    setLanguageFlags(settings->value(QStringLiteral("LanguageType")).toInt());
}

namespace {

std::FILE* runLog = nullptr;
QMutex runLogMutex;
// A log is for the run in hand; a runaway writer stops here instead of filling the disk.
constexpr long kRunLogLimit = 8L * 1024 * 1024;

void writeRunLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const QByteArray line = message.toLocal8Bit();
    QMutexLocker lock(&runLogMutex);
    if (runLog && std::ftell(runLog) < kRunLogLimit) {
        const QByteArray stamp = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")).toLatin1();
        std::fwrite(stamp.constData(), 1, size_t(stamp.size()), runLog);
        std::fwrite(line.constData(), 1, size_t(line.size()), runLog);
        std::fputc('\n', runLog);
        std::fflush(runLog);
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
    }
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace

void installRunLog(const QString& path) {
    if (path.isEmpty())
        return;
    std::FILE* f = safefiles::createNewStream(path);
    if (!f)
        return;
    QMutexLocker lock(&runLogMutex);
    if (runLog)
        std::fclose(runLog);
    runLog = f;
    qInstallMessageHandler(writeRunLog);
}

VideoRepairWin* openMainWindow() {
    // A screen too small for the window at its DPI's scale gets the window at the largest
    // smaller scale that fits, fonts and pictures alike, as a screen of that DPI would.
    ui::fitDpiToScreen(QSize(VideoRepairWin::kDesignWidth, VideoRepairWin::kDesignHeight));
    auto* window = new VideoRepairWin;
    window->CenterOnScreen();
    window->StartFadeIn();
    window->show();
    return window;
}

int run() {
    QCoreApplication::processEvents();
    setStartValues();
    installTranslations(startLanguage());
    const std::unique_ptr<QLockFile> lock = takeSingleInstanceLock();
    if (!lock) {
        MessageDlg::inform(QCoreApplication::translate("VideoRepairWin", "Quorrin is already running."));
        return 0;
    }
    // Only the instance that runs owns the log: a second one must not replace it.
    const QString base = platform::workBase();
    if (!base.isEmpty())
        installRunLog(base + QStringLiteral("/quorrin.log"));
    qDebug("Application started successfully.");
    VideoRepairWin* window = openMainWindow();
    window->aboutBox = new AboutDlg(window);
    // The silent check runs in the background; start-up never waits for the network.
    videoupdate::startUpdateCheck(window, false);
    return QApplication::exec();
}

}  // namespace videoapp
