/*
 * Asks a Yes/No question on the exit dialog's form, but keeps the result in the member answer_
 * instead of a shared string. ask() presets Dismissed, fits the text and blocks in exec(); a
 * button overwrites the preset through answer() and closes the dialog, while Escape leaves it as
 * it was.
 */
#include "video/ui/question_dlg.h"

#include "ui/chrome.h"
#include "ui/scale.h"
#include "video/app_state/app_state.h"
#include "video/ui/close_form.h"

#include <QEvent>


using namespace videoui;

QuestionDlg::QuestionDlg(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.label_2->setFont(boldFont());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    uiScale = ui::measureUiScale();
    SetLayout();
    writeTexts();
    setCloseFormPictures(form);
    connect(form.YesBtn, &QPushButton::clicked, this, [this] { answer(Answer::Yes); });
    connect(form.NoBtn, &QPushButton::clicked, this, [this] { answer(Answer::No); });
    ui::WindowDrag::wholeWindow(this, true);
}

void QuestionDlg::writeTexts() { styleCloseForm(form, tr("Quorrin"), tr("Yes"), tr("No")); }

void QuestionDlg::SetLayout() {
    layoutCloseForm(this, baseWidth_, baseHeight_);
    // Its questions are longer than the exit question: the label reaches down to the
    // button band so three lines fit.
    const QRect q = form.label_2->geometry();
    // QRect::bottom() is y + height - 1, hence the + 1 below. At scale 1, a label at y 60 with
    // height 40 ends at 100, and as 121 is greater its height becomes 61. A label already reaching
    // that far keeps its size.
    const int bottom = ui::S(121, uiScale);
    if (bottom > q.bottom() + 1)
        form.label_2->setFixedHeight(bottom - q.y());
}

void QuestionDlg::answer(Answer a) {
    answer_ = a;
    close();
}

QuestionDlg::Answer QuestionDlg::ask(const QString& question) {
    answer_ = Answer::Dismissed;
    SetLayout();
    form.label_2->clear();
    form.label_2->setText(question);
    fitCloseQuestion(this, form);
    exec();
    return answer_;
}

void QuestionDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form.retranslateUi(this);
        writeTexts();
        SetLayout();
        setCloseFormPictures(form);
    }
    QWidget::changeEvent(event);
}
