/*
 * Shows the notice that a new version was found and lets the user download it or cancel. The
 * constructor builds the form, lays it out for the language and scale, and takes its sentence from
 * the shared updateState(), so the check must have filled that in beforehand. Update hides the
 * notice and opens a QDownloadApp as its child; Cancel deletes the version file and closes the
 * notice.
 */
#include "photo/update/show_update.h"

#include "photo/update/download_app.h"
#include "photo/update/notice_layout.h"
#include "photo/update/update_common.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Sets the colours for the active, inactive and disabled groups alike, so that the background does
// not change when the window loses focus.
void setFormPalette(QWidget* w) {
    QPalette p = w->palette();
    const QColor paper(254, 254, 254);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, paper);
        p.setColor(group, QPalette::Window, paper);
    }
    w->setPalette(p);
}

}  // namespace

void Ui_ShowUpdateAvail::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ShowUpdateAvail"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(491, 366);
    dialog->setMinimumSize(491, 366);
    dialog->setMaximumSize(491, 366);
    setFormPalette(dialog);
    dialog->setAutoFillBackground(true);

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(160, 35, 321, 41);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);

    textEdit = new QTextEdit(dialog);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setGeometry(153, 90, 322, 162);
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setFont(ui::uiFont(10));
    QPalette tp = textEdit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tp.setColor(group, QPalette::Light, QColor(208, 208, 208));
        tp.setColor(group, QPalette::BrightText, Qt::black);
        // Only the disabled state gets a grey background; active and inactive stay white, so the
        // text looks the same whether or not the window has the focus.
        tp.setColor(group, QPalette::Base, group == QPalette::Disabled ? QColor(212, 208, 200) : QColor(Qt::white));
    }
    textEdit->setPalette(tp);

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(0, 3, 493, 361);
    label_2->setPixmap(ui::picture(QStringLiteral(":/images/img_SoftwareUpdate.png")));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    UpdateButton = new QPushButton(dialog);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    UpdateButton->setGeometry(384, 315, 91, 31);
    UpdateButton->setFont(ui::uiFont(10));

    CancelButton = new QPushButton(dialog);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(276, 315, 91, 31);
    CancelButton->setFont(ui::uiFont(10));

    label_4 = new QLabel(dialog);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setGeometry(27, 314, 151, 29);
    label_4->setLineWidth(4);
    label_4->setTextFormat(Qt::RichText);
    label_4->setWordWrap(true);

    // The picture label spans nearly the whole dialog, so it is raised first and the others after
    // it; a widget raised before it would be covered.
    label_2->raise();
    label->raise();
    textEdit->raise();
    UpdateButton->raise();
    CancelButton->raise();
    label_4->raise();
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ShowUpdateAvail::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("ShowUpdateAvail", "Brimlow "));
    // The inner span carries its own size of 10, which overrides the 8 passed to richText for the
    // text around it.
    label->setText(brimlow_update::richText(
        QStringLiteral("<span style=\"%1 font-weight:600;\">%2</span>")
            .arg(brimlow_update::fontSize(10), QCoreApplication::translate("ShowUpdateAvail", "Brimlow ")),
        8));
    label_2->setText(QString());
    label_4->setText(QString());
    UpdateButton->setText(QCoreApplication::translate("ShowUpdateAvail", "Update"));
    CancelButton->setText(QCoreApplication::translate("ShowUpdateAvail", "Cancel"));
}

QShowUpdate::QShowUpdate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    SetLayout();
    const QString background =
        ui::imagePath(brimlow_update::scale(), ui::kBrimlowFolders, QStringLiteral("img_SoftwareUpdate.png"));
    // With no picture for this scale, the built-in one from setupUi stays.
    if (!background.isEmpty())
        label_2->setPixmap(ui::picture(background));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("Brimlow "));
    UpdateButton->setEnabled(true);
    // These connections are looked up by name at run time, so both functions must remain slots
    // with exactly these names. After a rename the code would still compile, but the button would
    // do nothing.
    connect(UpdateButton, SIGNAL(clicked()), this, SLOT(DownloadApp()));
    connect(CancelButton, SIGNAL(clicked()), this, SLOT(CancelDownload()));
    drag_ = ui::WindowDrag::titleStrip(this, 800, &gDragActive, brimlow_update::scale, true);
    ShowUpdateText();
}

// Builds the sentence from the found flags, and the minor update wins if both are set. A
// minorVersionText of 5.1 gives "A new minor update 5.1 is available." and the request to click
// Update. With neither flag set the box stays empty. append() adds a paragraph, so a second call
// would repeat the sentence rather than replace it.
void QShowUpdate::ShowUpdateText() {
    const UpdateState& state = updateState();
    QString text;
    // The check records one kind per found version, and says which in the sentence.
    if (state.minorUpdateFound)
        text = tr("A new minor update %1 is available. Click Update to proceed further.").arg(state.minorVersionText) +
               QLatin1Char('\n');
    else if (state.majorUpdateFound)
        text = tr("A new major release %1 is available. Click Update to proceed further.").arg(state.majorVersionText) +
               QLatin1Char('\n');
    else
        return;
    textEdit->append(text);
}

void QShowUpdate::SetLayout() {
    const float s = brimlow_update::scale();
    const ui::Lang lang = brimlow_update::language();
    // The language's enum value picks the table row, so the rows must keep the enum's order;
    // Lang::None uses row 0.
    const int row = lang == ui::Lang::None ? 0 : int(lang);
    setFixedSize(ui::S(baseWidth_, s), ui::S(baseHeight_, s));
    ui::applyLayout(this, kNoticeLayout_names, kNoticeLayout_rects[row], kNoticeLayout_count, s);
}

bool QShowUpdate::IsInTitleBar(const QPoint& pos) const { return drag_->isInTitleBar(pos); }

// Centres the download dialog on the notice: for a notice 491 wide at x 200, a dialog 471 wide
// starts at 200 + 20 / 2 = 210. The notice is hidden and not destroyed, because it owns the
// dialog, and deleting it would end the transfer that the dialog's constructor has already begun.
void QShowUpdate::DownloadApp() {
    const QRect g = geometry();
    hide();
    download_ = new QDownloadApp(this);
    download_->move(g.x() + (g.width() - download_->width()) / 2, g.y() + (g.height() - download_->height()) / 2);
    download_->show();
}

// Removes the version file the check left behind; the path may be empty or the file already gone,
// and then only the closing remains.
void QShowUpdate::CancelDownload() {
    const QString path = updateState().versionFilePath;
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    close();
}

// QDialog's own handler is not called, so its usual rejection on Escape does not happen here.
void QShowUpdate::keyPressEvent(QKeyEvent* event) { brimlow_update::ignoreKeys(event); }

void QShowUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // retranslateUi has just set the title from the form's translation context; this sets it
        // from the class's own, as the constructor does. SetLayout follows because the positions
        // depend on the language as well.
        setWindowTitle(tr("Brimlow "));
        SetLayout();
    }
    QWidget::changeEvent(event);
}
