/*
 * Shows a message box with a single OK button that grows with its text. Built directly it is the
 * Repair Complete box; makeMessage() reuses the form for another title, text and icon, and
 * inform() also shows it and waits. SetLayout() places the widgets from base rectangles chosen by
 * language, and fitMessage() then corrects those sizes for the actual text. So a fit has to follow
 * each layout and each change of text.
 */
#include "photo/ui/message_dialog.h"

#include "photo/state/global_state.h"
#include "photo/ui/dialog_geometry.h"
#include "ui/chrome.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

void Ui::repairFinishDialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("repairFinishDialog"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->resize(498, 174);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    repairedLabl = new QLabel(dialog);
    repairedLabl->setObjectName(QStringLiteral("repairedLabl"));
    repairedLabl->setFont(ui::uiFont(10));
    repairedLabl->setWordWrap(true);
    lower_barlabel = new QLabel(dialog);
    lower_barlabel->setObjectName(QStringLiteral("lower_barlabel"));
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(ui::uiFont(10, QFont::Bold));
    label->setWordWrap(true);
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_8 = new QLabel(frame);
    label_8->setObjectName(QStringLiteral("label_8"));
    label_3 = new QLabel(frame);
    label_3->setObjectName(QStringLiteral("label_3"));
    OkBtn = new QPushButton(dialog);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // The message, the bar and the button are siblings of the frame, not its children. The frame
    // was created after the first two and would cover them if it weren't lowered.
    frame->lower();
    retranslateUi(dialog);
}

void Ui::repairFinishDialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("repairFinishDialog", "Brimlow"));
    for (QLabel* l : {repairedLabl, lower_barlabel, label, label_2, label_3})
        l->setText(QString());
    OkBtn->setText(QString());
}

repairFinishDialog::repairFinishDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui::WindowDrag::titleStrip(this, 498, nullptr, [] { return gState.uiScale; }, true);
    SetLayout();
    // A plain background for the case that the scale has no picture folder; otherwise the picture
    // sheet below replaces it.
    label_3->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    frame->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    setTitleAndButton();
    label_8->setText(tr("Repair Complete"));
    lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    label_2->clear();
    // Without a folder the box still works: the button shows its plain OK text and the icon stays
    // empty.
    const QString folder = photoui::scaleFolderPrefix();
    if (!folder.isEmpty()) {
        label_3->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(") + folder + QStringLiteral("16.png);")));
        OkBtn->setStyleSheet(ui::pictureStyle(
            QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1OK- Normal.png)}")
                .arg(folder)));
        label_2->setPixmap(ui::picture(folder + QStringLiteral("Mark.png")));
    }
    connect(OkBtn, &QPushButton::clicked, this, &repairFinishDialog::OnOK);
}

// Shared by the constructor and the language change, because retranslateUi() blanks the button's
// text.
void repairFinishDialog::setTitleAndButton() {
    label_8->setStyleSheet(QStringLiteral("background-color:white;"));
    label_8->setFont(ui::uiFont(10, QFont::Bold));
    label_8->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    OkBtn->setFont(ui::uiFont(10, QFont::Bold));
    OkBtn->setText(tr("OK"));
}

// Returns the box filled and fitted but not yet shown, so the caller can still place it and
// decides how long it lives.
repairFinishDialog* repairFinishDialog::makeMessage(QWidget* parent, const QString& title, const QString& text,
                                                const QString& objectName) {
    auto* message = new repairFinishDialog(parent);
    if (!objectName.isEmpty())
        message->setObjectName(objectName);
    message->label_8->setText(title);
    message->repairedLabl->setText(text);
    message->fitMessage();
    // The constructor has already set the completion mark; a general message swaps it for the info
    // icon.
    const QString folder = photoui::scaleFolderPrefix();
    if (!folder.isEmpty())
        message->label_2->setPixmap(ui::picture(folder + QStringLiteral("info.png")));
    return message;
}

void repairFinishDialog::inform(QWidget* parent, const QRect& over, const QString& title, const QString& text,
                                const QString& objectName) {
    repairFinishDialog* message = makeMessage(parent, title, text, objectName);
    // The box is deleted when it closes, so the pointer must not be used after exec() returns.
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Centred after makeMessage() has fitted the text, so the final height counts.
    ui::centerWidgetOnRect(message, over);
    message->exec();
}

void repairFinishDialog::OnOK() {
    close();
}

void repairFinishDialog::SetLayout() {
    struct Row {
        int w, h;
        QRect frame, title, bar, ok, message;
    };
    static const Row en{498, 174, {1, 0, 497, 173}, {2, 2, 493, 25}, {2, 135, 494, 37}, {395, 140, 90, 26},
                        {150, 38, 349, 89}};
    // Starts from the English row, so a language lists only what differs.
    Row row = en;
    switch (photoui::currentLanguageOrEnglish()) {
    case ui::Lang::DE: case ui::Lang::FR: case ui::Lang::JA: case ui::Lang::CN: case ui::Lang::KO:
        // The text moves left from x 150 to 110. The icon ends at 86, which leaves 24 between
        // them.
        row.message = {110, 38, 349, 89};
        break;
    case ui::Lang::IT:
        row.message = {110, 38, 349, 91};
        break;
    case ui::Lang::ES:
        row.message = {110, 30, 349, 110};
        break;
    case ui::Lang::DU:
        // This row also enlarges the box, the bar and the button. The text rectangle reaches 110 +
        // 410 = 520, the full width, so fitMessage() cuts it back to leave a margin.
        row = {520, 184, {1, 0, 518, 183}, {2, 2, 504, 25}, {2, 135, 514, 43}, {395, 145, 100, 26},
               {110, 25, 410, 120}};
        break;
    case ui::Lang::BR: case ui::Lang::HI:
        row = {510, 184, {1, 0, 508, 183}, {2, 2, 504, 25}, {2, 135, 504, 43}, {395, 140, 100, 26},
               {110, 25, 410, 120}};
        break;
    default:
        break;
    }
    baseWidth = row.w;
    baseHeight = row.h;
    photoui::applyDialogLayout(this, QSize(baseWidth, baseHeight),
                               {{frame, row.frame}, {label_8, row.title}, {lower_barlabel, row.bar},
                                {OkBtn, row.ok}, {repairedLabl, row.message}, {label, {130, 80, 261, 31}},
                                {label_2, {20, 50, 66, 66}}, {label_3, {10, 2, 24, 24}}});
}

// Narrows the message to the box, ends it at the bar, then stretches the box if the text needs
// more height. It never shrinks the box, and a second call with the same text changes nothing, so
// several callers can run it.
void repairFinishDialog::fitMessage() {
    // Measured in the font the label will paint with.
    ensurePolished();
    repairedLabl->ensurePolished();
    // Some languages' tables run the message past the box's right edge: it wraps inside.
    const int room = width() - repairedLabl->x() - ui::S(10, gState.uiScale);
    // English at scale 1 has 498 - 150 - 10 = 338 of room for a 349 wide label, so the label
    // becomes 338 wide.
    if (repairedLabl->width() > room && room > 0)
        repairedLabl->setFixedWidth(room);
    // Some tables also run it into the white bar, which paints over its last lines: it
    // ends where the bar starts.
    const int roomDown = lower_barlabel->y() - repairedLabl->y();
    // Spanish at scale 1 has 135 - 30 = 105 above the bar for a label 110 high, so the label is
    // cut to 105.
    if (repairedLabl->height() > roomDown && roomDown > 0)
        repairedLabl->setFixedHeight(roomDown);
    // Measured after the narrowing, since a narrower label can wrap into more lines.
    const int needed = repairedLabl->heightForWidth(repairedLabl->width());
    // If the Spanish text needs 130 and the label has 105, extra is 25: the box grows from 174 to
    // 199 and the bar moves from y 135 to 160.
    const int extra = needed - repairedLabl->height();
    if (extra <= 0)
        return;
    // The layout table fixed these sizes; the message's own height replaces them.
    setFixedSize(width(), height() + extra);
    repairedLabl->setFixedSize(repairedLabl->width(), needed);
    frame->setFixedSize(frame->width(), frame->height() + extra);
    // The bar and the button move down by the same amount, so they keep their place relative to
    // each other and to the bottom edge.
    for (QWidget* below : {static_cast<QWidget*>(lower_barlabel), static_cast<QWidget*>(OkBtn)})
        below->move(below->x(), below->y() + extra);
}

void repairFinishDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        setTitleAndButton();
        label_8->setText(QString());
        label_8->setText(tr("Repair Complete"));
        // The layout puts the table's sizes back, which undoes an earlier stretch; the fit that
        // follows measures anew from there.
        SetLayout();
        fitMessage();
    }
    QDialog::changeEvent(event);
}

void repairFinishDialog::showEvent(QShowEvent* event) {
    // Catches text put into the label after construction, before the box appears on screen.
    fitMessage();
    QDialog::showEvent(event);
}

void repairFinishDialog::resizeEvent(QResizeEvent* event) {
    // The mask follows the window's size, so it is set again on each resize, including the one
    // fitMessage() causes.
    ui::setFullWindowMask(this);
    QDialog::resizeEvent(event);
}
