/*
 * Runs the modal exit confirmation and defines the functions that dress, place and fit its form,
 * which the question dialog uses too. ask() writes and fits the question, then blocks in exec(); a
 * button slot stores the pressed button's object name in closeDialogAnswer and closes the dialog,
 * and ask() turns that name into an Answer. closeDialogAnswer lives outside the class and is
 * emptied at each showing, so it must be read before the next one.
 */
#include "video/ui/close_application_dlg.h"

#include "ui/chrome.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/ui/close_dialog_layout.h"
#include "video/ui/close_form.h"

#include <QEvent>
#include <QLabel>

using namespace videoui;

namespace videoui {

void setCloseFormPictures(Ui_CloseDlg& form) {
    setScaledSheet(form.label_3, "border-image:url(:/images/96-DPI/24.png);");
    setLinePixmap(form.label_6);
    setScaledSheet(form.YesBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Yes.png)}");
    setScaledSheet(form.NoBtn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No-2.png)}"
                   "QPushButton:pressed{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/No_select.png)}");
    setScaledSheet(form.label_5, "border-image:url(:/images/96-DPI/Help.png);");
    form.label_6->setScaledContents(true);
}

void layoutCloseForm(QDialog* dialog, int baseWidth, int baseHeight) {
    // The layout language is the row index, so the table needs a row for each value
    // layoutLanguage() can return.
    applyTable(dialog, baseWidth, baseHeight, closeDialogLayout_names,
               closeDialogLayout_rects[int(videoapp::layoutLanguage())], closeDialogLayout_count);
}

void fitCloseQuestion(QDialog* dialog, Ui_CloseDlg& form) {
    QLabel* q = form.label_2;
    q->setWordWrap(true);
    // Reads the label's current width and height at each call, so the second test already sees the
    // widening.
    const auto fits = [q] { return q->heightForWidth(q->width()) <= q->height(); };
    if (!fits()) {
        const int right = dialog->width() - form.label_5->x();  // the picture's margin, mirrored
        // With a dialog 494 wide and the picture at x 20, right is 474, and a question starting at
        // x 90 can grow to 384 wide. The test lets the label grow but not shrink.
        if (right > q->x() + q->width())
            q->setFixedWidth(right - q->x());
    }
    const int bottom = form.label_4->y() - ui::S(4, uiScale);  // above the button band
    if (!fits() && bottom > q->y() + q->height())
        q->setFixedHeight(bottom - q->y());
    ui::fitText(q);
}

void styleCloseForm(Ui_CloseDlg& form, const QString& title, const QString& yes, const QString& no) {
    form.label_6->setStyleSheet("background-color:white;");
    styleTitle(form.label_8, title);
    form.label_4->setStyleSheet("background-color:white;");
    styleButton(form.YesBtn, yes);
    styleButton(form.NoBtn, no);
}

}  // namespace videoui

CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.label_2->setFont(boldFont());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Must precede SetLayout() and setPictures(), which both work from uiScale.
    uiScale = ui::measureUiScale();
    SetLayout();
    writeTexts(tr("Exit"));
    setPictures();
    connect(form.YesBtn, SIGNAL(clicked()), this, SLOT(CloseApplication()));
    connect(form.NoBtn, SIGNAL(clicked()), this, SLOT(CloseApplication1()));
    ui::WindowDrag::wholeWindow(this, true);
}

void CloseApplicationDlg::writeTexts(const QString& title) {
    styleCloseForm(form, title, tr("Yes"), tr("No"));
    setQuestion(tr("Are you sure you want to exit?"));
}

void CloseApplicationDlg::setQuestion(const QString& question) {
    // Fitting has to start from the language's rectangle, not from the size an earlier question
    // was given.
    SetLayout();
    form.label_2->clear();
    form.label_2->setText(question);
    fitCloseQuestion(this, form);
}

void CloseApplicationDlg::setPictures() { setCloseFormPictures(form); }

void CloseApplicationDlg::SetLayout() { layoutCloseForm(this, baseWidth_, baseHeight_); }

CloseApplicationDlg::Answer CloseApplicationDlg::ask(const QString& question) {
    setQuestion(question);
    exec();
    // The strings must match the object names of the form's two buttons. Escape leaves the answer
    // empty, which ends as Dismissed.
    if (closeDialogAnswer == QLatin1String("YesBtn"))
        return Answer::Yes;
    if (closeDialogAnswer == QLatin1String("NoBtn"))
        return Answer::No;
    return Answer::Dismissed;
}

void CloseApplicationDlg::CloseApplication() {
    // sender() is the clicked button when the signal invokes the slot; a direct call has none and
    // stores an empty answer.
    closeDialogAnswer = sender() ? sender()->objectName() : QString();
    close();
}

void CloseApplicationDlg::CloseApplication1() {
    closeDialogAnswer = sender() ? sender()->objectName() : QString();
    close();
}

void CloseApplicationDlg::showEvent(QShowEvent* event) {
    // An answer left from an earlier showing must not count when this one ends
    // without a button (Escape).
    closeDialogAnswer.clear();
    QDialog::showEvent(event);
}

void CloseApplicationDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form.retranslateUi(this);
        setPictures();
        writeTexts(tr("Exit "));
        SetLayout();
    }
    QWidget::changeEvent(event);
}
