// Quorrin's update notice and download dialog; the download in progress is fed by the
// loopback test server, which sends half the installer and then nothing more.
#include "platform/settings_store.h"
#include "tests/support/http_test_server.h"
#include "platform/lang.h"
#include "update/update_check.h"
#include "update/update_state.h"
#include "video/about_update/download_app.h"
#include "video/about_update/show_update.h"
#include "video/app_state/app_state.h"
#include "video/ui/message_dlg.h"
#include "video/screenshots/screens.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

namespace {

constexpr int kInstallerBytes = 4 << 20;

QString stallingLink() {
    static testsupport::HttpTestServer* server = [] {
        auto* s = new testsupport::HttpTestServer;
        const QString path = "/q/" + kQuorrinUpdateProfile.installerFileName;
        s->set(path, {200, QByteArray(kInstallerBytes, 'x'), -1, false, true});
        return s;
    }();
    return server->base() + "q/";
}

}  // namespace

void addUpdateScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("update-check-failed", [] {
        auto* d = new MessageDlg;
        d->form.label_2->setText(update::checkFailureText(update::CheckFailure::BadAnswer));
        return d;
    });
    catalogue.add("update-notice", [] {
        updateState().minorUpdateFound = true;
        updateState().minorVersionText = "6.5.1.0";
        return new QShowUpdate;
    });
    catalogue.add("update-download", [] {
        auto settings = platform::openSettings(settingsKey);
        settings->setValue(ui::langCode(videoapp::layoutLanguage()) + "/UpdateLink", stallingLink());
        settings->setValue("AverageUpdateSize", kInstallerBytes);
        settings->sync();
        QDownloadApp::setTimeoutMs(10 * 60 * 1000);
        auto* d = new QDownloadApp;
        // The picture waits for the first half to arrive (or gives up after a few seconds).
        QElapsedTimer clock;
        clock.start();
        while (d->ExeDownLoadProgressBar->value() < 50 && clock.elapsed() < 5000) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return d;
    });
    // Without an update link the dialog shows its error state at once.
    catalogue.add("update-download-error", [] {
        auto settings = platform::openSettings(settingsKey);
        for (const QString& key : settings->allKeys())
            if (key.endsWith("/UpdateLink"))
                settings->remove(key);
        settings->sync();
        return new QDownloadApp;
    });
}
