/*
 * Asks whether to stop the current process, with a yes and a no button and a line saying what
 * stopping means. It styles and places the form but connects neither button, so a click has no
 * effect until the owner connects them. OnCancle only closes the window. A language change sets
 * the texts, the places and the line picture again.
 */
#include "video/ui/stop_dlg.h"

#include "ui/chrome.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/stop_dialog_layout.h"
#include "ui/scale.h"

#include <QEvent>

using namespace videoui;

StopDlg::StopDlg(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.label_2->setFont(boldFont());
    form.label_6->setFont(boldFont());
    setWindowFlags(Qt::SplashScreen);
    uiScale = ui::measureUiScale();
    writeTexts();
    SetLayout();
    setScaledSheet(form.OkBtn_2, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}");
    setScaledSheet(form.OkBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                               "QPushButton:pressed { border-image: url(:/images/96-DPI/No_select.png);}");
    setScaledSheet(form.label_3, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(form.label_5, "border-image:url(:/images/96-DPI/Help.png);");
    setLinePixmap(form.label_7);
    ui::WindowDrag::wholeWindow(this, true);
}

void StopDlg::writeTexts() {
    styleTitle(form.label_8, tr("Quorrin"));
    form.label_4->setStyleSheet("background-color:white;");
    form.label_6->setText(tr("You can't resume the process from this point. The videos repaired so far are kept."));
    styleButton(form.OkBtn_2, tr("Yes"));
    styleButton(form.OkBtn, tr("No"));
}

void StopDlg::SetLayout() {
    // Measured on each call, so a scale that changed since construction counts before the widgets
    // are placed.
    uiScale = ui::measureUiScale();
    applyTable(this, baseWidth_, baseHeight_, stopDialogLayout_names,
               stopDialogLayout_rects[int(videoapp::layoutLanguage())], stopDialogLayout_count);
}

void StopDlg::OnCancle() { close(); }

void StopDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form.retranslateUi(this);
        writeTexts();
        // The constructor leaves the question as the form has it. Here it is written after
        // retranslateUi, and it replaces a question the owner wrote earlier.
        form.label_2->setText(tr("Do you want to stop the current process?"));
        SetLayout();
        setLinePixmap(form.label_7);
    }
    QWidget::changeEvent(event);
}
