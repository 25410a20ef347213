/*
 * Runs one update check behind a dialog that stays hidden, and turns the outcome into a notice, a
 * message or silence. Constructing QCheckUpdate already starts the check; update::UpdateCheck
 * reports back to onChecked, which opens a QShowUpdate or goes through reportNoUpdate, and then
 * emits checkEnded. The shared updateState() carries manualUpdateCheck, which startCheck sets
 * before construction and which the outcome clears again.
 */
#include "photo/update/check_update.h"

#include "photo/ui/message_dialog.h"
#include "photo/update/show_update.h"
#include "photo/update/update_common.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_check.h"
#include "update/update_link.h"

#include <QCoreApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QSettings>

void Ui_CheckUpdate::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CheckUpdate"));
    dialog->resize(322, 100);
    dialog->setMinimumSize(322, 100);
    dialog->setMaximumSize(322, 100);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(50, 50, 261, 23);
    // Both ends at 0 turn QProgressBar into a busy indicator, as the check has no measurable
    // progress.
    progressBar->setRange(0, 0);
    progressBar->setValue(-1);
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(50, 20, 231, 17);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_CheckUpdate::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("CheckUpdate", "Brimlow "));
    // The checker's form has no scaled layout, so its text keeps its 96-DPI size.
    label->setText(QStringLiteral("<span style=\"font-family:'%1'; font-size:13px; font-weight:600;\">%2</span>")
                       .arg(ui::kUiFontFamily, QCoreApplication::translate("CheckUpdate", "Checking For Update ...")));
}

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent), network_(new QNetworkAccessManager(this)) {
    setupUi(this);
    setModal(true);
    InitUpdatePaths();
    CheckForUpdate();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

QCheckUpdate::~QCheckUpdate() = default;

void QCheckUpdate::InitUpdatePaths() { update::initUpdatePaths(updateState(), brimlow_update::profile()); }

void QCheckUpdate::CheckForUpdate() {
    setVisible(false);
    const auto settings = brimlow_update::settings();
    const QString link = update::updateLink(*settings, brimlow_update::language());
    const QString installed = brimlow_update::profile().version;
    // An earlier check goes first, so that only the new one can report to onChecked; on the first
    // call the pointer is null and nothing happens.
    delete check_;
    check_ = new update::UpdateCheck(network_, updateState(), brimlow_update::profile(), this);
    connect(check_, &update::UpdateCheck::finished, this, &QCheckUpdate::onChecked);
    checking_ = true;
    // Clears the found flags and the old version file, then fetches in the background.
    check_->start(link, installed, brimlow_update::hooks().timeoutMs);
}

void QCheckUpdate::onChecked(update::UpdateKind kind) {
    checking_ = false;
    UpdateState& state = updateState();
    if (kind == update::UpdateKind::None) {
        reportNoUpdate(check_->failure());
    } else {
        state.manualUpdateCheck = false;
        hide();
        notice_ = new QShowUpdate(this);
        ui::centerWidgetOnRect(notice_, mainRect());
        notice_->show();
    }
    // Emitted last because startCheck's handler reads notice(): if notice_ were not set yet, the
    // handler would delete the checker that is to be the notice's parent.
    emit checkEnded();
}

void QCheckUpdate::reportNoUpdate(update::CheckFailure failure) {
    hide();
    UpdateState& state = updateState();
    // The start-up check says nothing, whatever happened.
    if (state.manualUpdateCheck) {
        // This outcome uses up the flag, so a later silent check cannot inherit it and open a
        // message.
        state.manualUpdateCheck = false;
        const bool compared = failure == update::CheckFailure::None;
        repairFinishDialog::inform(this, mainRect(), tr("Brimlow"),
                                   compared ? tr("No update available.") : update::checkFailureText(failure),
                                   compared ? QStringLiteral("NoUpdateMessage") : QStringLiteral("UpdateCheckFailed"));
    }
    close();
}

// Prefers the visible parent's current rectangle, then the one saved by setWindowRect, then the
// hidden parent's; the checker's own geometry serves only when there is no parent.
QRect QCheckUpdate::mainRect() const {
    if (parentWidget() && parentWidget()->isVisible())
        return parentWidget()->geometry();
    if (windowRect_.isValid())
        return windowRect_;
    return parentWidget() ? parentWidget()->geometry() : geometry();
}

namespace brimlow_update {

QCheckUpdate* startCheck(QWidget* mainWindow, const QRect& rect, bool manual) {
    if (manual)
        updateState().manualUpdateCheck = true;
    auto* checker = new QCheckUpdate(mainWindow);
    checker->setWindowRect(rect);
    ui::centerWidgetOnRect(checker, rect);
    checker->hide();
    // deleteLater waits for the event loop, since the signal comes from a member function of the
    // checker that is still running. With a notice open the checker has to live on, because
    // destroying it would destroy its child too.
    QObject::connect(checker, &QCheckUpdate::checkEnded, checker, [checker] {
        if (!checker->notice())
            checker->deleteLater();
    });
    return checker;
}

}  // namespace brimlow_update
