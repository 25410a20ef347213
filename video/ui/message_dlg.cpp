/*
 * Shows a message with a single OK button, either through a dialog the caller fills and runs or
 * through the static inform(), which does both. The constructor measures uiScale before layout and
 * pictures, since both depend on it. openPage() falls back on inform() when the desktop cannot
 * open a page, so in that case it blocks until the user closes the message.
 */
#include "video/ui/message_dlg.h"

#include "ui/chrome.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/message_dialog_layout.h"
#include "ui/scale.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>
#include <memory>

using namespace videoui;

MessageDlg::MessageDlg(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.label_2->setFont(boldFont());
    setWindowFlags(Qt::SplashScreen);
    uiScale = ui::measureUiScale();
    writeTexts();
    SetLayout();
    connect(form.OkBtn, SIGNAL(clicked()), this, SLOT(OnOk()));
    setScaledSheet(form.label_3, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(form.label_5, "border-image:url(:/images/96-DPI/Info.png);");
    setLinePixmap(form.label_6);
    setScaledSheet(form.OkBtn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}"
                   "QPushButton:hover { border-image: url(:/images/96-DPI/OK- Hot.png)}"
                   "QPushButton:pressed { border-image: url(:/images/96-DPI/OK _select.png);}");
    form.label_4->setStyleSheet("background-color:white;");
    ui::WindowDrag::wholeWindow(this, true);
}

void MessageDlg::writeTexts() {
    styleTitle(form.label_8, tr("Quorrin"));
    styleButton(form.OkBtn, tr("OK"));
}

void MessageDlg::SetLayout() {
    // Selects the table row, so messageDialogLayout_rects must follow the order of the layout
    // languages.
    const int lang = int(videoapp::layoutLanguage());
    applyTable(this, baseWidth_, baseHeight_, messageDialogLayout_names, messageDialogLayout_rects[lang],
               messageDialogLayout_count);
}

void MessageDlg::inform(const QString& message) {
    auto dialog = std::make_unique<MessageDlg>();
    dialog->form.label_2->setText(message);
    // exec() returns only once the dialog is closed, so the pointer can free it at the end of this
    // function.
    dialog->exec();
}

void MessageDlg::openPage(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        inform(tr("The page could not be opened: no web browser was found."));
}

void MessageDlg::OnOk() { close(); }

void MessageDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Comes first because it writes the form's own texts, which writeTexts() then replaces. A
        // QLabel holds either text or a pixmap, so the line picture is set again afterwards.
        form.retranslateUi(this);
        writeTexts();
        SetLayout();
        setLinePixmap(form.label_6);
    }
    QWidget::changeEvent(event);
}
