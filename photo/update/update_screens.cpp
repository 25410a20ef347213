/*
 * Registers one builder for each update screen in the screenshot catalogue. A builder sets the UI
 * scale, then makes a widget and returns it. The notice and download screens go through prepare(),
 * which also stores the update link, initialises the shared update state from it and lengthens the
 * timeout, so it has to run before their dialog is constructed.
 */
#include "photo/update/update_screens.h"

#include "photo/state/global_state.h"
#include "photo/ui/message_dialog.h"
#include "photo/update/check_update.h"
#include "photo/update/download_app.h"
#include "photo/update/show_update.h"
#include "photo/update/update_common.h"
#include "ui/scale.h"
#include "ui/screenshots.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>

namespace brimlow_update {

namespace {

// Accepts connections and never answers, so a download stays in progress.
QString silentLink() {
    // Created on the first call and kept for the rest of the process, so later calls return the
    // same address. listen() is given no port, which lets the system pick a free one for
    // serverPort() to report.
    static QTcpServer* server = [] {
        auto* s = new QTcpServer;
        s->listen(QHostAddress::LocalHost);
        return s;
    }();
    return QStringLiteral("http://127.0.0.1:%1/").arg(server->serverPort());
}

void prepare(const QString& link) {
    gState.uiScale = ui::measureUiScale();
    auto s = settings();
    // The link is kept per language, for example under DE/UpdateLink. With no language flag set,
    // langCode() would give an empty prefix, so English stands in.
    s->setValue(ui::langCode(language() == ui::Lang::None ? ui::Lang::EN : language()) + QStringLiteral("/UpdateLink"),
                link);
    s->setValue(QStringLiteral("AverageUpdateSize"), 10485760);
    // Puts the values in the INI file before the update code below runs.
    s->sync();
    update::initUpdatePaths(updateState(), profile());
    // Ten minutes, in the hooks that the whole program shares, so the value stays after this
    // screen until resetHooks().
    hooks().timeoutMs = 600000;
}

}  // namespace

void addUpdateScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add(QStringLiteral("update-check"), [] {
        gState.uiScale = ui::measureUiScale();
        auto* d = new QDialog;
        Ui_CheckUpdate form;
        // The form only holds pointers to the widgets it creates under the dialog, so it may go
        // out of scope here while they live on.
        form.setupUi(d);
        return static_cast<QWidget*>(d);
    });
    // What a manual check says when it compared a version, and when it could not.
    catalogue.add(QStringLiteral("update-none"), [] {
        gState.uiScale = ui::measureUiScale();
        return static_cast<QWidget*>(repairFinishDialog::makeMessage(
            nullptr, QCoreApplication::translate("QCheckUpdate", "Brimlow"),
            QCoreApplication::translate("QCheckUpdate", "No update available.")));
    });
    catalogue.add(QStringLiteral("update-check-failed"), [] {
        gState.uiScale = ui::measureUiScale();
        return static_cast<QWidget*>(repairFinishDialog::makeMessage(
            nullptr, QCoreApplication::translate("QCheckUpdate", "Brimlow"),
            update::checkFailureText(update::CheckFailure::BadAnswer)));
    });
    catalogue.add(QStringLiteral("update-notice"), [] {
        prepare(QString());
        UpdateState& state = updateState();
        // Both flags are set because the state outlives this builder and may hold values from
        // earlier use.
        state.majorUpdateFound = false;
        state.minorUpdateFound = true;
        state.minorVersionText = QStringLiteral("8.0.1.0");
        return static_cast<QWidget*>(new QShowUpdate(nullptr));
    });
    catalogue.add(QStringLiteral("update-download"), [] {
        prepare(silentLink());
        auto* d = new QDownloadApp(nullptr);
        d->OnTimerLoadSlot();
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("update-download-link-error"), [] {
        // Stores an empty link and, unlike the entry above, calls no slot on the new dialog.
        prepare(QString());
        return static_cast<QWidget*>(new QDownloadApp(nullptr));
    });
}

}  // namespace brimlow_update
