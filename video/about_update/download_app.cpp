/*
 * Downloads the installer, shows the progress, then launches the installer and quits the program.
 * The constructor builds the form and starts the transfer itself; from there the downloader's
 * signals and a polling timer drive the dialog. Problems found before the transfer, during it or
 * at the launch end in showError, which sets failed_ and turns the progress view into an error
 * view. That flag later decides whether Escape closes the dialog and whether a language change
 * must put the error text back.
 */
#include "video/about_update/download_app.h"

#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/transfer.h"
#include "update/update_link.h"
#include "update/update_state.h"
#include "video/about_update/download_app_layout.h"
#include "video/about_update/title_band.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Shared by all dialogs and read when a transfer starts. Since the constructor starts it,
// setTimeoutMs has to be called before the dialog is created.
int gTimeoutMs = update::kDefaultTimeoutMs;

QLabel* newLabel(QWidget* parent, const char* name, int points, int weight = QFont::Normal) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ui::uiFont(points, weight));
    videoupdate::setLabelPalette(l);
    return l;
}

}  // namespace

void Ui_DownloadUpdate::setupUi(QDialog* dialog) {
    CentralFrame = videoupdate::beginUpdateForm(dialog, "DownloadUpdate", &frame);
    label = new QLabel(CentralFrame);
    label->setObjectName(QStringLiteral("label"));
    InfoLabel = newLabel(CentralFrame, "InfoLabel", 9);
    InfoLabel->setWordWrap(true);
    DownLoadLabel = newLabel(CentralFrame, "DownLoadLabel", 10, QFont::Bold);
    ExeDownLoadProgressBar = new QProgressBar(CentralFrame);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setFont(ui::uiFont(9));
    ExeDownLoadProgressBar->setValue(0);
    ExeDownLoadProgressBar->setOrientation(Qt::Horizontal);
    TimeElapsedLabel = newLabel(CentralFrame, "TimeElapsedLabel", 9);
    TimeElapsedLabel->setWordWrap(true);
    RestartLabel = newLabel(CentralFrame, "RestartLabel", 9);
    RestartLabel->setWordWrap(true);
    OkButton = new QPushButton(CentralFrame);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setFont(ui::uiFont(9));
    DownLoadProgressLabel = newLabel(CentralFrame, "DownLoadProgressLabel", 9);
    DownLoadProgressLabel->setWordWrap(true);
    ThirdPageImageLabel = new QLabel(CentralFrame);
    ThirdPageImageLabel->setObjectName(QStringLiteral("ThirdPageImageLabel"));
    TransferRateLabel = newLabel(CentralFrame, "TransferRateLabel", 9);
    TransferRateLabel->setWordWrap(true);
    label_2 = new QLabel(CentralFrame);
    label_2->setObjectName(QStringLiteral("label_2"));
    retranslateUi(dialog);
}

// Also empties the labels that carry run-time text. A language change during a transfer therefore
// blanks the elapsed time until the next timer tick, and an error text has to be saved by the
// caller.
void Ui_DownloadUpdate::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("DownloadUpdate", "Software Update"));
    DownLoadLabel->setText(QCoreApplication::translate("DownloadUpdate", "Downloading Files"));
    RestartLabel->setText(QCoreApplication::translate(
        "DownloadUpdate",
        "<p><span style=\" font-weight:600;\">Update successfully installed</span><br/>Update of Quorrin "
        "downloaded and installed successfully.</p><p><br/></p><p>Click on OK and restart Quorrin to run "
        "updated Quorrin.</p>"));
    OkButton->setText(QCoreApplication::translate("DownloadUpdate", "OK"));
    DownLoadProgressLabel->setText(QCoreApplication::translate("DownloadUpdate", "Downloading under progress..."));
    for (QLabel* l : {label, InfoLabel, TimeElapsedLabel, ThirdPageImageLabel, TransferRateLabel, label_2})
        l->setText(QString());
}

// Returns a reference to the one stored function, so a caller can assign a replacement that later
// downloads use. applicationQuit works the same way.
std::function<bool(const QString&)>& QDownloadApp::installerLauncher() {
    static std::function<bool(const QString&)> launcher = update::launchInstaller;
    return launcher;
}

std::function<void()>& QDownloadApp::applicationQuit() {
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

void QDownloadApp::setTimeoutMs(int ms) { gTimeoutMs = ms; }

QDownloadApp::QDownloadApp(QWidget* parent)
    : QDialog(parent), network_(new QNetworkAccessManager(this)), download_(new update::InstallerDownload(network_, this)) {
    setupUi(this);
    SetLayout();
    videoui::setScaledSheet(label, "border-image:url(:/images/96-DPI/img_SoftwareUpdate.png);");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Quorrin"));
    OkButton->hide();
    RestartLabel->hide();
    ExeDownLoadProgressBar->setStyleSheet(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 3px; background: white;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(1,169,26);margin-right: 0px;width: 1px}");
    ExeDownLoadProgressBar->setTextVisible(false);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::close);
    connect(download_, &update::InstallerDownload::started, this, &QDownloadApp::OnDownloadStart);
    connect(download_, &update::InstallerDownload::failed, this, &QDownloadApp::OnDownloadFailed);
    connect(download_, &update::InstallerDownload::finished, this, &QDownloadApp::OnDownloadFinish);
    connect(&pollTimer_, &QTimer::timeout, this, &QDownloadApp::OnTimerLoadSlot);
    // Can fail at once and call showError, which shows OkButton and resizes the message label. The
    // hiding, the layout and the connections above must therefore come first, or they would undo
    // the error view or miss a signal.
    doDownload();
    SetStyle();
    SetButtonStyles();
    ui::WindowDrag::titleStrip(this, 602, &titleDragActive, [] { return uiScale; }, false);
}

// Closing the dialog ends its transfer: the downloader aborts and removes what it wrote.
QDownloadApp::~QDownloadApp() = default;

// Prepares the paths, clears earlier files, checks the link and starts the transfer. Each early
// return leaves the poll timer stopped and the downloader unstarted, with the reason already on
// screen.
void QDownloadApp::doDownload() {
    UpdateState& state = updateState();
    if (!update::initUpdatePaths(state, kQuorrinUpdateProfile)) {
        showError(" : " + tr("no private download folder"));
        return;
    }
    QFile::remove(state.installerPath);
    QFile::remove(state.versionFilePath);
    auto settings = platform::openSettings(platform::kQuorrinKey);
    const QString link = update::updateLink(*settings, videoapp::layoutLanguage());
    expectedBytes_ = update::averageUpdateSize(*settings);
    QUrl url;
    const update::UrlVerdict verdict = update::updateUrl(link, kQuorrinUpdateProfile.installerFileName, &url);
    // Kept for error messages. Without a link it stays empty, so the message does not show a bare
    // file name as if it were an address; once the link is accepted, the parsed URL replaces it.
    urlText_ = link.isEmpty() ? QString() : link + kQuorrinUpdateProfile.installerFileName;
    if (verdict == update::UrlVerdict::Invalid) {
        showError(urlText_ + " : " + tr("no usable update link"));
        return;
    }
    if (verdict == update::UrlVerdict::Refused) {
        showError(urlText_ + " : " + tr("only secure links are used"));
        return;
    }
    urlText_ = url.toString();
    elapsedTimer_.start();
    pollTimer_.start(50);
    download_->start(url, state.installerPath, expectedBytes_, gTimeoutMs);
}

// Counts from the start of the transfer, leaving out the wait since doDownload first started the
// clock.
void QDownloadApp::OnDownloadStart() { elapsedTimer_.restart(); }

void QDownloadApp::OnTimerLoadSlot() {
    const qint64 bytes = download_->bytesReceived();
    // The total is an expected size, not the real one, hence the cap. With 40,000,000 expected,
    // 10,000,000 bytes give 25, and 50,000,000 would give 125 but show as 100. An expected size of
    // zero or less keeps the bar at 0 and avoids the division.
    const int percent = expectedBytes_ > 0 ? int(qMin<qint64>(100, bytes * 100 / expectedBytes_)) : 0;
    ExeDownLoadProgressBar->setValue(percent);
    const qint64 seconds = elapsedTimer_.isValid() ? elapsedTimer_.elapsed() / 1000 : 0;
    // Binary megabytes: 1,572,864 bytes are shown as 1.50.
    const double megabytes = double(bytes) / (1024.0 * 1024.0);
    TimeElapsedLabel->setText(
        tr("Time Elapsed: %1 sec (%2 MB copied)").arg(seconds).arg(QString::number(megabytes, 'f', 2)));
}

// Stops the polling first, since another tick would write the elapsed time back into the label
// blanked here. OkButton appears as the way to close the dialog.
void QDownloadApp::showError(const QString& text) {
    failed_ = true;
    pollTimer_.stop();
    for (QLabel* l : {InfoLabel, DownLoadLabel, TimeElapsedLabel, TransferRateLabel})
        l->setText(QStringLiteral(" "));
    ExeDownLoadProgressBar->hide();
    DownLoadProgressLabel->setText(tr("Unable to save the file %1").arg(text));
    // The reason may take a few lines; the progress widgets above it are gone now.
    ui::applyRect(DownLoadProgressLabel, QRect(130, 235, 260, 80), uiScale);
    DownLoadProgressLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    OkButton->show();
}

void QDownloadApp::OnDownloadFailed(const QString& reason) { showError(urlText_ + " : " + reason); }

void QDownloadApp::OnDownloadFinish(const QString& installerPath) {
    pollTimer_.stop();
    // One last reading brings the time and megabytes up to the final byte count; the timer may
    // have last fired up to 50 ms earlier.
    OnTimerLoadSlot();
    // Set after that reading, which may have put a lower value in the bar when the file is smaller
    // than expected.
    ExeDownLoadProgressBar->setValue(100);
    if (!installerLauncher()(installerPath)) {
        // The verified file stays for the user to start by hand.
        showError(installerPath + " : " + tr("the installer could not be started"));
        return;
    }
    // Reached when the launcher reported success; otherwise the program keeps running and shows
    // the error.
    close();
    applicationQuit()();
}

void QDownloadApp::SetLayout() {
    const float s = uiScale;
    setFixedSize(ui::S(490, s), ui::S(400, s));
    frame->setFixedSize(ui::S(490, s), ui::S(400, s));
    // The panel is 42 units shorter than the frame (400 - 358), which leaves that height for the
    // title band stacked above it.
    CentralFrame->setFixedSize(ui::S(490, s), ui::S(358, s));
    // The language value is the index into the rectangle tables, so their order must match the
    // enum.
    ui::applyLayout(this, downloadAppLayout_names, downloadAppLayout_rects[int(videoapp::layoutLanguage())],
                    downloadAppLayout_count, s);
}

// Must run before SetButtonStyles, which stacks the band built here on top of the panel.
void QDownloadApp::SetStyle() {
    titleBarLayout = videoupdate::buildTitleBand(QStringLiteral("24.png"), &titleLabel);
    titleLabel->setText(tr("Update"));
}

void QDownloadApp::SetButtonStyles() {
    OkButton->setStyleSheet(ui::pictureStyle(videoui::scaledSheet(
        "QPushButton{border-image: url(:/images/96-DPI/img_MediumButtonActive.png)}"
        "QPushButton:hover { border-image: url(:/images/96-DPI/img_MediumButtonActive.png)}"
        "QPushButton:pressed { border-image: url(:/images/96-DPI/img_MediumButtonActive.png);}")));
    videoupdate::stackBandAndPanel(frame, titleBarLayout, CentralFrame);
}

void QDownloadApp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Read before retranslateUi, which overwrites this label with the progress text.
        const QString error = failed_ ? DownLoadProgressLabel->text() : QString();
        retranslateUi(this);
        if (failed_)
            DownLoadProgressLabel->setText(error);  // the reason must stay readable
        // Still null if the event arrives before SetStyle has built the band.
        if (titleLabel)
            titleLabel->setText(tr("Update"));
        SetLayout();
        // SetLayout has just put the label back to its table rectangle, so the larger error area
        // is applied again afterwards.
        if (failed_)
            ui::applyRect(DownLoadProgressLabel, QRect(130, 235, 260, 80), uiScale);
    }
    QWidget::changeEvent(event);
}

// Keys are not passed on to QDialog, whose own handling would let Escape reject the dialog in the
// middle of a transfer and Enter press a default button.
void QDownloadApp::keyPressEvent(QKeyEvent* event) {
    // Escape closes only a dialog that has nothing left to do.
    if (event->key() == Qt::Key_Escape && failed_) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
