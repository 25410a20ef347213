/*
 * Shows a frameless notice about the version found and either opens the download or drops the
 * offer. The constructor builds the widgets, places them, writes the text from the shared
 * updateState() and then adds the title band; later steps use what earlier ones made. Sizes come
 * from the global uiScale, which must be measured before a notice is made. Update hides the notice
 * and opens a QDownloadApp as its child, while Cancel deletes the version file and closes. A
 * language change rewrites the fixed captions and repeats the layout.
 */
#include "video/about_update/show_update.h"

#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_state.h"
#include "video/about_update/download_app.h"
#include "video/about_update/show_update_layout.h"
#include "video/about_update/title_band.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

void Ui_ShowUpdateAvail::setupUi(QDialog* dialog) {
    CentralFrame = videoupdate::beginUpdateForm(dialog, "ShowUpdateAvail", &frame);
    CancelButton = new QPushButton(CentralFrame);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFont(ui::uiFont(10));
    UpdateButton = new QPushButton(CentralFrame);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    UpdateButton->setFont(ui::uiFont(10));
    textEdit = new QTextEdit(CentralFrame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setFont(ui::uiFont(10));
    label = new QLabel(CentralFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(ui::uiFont(10, QFont::Bold));
    videoupdate::setLabelPalette(label);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label_4 = new QLabel(CentralFrame);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setLineWidth(4);
    label_4->setTextFormat(Qt::RichText);
    label_4->setWordWrap(true);
    label_2 = new QLabel(CentralFrame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFrameShape(QFrame::NoFrame);
    label_3 = new QLabel(CentralFrame);
    label_3->setObjectName(QStringLiteral("label_3"));
    // Each raise() puts a widget above its siblings, so the list gives the stacking order from
    // bottom to top. label_2, which later carries the picture, goes first; by creation order it
    // would lie over the buttons and the text.
    for (QWidget* w : {static_cast<QWidget*>(label_2), static_cast<QWidget*>(CancelButton),
                       static_cast<QWidget*>(UpdateButton), static_cast<QWidget*>(textEdit),
                       static_cast<QWidget*>(label), static_cast<QWidget*>(label_4), static_cast<QWidget*>(label_3)})
        w->raise();
    retranslateUi(dialog);
}

void Ui_ShowUpdateAvail::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("ShowUpdateAvail", "Quorrin"));
    CancelButton->setText(QCoreApplication::translate("ShowUpdateAvail", "Cancel"));
    UpdateButton->setText(QCoreApplication::translate("ShowUpdateAvail", "Update"));
    label->setText(QCoreApplication::translate("ShowUpdateAvail", "Quorrin"));
    label_4->setText(QString());
    label_2->setText(QString());
    label_3->setText(QString());
}

QShowUpdate::QShowUpdate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    SetLayout();
    videoui::setScaledSheet(label_2, "border-image:url(:/images/96-DPI/img_SoftwareUpdate.png);");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Quorrin"));
    UpdateButton->setEnabled(true);
    connect(UpdateButton, SIGNAL(clicked()), this, SLOT(DownloadApp()));
    connect(CancelButton, SIGNAL(clicked()), this, SLOT(CancelDownload()));
    ShowUpdateText();
    // SetLayout has fixed the size by now, so width() and height() are final. On a 1024 x 768
    // screen at 96 DPI the 490 x 400 notice lands at x = (1024 - 490) / 2 = 267 and y = (768 -
    // 400) / 2 - 50 = 134.
    const QRect desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2 - 50);
    // SetStyle has to run first: it creates titleBarLayout, which SetButtonStyles passes on to be
    // stacked with CentralFrame.
    SetStyle();
    SetButtonStyles();
    ui::WindowDrag::titleStrip(this, 602, &titleDragActive, [] { return uiScale; }, false);
}

// If both flags are set the minor update wins; if neither is, the box stays empty.
void QShowUpdate::ShowUpdateText() {
    const UpdateState& state = updateState();
    QString text;
    if (state.minorUpdateFound)
        text = tr("A new minor update %1 is available. Click Update to proceed further.").arg(state.minorVersionText) +
               "\n";
    else if (state.majorUpdateFound)
        text = tr("A new major release %1 is available. Click Update to proceed further.").arg(state.majorVersionText) +
               "\n";
    if (!text.isEmpty())
        textEdit->append(text);
}

void QShowUpdate::SetLayout() {
    const float s = uiScale;
    setFixedSize(ui::S(490, s), ui::S(400, s));
    frame->setFixedSize(ui::S(490, s), ui::S(400, s));
    CentralFrame->setFixedSize(ui::S(490, s), ui::S(357, s));
    // The rectangles are picked by layout language but the names and the count are shared, so the
    // chosen row has to follow the order of the names.
    ui::applyLayout(this, showUpdateLayout_names, showUpdateLayout_rects[int(videoapp::layoutLanguage())],
                    showUpdateLayout_count, s);
}

void QShowUpdate::SetStyle() {
    // The program's square picture: the wide banner would be squeezed into the 16 x 16 icon.
    titleBarLayout = videoupdate::buildTitleBand(QStringLiteral("24.png"), &titleLabel);
    titleLabel->setText(tr("Update"));
}

void QShowUpdate::SetButtonStyles() {
    const QString update = videoui::scaledSheet(
        "QPushButton{border-image: url(:/images/96-DPI/img_MediumButtonActive.png)}"
        "QPushButton:hover { border-image: url(:/images/96-DPI/img_MediumButtonActive.png)}"
        "QPushButton:pressed { border-image: url(:/images/96-DPI/img_MediumButtonActive.png);}");
    const QString cancel = videoui::scaledSheet(
        "QPushButton{border-image: url(:/images/96-DPI/img_MediumButton.png)}"
        "QPushButton:hover { border-image: url(:/images/96-DPI/img_MediumButton.png)}"
        "QPushButton:pressed { border-image: url(:/images/96-DPI/img_MediumButton.png);}");
    UpdateButton->setStyleSheet(ui::pictureStyle(update));
    CancelButton->setStyleSheet(ui::pictureStyle(cancel));
    videoupdate::stackBandAndPanel(frame, titleBarLayout, CentralFrame);
}

// The geometry is read before hiding, so the download dialog opens centred where the notice stood.
// The notice is hidden and not destroyed, because it is the parent of the new dialog and would
// take the download with it.
void QShowUpdate::DownloadApp() {
    const QRect last = geometry();
    hide();
    auto* download = new QDownloadApp(this);
    download_ = download;
    ui::centerWidgetOnRect(download, last);
    download->show();
}

void QShowUpdate::CancelDownload() {
    const QString path = updateState().versionFilePath;
    // An empty path means there is nothing to delete. The notice closes even when the removal
    // fails.
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    close();
}

void QShowUpdate::changeEvent(QEvent* event) {
    // Captions come first, then SetLayout, because the rectangles depend on the language.
    // titleLabel is null until SetStyle has run, hence the check.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        if (titleLabel)
            titleLabel->setText(tr("Update"));
        SetLayout();
    }
    QWidget::changeEvent(event);
}

// Neither branch calls QDialog::keyPressEvent, whose Escape handling would reject the dialog and
// whose Enter handling would press the default button.
void QShowUpdate::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}
