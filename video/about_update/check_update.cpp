/*
 * Runs one update check and shows its outcome. The checker starts the request while it is being
 * constructed and gets the result in onChecked, which opens the update notice, or a message box
 * when there is no update and the user had asked. That request by the user travels through the
 * shared manualUpdateCheck flag, so startUpdateCheck has to set it before it builds the checker.
 */
#include "video/about_update/check_update.h"

#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "update/update_check.h"
#include "update/update_link.h"
#include "update/update_state.h"
#include "video/about_update/show_update.h"
#include "video/app_state/app_state.h"
#include "video/ui/message_dlg.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QVBoxLayout>

QCheckUpdate::QCheckUpdate(QWidget* parent, int timeoutMs)
    : QDialog(parent), network_(new QNetworkAccessManager(this)) {
    setObjectName(QStringLiteral("CheckUpdate"));
    setWindowTitle(tr("Quorrin"));
    label_ = new QLabel(tr("Checking For Update ..."), this);
    // Shown while a check the user asked for runs, so a slow server never looks like nothing.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(label_);
    UpdateState& state = updateState();
    manual_ = state.manualUpdateCheck;  // a silent check running meanwhile must not take it
    check_ = new update::UpdateCheck(network_, state, kQuorrinUpdateProfile, this);
    // Connected before start(), so a result delivered during that call still reaches onChecked.
    connect(check_, &update::UpdateCheck::finished, this, [this](update::UpdateKind kind) { onChecked(int(kind)); });
    auto settings = platform::openSettings(platform::kQuorrinKey);
    check_->start(update::updateLink(*settings, videoapp::layoutLanguage()), kQuorrinUpdateProfile.version,
                  timeoutMs);
}

void QCheckUpdate::onChecked(int kind) {
    hide();
    UpdateState& state = updateState();
    const bool manual = manual_;
    state.manualUpdateCheck = false;
    if (update::UpdateKind(kind) == update::UpdateKind::None) {
        // Set before the signal, so a slot that asks finished() already gets true.
        finished_ = true;
        emit checkFinished();
        if (manual) {
            // Shown application-modal without a nested event loop: the result arrives from
            // the network, and the window's own loop keeps running meanwhile.
            const update::CheckFailure failure = check_->failure();
            // Has no parent, so WA_DeleteOnClose is what frees it.
            auto* box = new MessageDlg;
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::ApplicationModal);
            box->form.label_2->setText(failure == update::CheckFailure::None ? QObject::tr("No update available.")
                                                                             : update::checkFailureText(failure));
            if (QWidget* window = parentWidget())
                ui::centerWidgetOnRect(box, window->geometry());
            box->show();
        }
        return;
    }
    hide();
    auto* notice = new QShowUpdate(this);
    // Stored before checkFinished goes out, so a slot can already fetch the window through
    // notice().
    notice_ = notice;
    finished_ = true;
    emit checkFinished();
    notice->setWindowModality(Qt::ApplicationModal);
    notice->show();
}

namespace videoupdate {

QCheckUpdate* startUpdateCheck(QWidget* window, bool manual, int timeoutMs) {
    if (manual)
        updateState().manualUpdateCheck = true;
    auto* checker = new QCheckUpdate(window, timeoutMs);
    if (window)
        ui::centerWidgetOnRect(checker, window->geometry());
    // If the result came while the constructor ran, onChecked has already done its hiding, and a
    // checker shown now would stay on screen with its waiting text.
    if (manual && !checker->finished()) {
        // Fitting the size to the text moves the centre, hence the second centring.
        checker->adjustSize();
        if (window)
            ui::centerWidgetOnRect(checker, window->geometry());
        checker->show();
    } else {
        checker->hide();
    }
    return checker;
}

}  // namespace videoupdate
