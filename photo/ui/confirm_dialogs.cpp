/*
 * Builds the exit, back and stop questions from shared helpers that make, style and place their
 * widgets. Each constructor runs setupUi() first, because the frame, layout, text and picture
 * steps after it work on the widgets it creates. Exit and back store the clicked button's object
 * name in gState and end the dialog; stop connects just its No button here and stores nothing. On
 * a language change the texts are blanked, filled again and laid out again, while the pictures
 * stay as the constructor set them.
 */
#include "photo/ui/confirm_dialogs.h"

#include "photo/state/global_state.h"
#include "photo/ui/dialog_geometry.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* namedLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The object name matters beyond styling: answerQuestion() stores it as the answer, so renaming
// YesBtn or NoBtn changes what lands in gState.clickedButtonName.
QPushButton* namedButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Parent of the form's labels and buttons. It gets no geometry here; the SetLayout() of each
// dialog places it.
QFrame* makeFrame(QDialog* dialog) {
    auto* f = new QFrame(dialog);
    f->setObjectName(QStringLiteral("frame"));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Plain);
    f->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    return f;
}

void styleTitle(QLabel* title, const QString& text) {
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(ui::uiFont(10, QFont::Bold));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // retranslateUi() leaves label_8 alone, so on a language change the old title is still there
    // until this clears it.
    title->setText(QString());
    title->setText(text);
}

// The picture sheets of the question icon, logo and both buttons for the scale folder.
void stylePictures(QLabel* logo, QLabel* icon, QPushButton* yes, QPushButton* no, bool stopForm) {
    // Without a picture folder for the scale the buttons keep their plain look and text, and the
    // logo keeps the light background from frameQuestion().
    const QString f = photoui::scaleFolderPrefix();
    if (f.isEmpty())
        return;
    // This sheet replaces the one frameQuestion() put on the logo, so the pictures have to be set
    // after the frame.
    logo->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(") + f + QStringLiteral("16.png);")));
    icon->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(%1Help.png);").arg(f)));
    yes->setStyleSheet(ui::pictureStyle(
        QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1Yes.png)}").arg(f)));
    // Both variants use the same two pictures; the stop form's pressed rule just leaves out the
    // minimum sizes.
    const QString noSheet =
        stopForm ? QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1No-2.png)}"
                                  "QPushButton:pressed { border-image: url(%1No_select.png);}")
                 : QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1No-2.png)}"
                                  "QPushButton:pressed{min-height: 20px;min-width: 20px; border-image: "
                                  "url(%1No_select.png)}");
    // One arg() fills both %1 places. With the prefix ":/images/96-DPI/" the normal picture
    // becomes ":/images/96-DPI/No-2.png" and the pressed one ":/images/96-DPI/No_select.png".
    no->setStyleSheet(ui::pictureStyle(noSheet.arg(f)));
}

// Takes the Yes button first. The stop form has to pass OkBtn_2 before OkBtn, since its names
// don't tell which is which.
void styleButtons(QPushButton* yes, QPushButton* no, const QFont& font, const QString& yesText,
                  const QString& noText) {
    for (QPushButton* b : {yes, no})
        b->setFont(font);
    yes->setText(yesText);
    no->setText(noText);
}

// Exit and back differ only in the question and icon rectangles; the rest is fixed here in base
// units. No spans x 389 to 477 and Yes 289 to 377, which leaves a gap of 12 between them.
void layoutYesNo(QDialog* d, Ui::YesNoForm& f, const QRect& question, const QRect& icon) {
    photoui::applyDialogLayout(d, QSize(494, 176),
                               {{f.frame, {1, 0, 493, 175}},
                                {f.NoBtn, {389, 140, 88, 25}},
                                {f.YesBtn, {289, 140, 88, 25}},
                                {f.label_2, question},
                                {f.label_4, {1, 125, 491, 48}},
                                {f.label_5, icon},
                                {f.label_8, {1, 2, 491, 25}},
                                {f.label_3, {10, 2, 24, 24}}});
}

// The exit, back and stop questions share their frame: splash window, title-strip drag,
// the light band behind the picture.
void frameQuestion(QDialog* d, QWidget* band, QLabel* logo, int baseWidth) {
    // Replaces the window flags as a whole, which leaves no native title bar; the drag strip below
    // takes over moving the window. Changing flags hides a visible window, so this belongs before
    // the first show.
    d->setWindowFlags(Qt::SplashScreen);
    // The scale is passed as a function, so the strip can read gState.uiScale when it needs it
    // instead of keeping the value from construction. baseWidth is the unscaled dialog width, the
    // same number the layout uses.
    ui::WindowDrag::titleStrip(d, baseWidth, nullptr, [] { return gState.uiScale; }, true);
    band->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    logo->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
}

// Yes or No of the exit and back questions: the pressed button's name is the answer.
// reject() rather than close(): a close request is refused while the main window is
// itself closing, and these questions are shown from the window's close handling.
void answerQuestion(QDialog* d, QObject* pressed) {
    // sender() is null when the slot is called directly and not by a signal. The stored answer
    // then stays as it was, but the question still ends.
    if (pressed)
        gState.clickedButtonName = pressed->objectName();
    // Yes ends exec() with QDialog::Rejected just as No does, so the caller must read the stored
    // name and not the return code.
    d->reject();
}

}  // namespace

void Ui::YesNoForm::setupUi(QDialog* dialog, const char* formName) {
    // An object name given before setupUi() is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(formName));
    frame = makeFrame(dialog);
    NoBtn = namedButton(frame, "NoBtn");
    label_2 = namedLabel(frame, "label_2");
    // The font is set here for good: the exit and back setTexts() change only this label's text.
    label_2->setFont(ui::uiFont(10, QFont::Bold));
    label_2->setWordWrap(true);
    label_4 = namedLabel(frame, "label_4");
    label_4->setStyleSheet(QStringLiteral("background-color:white;"));
    label_5 = namedLabel(frame, "label_5");
    YesBtn = namedButton(frame, "YesBtn");
    label_8 = namedLabel(frame, "label_8");
    label_3 = namedLabel(frame, "label_3");
    // Bottom to top: title strip, bar, No, question, icon, Yes, logo.
    for (QWidget* w : std::initializer_list<QWidget*>{label_8, label_4, NoBtn, label_2, label_5, YesBtn, label_3})
        w->raise();
}

// Hides the two-argument setupUi() of the base and adds the retranslation, which needs the widgets
// to exist.
void Ui::CloseDlg::setupUi(QDialog* dialog) {
    YesNoForm::setupUi(dialog, "CloseDlg");
    retranslateUi(dialog);
}

// Sets only the window title and blanks the rest. The visible wording comes from
// CloseApplicationDlg::setTexts(), which therefore has to run after every call of this.
void Ui::CloseDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("CloseDlg", "Brimlow"));
    for (QLabel* l : {label_2, label_4, label_5, label_3})
        l->setText(QString());
    NoBtn->setText(QString());
    YesBtn->setText(QString());
}

// Same form as the exit question, under its own object name and translation context.
void Ui::BackDlg::setupUi(QDialog* dialog) {
    YesNoForm::setupUi(dialog, "BackDlg");
    retranslateUi(dialog);
}

void Ui::BackDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("BackDlg", "Brimlow"));
    for (QLabel* l : {label_2, label_4, label_5, label_3})
        l->setText(QString());
    NoBtn->setText(QString());
    YesBtn->setText(QString());
}

void Ui::StopDialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("StopDialog"));
    frame = makeFrame(dialog);
    label = namedLabel(frame, "label");
    // OkBtn is the No button of this form and OkBtn_2 the Yes button; StopDlg hands them to the
    // style helpers in that sense.
    OkBtn = namedButton(frame, "OkBtn");
    label_2 = namedLabel(frame, "label_2");
    label_2->setWordWrap(true);
    label_4 = namedLabel(frame, "label_4");
    label_5 = namedLabel(frame, "label_5");
    OkBtn_2 = namedButton(frame, "OkBtn_2");
    label_6 = namedLabel(frame, "label_6");
    label_6->setWordWrap(true);
    label_8 = namedLabel(frame, "label_8");
    label_3 = namedLabel(frame, "label_3");
    // Each raise() puts its widget on top of the earlier ones. The bar label_4 goes first because
    // both buttons lie inside its strip (y 135 to 161 within 123 to 171) and would otherwise be
    // covered.
    for (QWidget* w : std::initializer_list<QWidget*>{label_4, label, OkBtn, label_2, label_5, OkBtn_2, label_6,
                                                       label_8, label_3})
        w->raise();
    retranslateUi(dialog);
}

void Ui::StopDialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QString());
    for (QLabel* l : {label, label_2, label_4, label_5, label_6, label_3})
        l->setText(QString());
    OkBtn->setText(QString());
    OkBtn_2->setText(QString());
}

// --- exit

CloseApplicationDlg::CloseApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    frameQuestion(this, frame, label_3, 494);
    SetLayout();
    setTexts();
    stylePictures(label_3, label_5, YesBtn, NoBtn, false);
    // Both buttons share one slot, which tells them apart by sender().
    connect(YesBtn, &QPushButton::clicked, this, &CloseApplicationDlg::CloseApplication);
    connect(NoBtn, &QPushButton::clicked, this, &CloseApplicationDlg::CloseApplication);
}

// Fills in what retranslateUi() blanked, so it runs at construction and again on each language
// change.
void CloseApplicationDlg::setTexts() {
    styleTitle(label_8, tr("Exit"));
    label_4->setStyleSheet(QStringLiteral("background-color:white;"));
    label_2->setText(tr("Are you sure you want to exit?"));
    styleButtons(YesBtn, NoBtn, ui::uiFont(10, QFont::Bold), tr("Yes"), tr("No"));
}

void CloseApplicationDlg::SetLayout() {
    layoutYesNo(this, *this, {120, 60, 261, 41}, {20, 45, 66, 66});
}

// Ends the question, not the application. sender() is valid only while a signal is being
// delivered, so it is read here and passed on.
void CloseApplicationDlg::CloseApplication() { answerQuestion(this, sender()); }

void CloseApplicationDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi() empties the question and the buttons, and setTexts()
        // fills them in the new language.
        retranslateUi(this);
        setTexts();
        SetLayout();
    }
    QDialog::changeEvent(event);
}

// --- back

BackApplicationDlg::BackApplicationDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    frameQuestion(this, frame, label_3, 494);
    SetLayout();
    setTexts();
    stylePictures(label_3, label_5, YesBtn, NoBtn, false);
    connect(YesBtn, &QPushButton::clicked, this, &BackApplicationDlg::CloseApplication);
    connect(NoBtn, &QPushButton::clicked, this, &BackApplicationDlg::CloseApplication);
}

void BackApplicationDlg::setTexts() {
    styleTitle(label_8, tr("Back"));
    label_4->setStyleSheet(QStringLiteral("background-color:white;"));
    // The line break makes at least two lines, for which SetLayout() gives this question a 331 by
    // 61 rectangle instead of the exit question's 261 by 41.
    label_2->setText(tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
    styleButtons(YesBtn, NoBtn, ui::uiFont(10, QFont::Bold), tr("Yes"), tr("No"));
}

void BackApplicationDlg::SetLayout() {
    layoutYesNo(this, *this, {120, 42, 331, 61}, {20, 40, 66, 66});
}

// Works as in the exit question: the pressed button's name is the answer, and only this dialog
// ends.
void BackApplicationDlg::CloseApplication() { answerQuestion(this, sender()); }

void BackApplicationDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        setTexts();
        SetLayout();
    }
    QDialog::changeEvent(event);
}

// --- stop

StopDlg::StopDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    frameQuestion(this, frame, label_3, 498);
    SetLayout();
    setTexts();
    stylePictures(label_3, label_5, OkBtn_2, OkBtn, true);
    // No merely closes the dialog. The Yes button OkBtn_2 gets no connection here, so its effect
    // depends on whoever creates the dialog.
    connect(OkBtn, &QPushButton::clicked, this, &StopDlg::OnCancle);
}

void StopDlg::setTexts() {
    styleTitle(label_8, tr("Stop Repair"));
    label_2->setFont(ui::uiFont(10));
    label_6->setFont(ui::uiFont(10));
    label_2->setText(tr("Do you want to stop the current process?"));
    label_6->setText(tr("You can't resume the process from this point. The photos repaired so far are kept."));
    label_4->setStyleSheet(QStringLiteral("background-color:white;"));
    styleButtons(OkBtn_2, OkBtn, ui::uiFont(10), tr("Yes"), tr("No"));
    // In the constructor SetLayout() has fitted an empty label, so the explanation has to be
    // fitted again once its text and font are set.
    ui::fitText(label_6);
}

void StopDlg::SetLayout() {
    // The question must leave room for the explanation, which starts at y 80: the default
    // rectangle ends at 71, the French one at 79 and the Italian one at 80.
    QRect question(130, 30, 301, 41);
    switch (photoui::currentLanguageOrEnglish()) {
    case ui::Lang::DE: question = {130, 40, 301, 55}; break;
    case ui::Lang::FR: question = {130, 30, 301, 49}; break;
    case ui::Lang::IT: question = {130, 30, 301, 50}; break;
    default: break;
    }
    photoui::applyDialogLayout(this, QSize(498, 174),
                               {{frame, {0, 1, 497, 173}},
                                {OkBtn, {390, 135, 90, 26}},
                                {OkBtn_2, {290, 135, 90, 26}},
                                {label_2, question},
                                {label_4, {1, 123, 494, 48}},
                                {label_5, {20, 35, 66, 66}},
                                {label_8, {1, 2, 495, 25}},
                                {label_3, {10, 2, 24, 24}},
                                {label, {160, 40, 281, 41}},
                                {label_6, {130, 80, 341, 41}}});
    // The explanation keeps to its two lines at every scale (German needs three at 1.5 otherwise).
    ui::fitText(label_6);
}

// Leaves gState untouched; the dialog ends as rejected.
void StopDlg::OnCancle() {
    close();
}

void StopDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        setTexts();
        // Runs after setTexts(), so the explanation is fitted with its new text in its final
        // rectangle.
        SetLayout();
    }
    QDialog::changeEvent(event);
}
