/*
 * Builds and runs the box that ends a save: a title, a picture, a line with the result, OK, and a
 * link into the saved folder. The constructor creates the widgets, places them from a per-language
 * table, dresses them and connects the buttons. Title, picture and result line follow from saved_
 * and skipped_, so a change of counts dresses the box again. The table's places for the link and
 * its sentence are only a start: they are then measured and moved to read as one line. The folder
 * path goes through gState.dialogText, which the link reads when clicked.
 */
#include "photo/ui/saving_finish_dlg.h"

#include "photo/state/global_state.h"
#include "photo/ui/dialog_support.h"
#include "ui/chrome.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "photo/ui/saving_finish_layout.inc"

namespace {
// Handed by address to the title strip's drag handling, so it must outlive every dialog; all
// instances share it.
bool gSavingFinishDrag = false;
}

// Creates the widgets without placing them; SetLayout() does that. Widgets made on frame move with
// it, the others belong to the dialog itself. retranslateUi() comes last because it uses the
// pointers set here.
void Ui_SavingFinishDlg::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SavingFinishDlg"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->resize(498, 174);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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
    ViewSavedFiles = new QPushButton(dialog);
    ViewSavedFiles->setObjectName(QStringLiteral("ViewSavedFiles"));
    ViewSavedFiles->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ViewSavedFiles->setFlat(true);
    ViewSavedFiles->setCursor(Qt::PointingHandCursor);
    // A starting look only: placeLink() later sets a 10-point font and its own colour through a
    // style sheet.
    QFont link = ui::uiFont(12, QFont::Bold);
    link.setUnderline(true);
    ViewSavedFiles->setFont(link);
    QPalette pal = ViewSavedFiles->palette();
    pal.setBrush(QPalette::Active, QPalette::ButtonText, QColor(20, 41, 255));
    pal.setBrush(QPalette::Inactive, QPalette::ButtonText, QColor(20, 41, 255));
    pal.setBrush(QPalette::Disabled, QPalette::ButtonText, QColor(106, 104, 100));
    ViewSavedFiles->setPalette(pal);
    label_4 = new QLabel(dialog);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFont(ui::uiFont(10, QFont::Light));
    label_4->setWordWrap(true);
    label_5 = new QLabel(dialog);
    label_5->setObjectName(QStringLiteral("label_5"));
    // The frame goes beneath its siblings, so it cannot cover the bar, the buttons or the sentence
    // where they overlap.
    frame->lower();
    retranslateUi(dialog);
}

// Leaves the OK text, the result line and the picture in label_2 empty, so dress() must follow to
// fill them again.
void Ui_SavingFinishDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("SavingFinishDlg", "Brimlow"));
    lower_barlabel->clear();
    label->clear();
    label_2->clear();
    label_3->clear();
    OkBtn->setText(QString());
    ViewSavedFiles->setText(QCoreApplication::translate("SavingFinishDlg", "Click here"));
    label_4->setText(QCoreApplication::translate("SavingFinishDlg", "to open containing folder."));
    label_5->clear();
}

SavingFinishDlg::SavingFinishDlg(QWidget* parent, QString destPath) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui::WindowDrag::titleStrip(this, baseWidth, &gSavingFinishDrag, [] { return gState.uiScale; }, true);
    SetLayout();
    // The plain background stays when no picture is found for label_3.
    label_3->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    dress();
    const QString icon = photoui::imageFor(QStringLiteral("16.png"));
    if (!icon.isEmpty()) {
        label_3->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(icon)));
        const QString normal = photoui::imageFor(QStringLiteral("OK- Normal.png"));
        const QString hot = photoui::imageFor(QStringLiteral("OK- Hot.png"));
        OkBtn->setStyleSheet(ui::pictureStyle(
            QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}"
                           "QPushButton:hover { border-image: url(%2);}"
                           "QPushButton:pressed { border-image: url(%2);}")
                .arg(normal, hot)));
    }
    connect(OkBtn, &QPushButton::clicked, this, &SavingFinishDlg::OnOK);
    setStyleSheet(QStringLiteral("background-color: midlight;"));
    gState.dialogText = destPath;
    connect(ViewSavedFiles, &QPushButton::clicked, this, &SavingFinishDlg::ShowDestPath);
    // Once more with the window's style sheet in force, which the fonts are measured in.
    SetLayout();
}

// Can be run again at any time, as everything is derived from the two counts. With 0 saved and 3
// skipped the title is "Nothing Saved" over "0 saved, 3 skipped."; with 5 and 2 it is "Saving
// Complete" over "5 saved, 2 skipped.". With none skipped, as before setCounts(), the plain
// success sentence shows.
void SavingFinishDlg::dress() {
    // Every file skipped: nothing was saved, and the box does not say it went well.
    const bool nothingSaved = saved_ == 0 && skipped_ > 0;
    photoui::dressTitle(label_8, nothingSaved ? tr("Nothing Saved") : tr("Saving Complete"));
    const QString picture = photoui::imageFor(nothingSaved ? QStringLiteral("info.png") : QStringLiteral("logo_small.png"));
    if (!picture.isEmpty())
        label_2->setPixmap(ui::picture(picture));
    // The logo fills its slot; the small sign stands in its middle at its own size.
    label_2->setScaledContents(!nothingSaved);
    label_2->setAlignment(Qt::AlignCenter);
    lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    label_5->setFont(ui::uiFont(9, QFont::Bold));
    label_5->setText(skipped_ > 0 ? tr("%1 saved, %2 skipped.").arg(saved_).arg(skipped_)
                                  : tr("Image(s) saved successfully."));
    OkBtn->setFont(ui::uiFont(9, QFont::Bold));
    OkBtn->setText(tr("OK"));
}

// No new layout is needed: the link and its sentence do not depend on the counts.
void SavingFinishDlg::setCounts(int saved, int skipped) {
    saved_ = saved;
    skipped_ = skipped;
    dress();
}

void SavingFinishDlg::SetLayout() {
    const float s = photoui::currentScale();
    setFixedSize(ui::S(baseWidth, s), ui::S(baseHeight, s));
    // The language's number picks the row of rectangles, so the table's rows must keep the order
    // of the language values.
    ui::applyLayout(this, kSavingFinishLayout_names, kSavingFinishLayout_rects[int(photoui::currentLang())],
                    kSavingFinishLayout_count, s);
    // Must come after the table is applied, since it reads the places just set and then overwrites
    // them.
    placeLink();
}

void SavingFinishDlg::placeLink() {
    // The link starts the sentence: the same size as the rest of it, on the same baseline,
    // and the sentence goes on right after the link whatever the language makes of it.
    const QRect slot = ViewSavedFiles->geometry();
    const QRect sentence = label_4->geometry();
    QFont link = ui::uiFont(10, QFont::Bold);
    link.setUnderline(true);
    ViewSavedFiles->setFont(link);
    // Without border or padding the text begins at the button's left edge, and the width measured
    // below is enough for it.
    ViewSavedFiles->setStyleSheet(
        QStringLiteral("border:none; padding:0px; text-align:left; color:rgb(20,41,255);"));
    label_4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics linkMetrics(link);
    const QFontMetrics textMetrics(label_4->font());
    // Centres the link in its slot: a slot at y 100, 30 high, with a 20-high font gives 105.
    const int top = slot.y() + (slot.height() - linkMetrics.height()) / 2;
    const int linkWidth = linkMetrics.horizontalAdvance(ViewSavedFiles->text()) + 2;
    // The table fixed both sizes; these replace them.
    ViewSavedFiles->setFixedSize(linkWidth, linkMetrics.height());
    ViewSavedFiles->move(slot.x(), top);
    const int left = slot.x() + linkWidth + textMetrics.horizontalAdvance(QLatin1Char(' '));
    // Equal baselines: with top 105 and ascents of 15 for the link and 14 for the sentence, the
    // sentence starts at 106. This relies on the top alignment set above.
    const int textTop = top + linkMetrics.ascent() - textMetrics.ascent();
    // Some tables run the sentence past the box's right edge: it wraps inside instead.
    const int right = qMin(sentence.right(), width() - 1 - ui::S(8, photoui::currentScale()));
    // QRect::right() and bottom() are the last pixel inside, hence the + 1. The lower bounds keep
    // the label at least one pixel wide and one text line high.
    label_4->setFixedSize(qMax(1, right + 1 - left), qMax(textMetrics.height(), sentence.bottom() + 1 - textTop));
    label_4->move(left, textTop);
}

void SavingFinishDlg::ShowDestPath() {
    // The folder opens as a local file, never as a URL the path could spell.
    QDesktopServices::openUrl(QUrl::fromLocalFile(gState.dialogText));
}

// The numbering restarts only here; closing the window another way leaves the counter as it is.
void SavingFinishDlg::OnOK() {
    gState.copyNameCounter = 0;
    close();
}

void SavingFinishDlg::resizeEvent(QResizeEvent* event) {
    // The mask depends on the window's size, so it is set anew at each resize.
    ui::setFullWindowMask(this);
    QDialog::resizeEvent(event);
}

void SavingFinishDlg::changeEvent(QEvent* event) {
    // The order matters: the texts are cleared and translated, dress() refills the cleared ones,
    // and SetLayout() then takes the new language's rectangles and measures the new link text.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        dress();
        SetLayout();
    }
    QDialog::changeEvent(event);
}
