/*
 * Downloads the installer, shows the progress and hands the finished file to the launch hook. The
 * constructor builds the form and calls doDownload, which clears leftovers, checks the link and
 * either shows a link error inside the dialog or starts download_. From there the signals of
 * download_ drive the rest: started sets up the polling, failed ends in a message, and finished
 * launches the file and then quits the program. stage_ records how far this has come; the key and
 * language handlers depend on it, so it is set before the widgets change.
 */
#include "photo/update/download_app.h"

#include "photo/update/download_layout.h"
#include "photo/update/update_common.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_link.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <limits>

namespace {

// QProgressBar counts in int while sizes are 64-bit, so a negative size becomes 0 and
// 3,000,000,000 becomes 2,147,483,647 instead of wrapping round.
int clampToInt(qint64 v) { return int(qBound<qint64>(0, v, std::numeric_limits<int>::max())); }

QLabel* formLabel(QDialog* dialog, const char* name, const QRect& r, const QFont& font) {
    auto* l = new QLabel(dialog);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setFont(font);
    return l;
}

}  // namespace

void Ui_DownloadUpdate::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DownloadUpdate"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(491, 367);
    dialog->setMinimumSize(491, 367);
    dialog->setMaximumSize(491, 367);
    QPalette p = dialog->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(254, 254, 254));
        p.setColor(group, QPalette::Window, QColor(254, 254, 254));
    }
    dialog->setPalette(p);
    dialog->setAutoFillBackground(true);

    const QFont small = ui::uiFont(9);
    ThirdPageImageLabel = formLabel(dialog, "ThirdPageImageLabel", QRect(10, 10, 161, 380), small);
    ThirdPageImageLabel->setMinimumSize(16, 16);
    ThirdPageImageLabel->setMaximumSize(1000, 1000);
    ExeDownLoadProgressBar = new QProgressBar(dialog);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setGeometry(150, 144, 331, 20);
    ExeDownLoadProgressBar->setFont(small);
    ExeDownLoadProgressBar->setValue(0);
    ExeDownLoadProgressBar->setOrientation(Qt::Horizontal);
    InfoLabel = formLabel(dialog, "InfoLabel", QRect(150, 96, 331, 31), small);
    InfoLabel->setWordWrap(true);
    TransferRateLabel = formLabel(dialog, "TransferRateLabel", QRect(150, 210, 361, 17), small);
    TimeElapsedLabel = formLabel(dialog, "TimeElapsedLabel", QRect(150, 180, 361, 17), small);
    DownLoadProgressLabel = formLabel(dialog, "DownLoadProgressLabel", QRect(150, 330, 211, 20), small);
    DownLoadLabel = formLabel(dialog, "DownLoadLabel", QRect(150, 58, 311, 25), ui::uiFont(9));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 491, 371);
    label->setPixmap(ui::picture(QStringLiteral(":/images/img_SoftwareUpdate.png")));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RestartLabel = formLabel(dialog, "RestartLabel", QRect(150, 40, 331, 261), ui::uiFont(9));
    RestartLabel->setWordWrap(true);
    OkButton = new QPushButton(dialog);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(406, 330, 71, 26);
    OkButton->setFont(small);

    // The background label covers the whole dialog and was created after most of the other
    // widgets, so it would hide them. Raising it first and the others after it leaves it at the
    // bottom; a new widget has to join the list below.
    label->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{ThirdPageImageLabel, ExeDownLoadProgressBar, InfoLabel,
                                                      TransferRateLabel, TimeElapsedLabel, DownLoadProgressLabel,
                                                      DownLoadLabel, RestartLabel, OkButton})
        w->raise();
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DownloadUpdate::retranslateUi(QDialog* dialog) {
    using brimlow_update::richText;
    dialog->setWindowTitle(QCoreApplication::translate("DownloadUpdate", "Update"));
    ThirdPageImageLabel->setText(QString());
    InfoLabel->setText(QString());
    TransferRateLabel->setText(QString());
    TimeElapsedLabel->setText(QString());
    DownLoadProgressLabel->setText(
        richText(QCoreApplication::translate("DownloadUpdate", "Downloading under progress..."), 9));
    DownLoadLabel->setText(richText(QStringLiteral("<span style=\"font-weight:600;\">%1</span>")
                                        .arg(QCoreApplication::translate("DownloadUpdate", "Downloading Files")),
                                    13));
    label->setText(QString());
    // The multi-argument arg() fills the five places in one pass, in the order of the arguments,
    // so the font size given last lands in %5 although that stands near the start. The restart
    // sentence has its own arg() because its two %1 are both the program name.
    RestartLabel->setText(
        QStringLiteral("<html><body style=\"font-family:'%1'; %5\">"
                       "<p style=\"margin:0px; font-weight:600;\">%2</p><p style=\"margin:0px;\"><br/></p>"
                       "<p style=\"margin:0px;\">%3</p><p style=\"margin:0px;\"><br/></p>"
                       "<p style=\"margin:0px;\">%4</p></body></html>")
            .arg(ui::kUiFontFamily, QCoreApplication::translate("DownloadUpdate", "Update successfully installed"),
                 QCoreApplication::translate("DownloadUpdate",
                                             "Update of Brimlow  downloaded and installed successfully."),
                 QCoreApplication::translate("DownloadUpdate", "Click on OK and restart %1 to run updated %1.")
                     .arg(QStringLiteral("Brimlow")),
                 brimlow_update::fontSize(10)));
    OkButton->setText(QCoreApplication::translate("DownloadUpdate", "OK"));
}

QDownloadApp::QDownloadApp(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    SetLayout();
    // A picture made for the current scale replaces the one from setupUi; when no path is found,
    // the built-in picture stays.
    const QString background =
        ui::imagePath(brimlow_update::scale(), ui::kBrimlowFolders, QStringLiteral("img_SoftwareUpdate.png"));
    if (!background.isEmpty())
        label->setPixmap(ui::picture(background));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    OkButton->hide();
    RestartLabel->hide();
    // After a link error OK is the way out.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::close);
    drag_ = ui::WindowDrag::titleStrip(this, 800, &gDragActive, brimlow_update::scale, true);
    connect(&download_, &update::InstallerDownload::started, this, &QDownloadApp::OnDownloadStart);
    connect(&download_, &update::InstallerDownload::failed, this, &QDownloadApp::onTransferFailed);
    connect(&download_, &update::InstallerDownload::finished, this, &QDownloadApp::OnDownloadFinish);
    // Has to come last: it may fail on the link at once and show OkButton, which the hide() above
    // would otherwise take away again, and the signals must be connected before a transfer starts.
    doDownload();
}

QDownloadApp::~QDownloadApp() {
    // The members are destroyed only after this body, so without the disconnect a signal sent
    // while download_ is torn down could reach a dialog that is already half gone.
    download_.disconnect(this);
}

// Sizes the window and places the children from the table row of the current language. The enum
// value is the row index, so the table must keep the enum's order; Lang::None falls back to row 0.
// setFixedSize also replaces the unscaled limits that setupUi put on the dialog.
void QDownloadApp::SetLayout() {
    const float s = brimlow_update::scale();
    const ui::Lang lang = brimlow_update::language();
    const int row = lang == ui::Lang::None ? 0 : int(lang);
    setFixedSize(ui::S(baseWidth_, s), ui::S(baseHeight_, s));
    ui::applyLayout(this, kDownloadLayout_names, kDownloadLayout_rects[row], kDownloadLayout_count, s);
}

// Runs from the constructor, before the caller has shown the dialog. The old files go first, even
// if the link then turns out to be unusable, and the paths are set up again only once the link has
// passed.
void QDownloadApp::doDownload() {
    pollTimer = nullptr;
    UpdateState& state = updateState();
    // Nothing of an earlier attempt may pass for this one.
    for (const QString& path : {state.installerPath, state.versionFilePath})
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    const QString stale = update::downloadFolder(brimlow_update::profile());
    // The test matters: QDir takes an empty path as the current directory, and removeRecursively
    // would then delete that.
    if (!stale.isEmpty())
        QDir(stale).removeRecursively();

    const auto settings = brimlow_update::settings();
    const QString link = update::updateLink(*settings, brimlow_update::language());
    if (link.isEmpty()) {
        showLinkError(link, tr("the update link is empty"));
        return;
    }
    // This text is only for the error messages; the address that is really fetched is the url
    // filled in by updateUrl.
    const QString urlText = link + brimlow_update::profile().installerFileName;
    QUrl url;
    const update::UrlVerdict verdict = update::updateUrl(link, brimlow_update::profile().installerFileName, &url);
    if (verdict == update::UrlVerdict::Invalid) {
        showLinkError(urlText, tr("the update link is not a valid address"));
        return;
    }
    if (verdict == update::UrlVerdict::Refused) {
        showLinkError(urlText, tr("only secure (https) update links are accepted"));
        return;
    }
    // The expected size from the settings serves twice: as the end of the progress bar and as an
    // argument to the transfer.
    minFileSize_ = update::averageUpdateSize(*settings);
    stage_ = Stage::Transferring;
    // Recreates the private folder that was just emptied.
    if (!update::initUpdatePaths(state, brimlow_update::profile())) {
        // Put off until the event loop runs, because OnDownloadFailed opens a blocking message and
        // closes the dialog. Called directly, it would do so inside the constructor, and the
        // caller's show() would then bring the closed dialog back.
        QTimer::singleShot(0, this, &QDownloadApp::OnDownloadFailed);
        return;
    }
    download_.start(url, state.installerPath, minFileSize_, brimlow_update::hooks().timeoutMs);
}

// Keeps the address and the reason before drawing, so that changeEvent can draw the same error
// again after a language change.
void QDownloadApp::showLinkError(const QString& urlText, const QString& reason) {
    stage_ = Stage::LinkError;
    linkErrorUrl_ = urlText;
    linkErrorReason_ = reason;
    showLinkError();
}

// Turns the form into the error view from the stored texts. It can run repeatedly, and must run
// after SetLayout, which would put the status label back into its narrow strip.
void QDownloadApp::showLinkError() {
    for (QLabel* l : {InfoLabel, DownLoadLabel, TimeElapsedLabel, TransferRateLabel})
        l->setText(QStringLiteral(" "));
    ExeDownLoadProgressBar->hide();
    // The one-line status strip cannot hold a URL and a reason; the error takes the
    // emptied middle of the dialog instead.
    DownLoadProgressLabel->setWordWrap(true);
    DownLoadProgressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::applyRect(DownLoadProgressLabel, QRect(150, 96, 331, 220), brimlow_update::scale());
    DownLoadProgressLabel->setText(tr("Unable to save the file %1 : %2").arg(linkErrorUrl_, linkErrorReason_));
    OkButton->show();
}

void QDownloadApp::OnDownloadStart() {
    elapsedTimer.restart();
    ExeDownLoadProgressBar->reset();
    // The bar runs from 0 to the expected size in bytes. If that size is 0, both ends are equal
    // and Qt shows a busy bar instead.
    ExeDownLoadProgressBar->setMaximum(clampToInt(minFileSize_));
    pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &QDownloadApp::OnTimerLoadSlot);
    pollTimer->start(50);
}

void QDownloadApp::OnTimerLoadSlot() {
    const qint64 bytes = download_.bytesReceived();
    // QProgressBar ignores a value beyond its maximum, so a file larger than expected is capped
    // and the bar stays full rather than stopping short.
    ExeDownLoadProgressBar->setValue(int(qMin<qint64>(bytes, ExeDownLoadProgressBar->maximum())));
    // Whole seconds, rounded down: 2999 ms shows as 2. The megabytes are units of 1,048,576 bytes,
    // so 5,242,880 bytes shows as 5.00.
    const qint64 seconds = elapsedTimer.isValid() ? elapsedTimer.elapsed() / 1000 : 0;
    const QString megabytes = QString::number(double(bytes) / 1048576.0, 'f', 2);
    TimeElapsedLabel->setText(tr("Time Elapsed: %1 sec (%2 MB copied)").arg(seconds).arg(megabytes));
}

void QDownloadApp::blankProgress() {
    // The timer exists only once a transfer has started, so a failure before that finds it null.
    // It has to stop here because the message box that may follow runs its own event loop, in
    // which the polling would go on.
    if (pollTimer)
        pollTimer->stop();
    InfoLabel->setText(QStringLiteral("      "));
    DownLoadLabel->setText(QStringLiteral("      "));
    for (QWidget* w : std::initializer_list<QWidget*>{InfoLabel, DownLoadLabel, TimeElapsedLabel, TransferRateLabel,
                                                      ExeDownLoadProgressBar})
        w->hide();
}

// Separates a checksum mismatch from other failures, since the user is told something different;
// the rest share the partial download message.
void QDownloadApp::onTransferFailed() {
    if (download_.checksumFailed()) {
        // The file arrived but cannot be trusted; the core has already deleted it.
        stage_ = Stage::Failed;
        blankProgress();
        endWithMessage(QObject::tr("Update failed \n\n The downloaded installer could not be verified and was "
                                   "deleted. Nothing was installed."));
        return;
    }
    OnDownloadFailed();
}

void QDownloadApp::OnDownloadFailed() {
    stage_ = Stage::Failed;
    blankProgress();
    endWithMessage(QObject::tr("Update failed \n\n Update failed due to partial download."));
}

// The message box blocks until it is answered, so the dialog closes only afterwards.
void QDownloadApp::endWithMessage(const QString& text) {
    QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::NoButton);
    close();
}

// Closes the dialog before launching, so that it is gone when the installer appears. quit() is
// reached only after a successful launch; otherwise the program keeps running and the message
// names the file's path.
void QDownloadApp::OnDownloadFinish(const QString& strDownloadPath) {
    stage_ = Stage::Finished;
    blankProgress();
    close();
    if (!brimlow_update::hooks().launch(strDownloadPath)) {
        // The verified installer stays where it is, so the user can start it by hand.
        QMessageBox::information(nullptr, QString(),
                                 QObject::tr("Update failed \n\n The installer could not be started. It was kept at %1")
                                     .arg(strDownloadPath),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    brimlow_update::hooks().quit();
}

// Escape closes the dialog only in the link error view, where no transfer is running. QDialog's
// own handler, which would reject the dialog on Escape, is not called in the other stages.
void QDownloadApp::keyPressEvent(QKeyEvent* event) {
    if (stage_ == Stage::LinkError && event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    brimlow_update::ignoreKeys(event);
}

void QDownloadApp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The order counts: retranslateUi writes the downloading text back into the status label
        // and SetLayout moves it back to its strip, so an error on show has to be drawn again
        // after both.
        retranslateUi(this);
        SetLayout();
        if (stage_ == Stage::LinkError)
            showLinkError();
    }
    QWidget::changeEvent(event);
}
