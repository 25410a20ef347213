/*
 * Shows a one-button notice whose picture follows tone_, while the message in form.label_2 starts
 * as the success sentence and can be replaced from outside. The constructor places the widgets for
 * the current language, then writes the texts and sets the pictures. setTone stores the tone and
 * sets the pictures again; it leaves the message alone, so a caller has to set the two together.
 */
#include "video/ui/repair_success_dlg.h"

#include "ui/chrome.h"
#include "ui/scale.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/repair_success_dialog_layout.h"

#include <QEvent>

using namespace videoui;

RepairSuccessDlg::RepairSuccessDlg(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.label_2->setFont(boldFont());
    setWindowFlags(Qt::SplashScreen);
    uiScale = ui::measureUiScale();
    SetLayout();
    writeTexts();
    setPictures();
    form.label_4->setStyleSheet("background-color:white;");
    connect(form.OkBtn, SIGNAL(clicked()), this, SLOT(OnOk()));
    ui::WindowDrag::wholeWindow(this, true);
}

// Writes the success sentence whatever the tone, so a caller's own message has to be set after
// construction and again after a language change.
void RepairSuccessDlg::writeTexts() {
    form.label_2->setText(tr("Video file repaired successfully!"));
    styleTitle(form.label_8, tr("Quorrin"));
    styleButton(form.OkBtn, tr("OK"));
}

void RepairSuccessDlg::setPictures() {
    setScaledSheet(form.label_3, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(form.label_5, tone_ == Tone::Warning ? "border-image:url(:/images/96-DPI/Warning.png);"
                                 : tone_ == Tone::Error  ? "border-image:url(:/images/96-DPI/Error.png);"
                                                         : "border-image:url(:/images/96-DPI/Mark.png);");
    setScaledSheet(form.OkBtn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}"
                   "QPushButton:hover { border-image: url(:/images/96-DPI/OK- Hot.png)}"
                   "QPushButton:pressed { border-image: url(:/images/96-DPI/OK _select.png);}");
    setLinePixmap(form.label_6);
}

void RepairSuccessDlg::SetLayout() {
    applyTable(this, baseWidth_, baseHeight_, repairSuccessLayout_names,
               repairSuccessLayout_rects[int(videoapp::layoutLanguage())], repairSuccessLayout_count);
}

void RepairSuccessDlg::setTone(Tone tone) {
    // The tone stays until the next call; closing the notice does not put it back to Success.
    tone_ = tone;
    setPictures();
}

void RepairSuccessDlg::OnOk() { close(); }

void RepairSuccessDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form.retranslateUi(this);
        writeTexts();
        SetLayout();
        setPictures();
    }
    QWidget::changeEvent(event);
}
