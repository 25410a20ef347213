/*
 * Builds the two frameless dialogs that lead a user from a badly damaged JPEG or HEIC to a sample
 * photo, and words the explanation for them. Next in the introduction ends its modal run as
 * accepted after preparing the sample dialog it was given, so the two run one after the other. The
 * file suffix in gState decides the wording, the picker's filter and whether the apply-to-all box
 * is offered. The picked path and one of two sample modes go back into gState. On a language
 * change each dialog blanks its texts, fills them again and then lays itself out, in that order.
 */
#include "photo/ui/advance_repair_dialogs.h"

#include "photo/engine/photo_suffixes.h"
#include "photo/state/global_state.h"
#include "photo/ui/dialog_support.h"
#include "ui/chrome.h"
#include "ui/file_picker.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtMath>
#include <array>

#include "photo/ui/advanced_repair_layout.inc"
#include "photo/ui/reference_file_layout.inc"

namespace photoui {

bool isJpegName(const QString& suffix) { return photosuffix::is(suffix, photosuffix::Kind::Jpeg); }

bool isHeicName(const QString& suffix) { return photosuffix::is(suffix, photosuffix::Kind::Heif); }

// The results are lookup keys rather than display text: heicLayoutWords compares them exactly,
// letter case included, so a spelling changed here must change in its table too. Counts 28 and 29
// give keys that differ only in the case of one letter, and both have their own entry there.
QString heicLayoutName(int n) {
    switch (n) {
    case 6: case 35: return QStringLiteral("standard_selfie");
    case 22: return QStringLiteral("FullPhoto_selfie");
    case 25: return QStringLiteral("square_selfieIphone_OR_FullPhotoAndroid");
    case 26: return QStringLiteral("selfie_one_ratio_one");
    case 28: return QStringLiteral("selfie_nine_ratio_Sixteen");
    case 29: return QStringLiteral("selfie_Nine_ratio_Sixteen");
    case 31: return QStringLiteral("selfie_Three_Ratio_Four");
    case 33: case 51: return QStringLiteral("FullPhoto");
    case 36: return QStringLiteral("square_Iphone_OR_selfieThreeRatioFour_Android");
    case 37: case 50: return QStringLiteral("one_Ratio_one");
    case 40: return QStringLiteral("nine_ratio_Sixteen");
    case 41: case 61: return QStringLiteral("Nine_Ratio_Sixteen");
    case 43: return QStringLiteral("selfie_four_ratio_five");
    case 48: return QStringLiteral("standard");
    case 49: case 71: return QStringLiteral("Three_RatioFour");
    case 267: case 433: return QStringLiteral("High_MP_Camera");
    default: return QString();
    }
}

// Goes from count to key to phrase: 31 gives "selfie_Three_Ratio_Four", which the table turns into
// "3:4 selfie". The static table holds the untranslated phrases, marked for the translation tools,
// and the translation itself is looked up at the return, so a later call follows a changed
// language.
QString heicLayoutWords(int n) {
    // The kind of photo a layout is, as the user knows it from the camera's modes.
    static const std::pair<const char*, const char*> words[] = {
        {"standard_selfie", QT_TRANSLATE_NOOP("BrowseRepairDlg", "standard selfie")},
        {"FullPhoto_selfie", QT_TRANSLATE_NOOP("BrowseRepairDlg", "full-screen selfie")},
        {"square_selfieIphone_OR_FullPhotoAndroid",
         QT_TRANSLATE_NOOP("BrowseRepairDlg", "square selfie or full-screen photo")},
        {"selfie_one_ratio_one", QT_TRANSLATE_NOOP("BrowseRepairDlg", "1:1 selfie")},
        {"selfie_nine_ratio_Sixteen", QT_TRANSLATE_NOOP("BrowseRepairDlg", "9:16 selfie")},
        {"selfie_Nine_ratio_Sixteen", QT_TRANSLATE_NOOP("BrowseRepairDlg", "9:16 selfie")},
        {"selfie_Three_Ratio_Four", QT_TRANSLATE_NOOP("BrowseRepairDlg", "3:4 selfie")},
        {"FullPhoto", QT_TRANSLATE_NOOP("BrowseRepairDlg", "full-screen photo")},
        {"square_Iphone_OR_selfieThreeRatioFour_Android",
         QT_TRANSLATE_NOOP("BrowseRepairDlg", "square photo or 3:4 selfie")},
        {"one_Ratio_one", QT_TRANSLATE_NOOP("BrowseRepairDlg", "1:1 photo")},
        {"nine_ratio_Sixteen", QT_TRANSLATE_NOOP("BrowseRepairDlg", "9:16 photo")},
        {"Nine_Ratio_Sixteen", QT_TRANSLATE_NOOP("BrowseRepairDlg", "9:16 photo")},
        {"selfie_four_ratio_five", QT_TRANSLATE_NOOP("BrowseRepairDlg", "4:5 selfie")},
        {"standard", QT_TRANSLATE_NOOP("BrowseRepairDlg", "standard photo")},
        {"Three_RatioFour", QT_TRANSLATE_NOOP("BrowseRepairDlg", "3:4 photo")},
        {"High_MP_Camera", QT_TRANSLATE_NOOP("BrowseRepairDlg", "high-resolution photo")},
    };
    // For an unknown count this is empty and equals no key, so the loop finds nothing and the
    // function ends with an empty string.
    const QString name = heicLayoutName(n);
    for (const auto& [layout, text] : words)
        if (name == QLatin1String(layout))
            return QCoreApplication::translate("BrowseRepairDlg", text);
    return QString();
}

// Tests JPEG first and ignores tileCount there; only the HEIC text depends on the count.
QString advanceRepairText(const QString& suffix, int tileCount) {
    if (isJpegName(suffix))
        return QCoreApplication::translate(
            "BrowseRepairDlg",
            "Advance Repair\n\nUse this option to repair severely damaged JPEG.\nClick Next to add a 'sample "
            "JPEG' of the same format,\nshot using the same device. The sample and the damaged JPEGs remain "
            "unchanged during repair process.");
    if (isHeicName(suffix)) {
        const QString layout = heicLayoutWords(tileCount);
        // A count outside the table gets the wording without the quoted layout, otherwise the user
        // would read a sentence with empty quotes in it.
        if (layout.isEmpty())
            return QCoreApplication::translate(
                "BrowseRepairDlg",
                "Advance Repair\n\nUse this option to repair severely damaged HEIC image.\nClick Next to add a "
                "sample HEIC image of the same format. The sample and the damaged HEIC remain unchanged during "
                "repair process.");
        // The layout is put in after translation, so each translated sentence has to keep its %1.
        // With 48 tiles the English text asks for a sample HEIC image ('standard photo').
        return QCoreApplication::translate(
                   "BrowseRepairDlg",
                   "Advance Repair\n\nUse this option to repair severely damaged HEIC image.\nClick Next to add a "
                   "sample HEIC image ('%1') of the same format. The sample and the damaged HEIC remain unchanged "
                   "during repair process.")
            .arg(layout);
    }
    return QString();
}

}  // namespace photoui

namespace {

QFont semibold() { return ui::uiFont(10, QFont::Bold); }

// Sets the colour for the disabled group as well, so the caption does not fall back to the
// palette's usual grey when the button is switched off.
void whiteButtonText(QPushButton* b) {
    QPalette p = b->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(group, QPalette::ButtonText, Qt::white);
    b->setPalette(p);
}

// The object name matters beyond debugging: ui::applyLayout is handed names and rectangles, not
// widget pointers, so a renamed widget has to be renamed in the layout table as well.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(ui::uiFont(9, QFont::Bold));
    return b;
}

QFrame* makeFrame(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("frame"));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Plain);
    return f;
}

void dressTitleStrip(QLabel* title) {
    photoui::dressTitle(title, QCoreApplication::translate("AdvancedRepairDlg", "Brimlow "));
}

// Builds a style from one or two pictures. arg() fills the lowest-numbered marker still left, so a
// goes to %1 and b to %2; a pattern used without b may contain only %1. If the first picture is
// not found the result is empty, which setIfAny takes as "leave the widget alone".
QString sheet(const QString& pattern, const QString& a, const QString& b = QString()) {
    const QString pa = photoui::imageFor(a);
    if (pa.isEmpty())
        return QString();
    QString s = pattern.arg(pa);
    if (!b.isEmpty())
        s = s.arg(photoui::imageFor(b));
    return ui::pictureStyle(s);
}

// Setting an empty style sheet would wipe the one already there. Skipping it lets a plain
// background set earlier, such as the grey of label_4, stay as the fallback when its picture is
// not found.
void setIfAny(QWidget* w, const QString& style) {
    if (!style.isEmpty())
        w->setStyleSheet(style);
}

// %1 is the normal face and %2 the disabled one, so pictures must be passed in that order. The
// disabled face is what the user sees until a sample has been picked.
const QString kRepairFace = QStringLiteral(
    "QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}QPushButton:disabled { border-image: url(%2);}");

// Both dialogs pass the address of this one flag to their title strip, so they share its value; at
// file scope it also outlives either dialog.
bool gAdvanceDrag = false;

}  // namespace

void Ui_AdvancedRepair::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AdvancedRepair"));
    // Unscaled design size; SetLayout fixes the real size from gState.uiScale afterwards.
    dialog->resize(502, 275);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    String_label = makeLabel(dialog, "String_label");
    String_label->setGeometry(24, 45, 381, 21);
    NextBtn = makeButton(dialog, "NextBtn");
    cancle = makeButton(dialog, "cancle");
    label = makeLabel(dialog, "label");
    label->setFont(ui::uiFont(11));
    label->setWordWrap(true);
    frame = makeFrame(dialog);
    label_3 = makeLabel(frame, "label_3");
    label_8 = makeLabel(frame, "label_8");
    label_4 = makeLabel(frame, "label_4");
    label_2 = makeLabel(frame, "label_2");
    // Later siblings stack above earlier ones, and the frame is created after the buttons and the
    // text. Raising those again puts them back on top; otherwise the frame would cover them and
    // take their clicks.
    frame->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{String_label, NextBtn, cancle, label})
        w->raise();
    retranslateUi(dialog);
}

// Blanks the captions that dress() fills in, so dress() has to run after it, as the constructor
// and changeEvent both do. It needs every widget to exist and is therefore the last step of
// setupUi.
void Ui_AdvancedRepair::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("AdvancedRepair", "Dialog"));
    label->setText(QCoreApplication::translate("AdvancedRepair", "<html><head/><body><p><br/></p></body></html>"));
    for (QLabel* l : {String_label, label_3, label_4, label_2})
        l->clear();
    NextBtn->setText(QString());
    cancle->setText(QString());
}

void Ui_ReferenceFileDlg::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ReferenceFileDlg"));
    dialog->resize(514, 232);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    String_label = makeLabel(dialog, "String_label");
    RefBrowse_Btn = makeButton(dialog, "RefBrowse_Btn");
    RefRepairBtn = makeButton(dialog, "RefRepairBtn");
    cancle = makeButton(dialog, "cancle");
    label = makeLabel(dialog, "label");
    label->setFont(semibold());
    frame = makeFrame(dialog);
    label_3 = makeLabel(frame, "label_3");
    RefPath_Edit = new QTextEdit(frame);
    RefPath_Edit->setObjectName(QStringLiteral("RefPath_Edit"));
    RefPath_Edit->setFont(ui::uiFont(9, QFont::Bold));
    RefPath_Edit->setFrameShape(QFrame::StyledPanel);
    RefPath_Edit->setFrameShadow(QFrame::Plain);
    // The field shows a single line with no scroll bars, which is why showSamplePath shortens the
    // path to the field's width.
    RefPath_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The path can only come from the file picker, so what is shown cannot drift from
    // gState.sampleFilePath through typing.
    RefPath_Edit->setReadOnly(true);
    RefPath_Edit->setOverwriteMode(true);
    label_8 = makeLabel(frame, "label_8");
    label_4 = makeLabel(frame, "label_4");
    refe_CheckBox = new QCheckBox(frame);
    refe_CheckBox->setObjectName(QStringLiteral("refe_CheckBox"));
    refe_CheckBox->setFont(semibold());
    label_2 = makeLabel(frame, "label_2");
    // Same stacking step as in the introduction: the frame goes up first, then the widgets that
    // must lie over it.
    frame->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{String_label, RefBrowse_Btn, RefRepairBtn, cancle, label})
        w->raise();
    retranslateUi(dialog);
}

// The JPEG wording is only the starting text; OnclickedNextDialog replaces it to suit the damaged
// file's suffix. The cleared Browse and Cancel captions are set again by dress().
void Ui_ReferenceFileDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("ReferenceFileDlg", "Dialog"));
    label->setText(
        QCoreApplication::translate("ReferenceFileDlg", "<html><head/><body><p>Add a sample JPEG:</p></body></html>"));
    for (QLabel* l : {String_label, label_3, label_4, label_2})
        l->clear();
    for (QPushButton* b : {RefBrowse_Btn, RefRepairBtn, cancle})
        b->setText(QString());
    refe_CheckBox->setText(QString());
}

// ---------------------------------------------------------------------------------

ReferenceFileDlg::ReferenceFileDlg(QWidget*, QString text) : QDialog(nullptr) {
    // The main window is not passed on to QDialog, so this is a top-level window without a Qt
    // parent, and its creator has to delete it.
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    // With the splash-screen flag there is no system title bar to drag by, so the drawn strip
    // takes over. The scale is passed as a function and thus read when it is called, not frozen at
    // construction.
    ui::WindowDrag::titleStrip(this, 514, &gAdvanceDrag, [] { return gState.uiScale; }, true);
    SetLayout();
    gState.dialogText = text;
    gState.applySampleToAll = 0;
    SetLayout();
    connect(RefBrowse_Btn, &QPushButton::clicked, this, &ReferenceFileDlg::OnBrowseRefrenceFile);
    connect(cancle, &QPushButton::clicked, this, &ReferenceFileDlg::OnCancle);
    label_4->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    frame->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    const QString folder = ui::imageScaleFolder(gState.uiScale, ui::kBrimlowFolders);
    setIfAny(label_4, sheet(QStringLiteral("border-image:url(%1);"), QStringLiteral("16.png")));
    // In the 150 picture folder the two Browser images have swapped roles: there "Browser 1" is
    // the normal face and "Browser 2" the pressed one, while in the other folders it is the
    // reverse.
    const bool swap = folder == ui::kBrimlowFolders.at150;
    setIfAny(RefBrowse_Btn,
             sheet(QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}"
                                  "QPushButton:pressed { border-image: url(%2);}"),
                   swap ? QStringLiteral("Browser 1.png") : QStringLiteral("Browser 2.png"),
                   swap ? QStringLiteral("Browser 2.png") : QStringLiteral("Browser 1.png")));
    // Only the 100 folder gets the Repair face here. For other scales it arrives in
    // OnclickedNextDialog, which applies it without looking at the folder.
    if (folder == ui::kBrimlowFolders.at100)
        setIfAny(RefRepairBtn, sheet(kRepairFace, QStringLiteral("Repair 1.png"), QStringLiteral("Repair 2.png")));
    setIfAny(cancle, sheet(QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}"),
                           QStringLiteral("Cancel- Normal.png")));
    setIfAny(refe_CheckBox, sheet(QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}"
                                                 "QCheckBox::indicator:unchecked {image: url(%2);}"),
                                  QStringLiteral("img_SelectCheckBox.png"), QStringLiteral("img_UnSelectCheckBox.png")));
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    dress();
    // ResetSample works on widgets only, so the stored path needs its own clearing on the next
    // line.
    ResetSample();
    gState.sampleFilePath.clear();
}

// Fills in what retranslateUi has just blanked. The Repair button is not among these captions,
// since OnclickedNextDialog dresses that one.
void ReferenceFileDlg::dress() {
    dressTitleStrip(label_8);
    RefBrowse_Btn->setFont(semibold());
    RefBrowse_Btn->setText(tr("Browse"));
    cancle->setFont(semibold());
    cancle->setText(tr("Cancel"));
    label_2->setFont(semibold());
    label_2->setText(tr("Apply to all JPEG of same format."));
}

void ReferenceFileDlg::ResetSample() {
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
}

// The rectangle table is indexed by the numeric value of ui::Lang, so its rows must stay in the
// enum's order.
void ReferenceFileDlg::SetLayout() {
    const float s = gState.uiScale;
    setFixedSize(ui::S(514, s), ui::S(232, s));
    const ui::Lang lang = photoui::currentLang();
    ui::applyLayout(this, kReferenceFileLayout_names, kReferenceFileLayout_rects[int(lang)],
                    kReferenceFileLayout_count, s);
    const bool narrow = lang == ui::Lang::EN || lang == ui::Lang::DU || lang == ui::Lang::BR || lang == ui::Lang::HI;
    // Must follow applyLayout so that this rectangle is the one that counts. In unscaled units the
    // text runs from 55 to 406 for the narrow languages and to 456 for the others, inside the 514
    // wide dialog.
    ui::applyRect(label_2, QRect(55, 140, narrow ? 351 : 401, 27), s);
}

// The old path is dropped before the picker opens. If the user cancels, or the suffix is neither
// JPEG nor HEIC, chosen stays empty, so the stored path is empty and Repair is disabled.
void ReferenceFileDlg::OnBrowseRefrenceFile() {
    gState.sampleFilePath.clear();
    label->setFont(semibold());
    const QString suffix = gState.fileSuffix;
    QString chosen;
    if (photoui::isJpegName(suffix)) {
        chosen = ui::filePicker().openFile(this, tr("Add File"), QDir::homePath(),
                                           tr("Images") + photosuffix::filterPatterns({photosuffix::Kind::Jpeg}));
        // Each new pick withdraws an earlier "apply to all", so the user has to tick it again for
        // the new sample. The box is usable only once there is a sample to apply.
        gState.applySampleToAll = 0;
        refe_CheckBox->setChecked(false);
        refe_CheckBox->show();
        refe_CheckBox->setEnabled(!chosen.isEmpty());
        if (!chosen.isEmpty()) {
            // The two modes are written as a pair so that they are never both set by this slot: a
            // JPEG pick after a HEIC one switches the HEIC mode off.
            gState.heicSampleMode = 0;
            gState.jpegSampleMode = 1;
        }
    } else if (photoui::isHeicName(suffix)) {
        chosen = ui::filePicker().openFile(this, tr("Add File"), QDir::homePath(),
                                           tr("Images") + photosuffix::filterPatterns({photosuffix::Kind::Heif}));
        // Applying one sample to all files is offered for JPEG only, so the box and its caption, a
        // separate label, are both hidden.
        refe_CheckBox->hide();
        label_2->hide();
        if (!chosen.isEmpty()) {
            gState.jpegSampleMode = 0;
            gState.heicSampleMode = 1;
        }
    }
    gState.sampleFilePath = chosen;
    if (!chosen.isEmpty())
        showSamplePath(chosen);
    RefRepairBtn->setEnabled(!chosen.isEmpty());
}

void ReferenceFileDlg::showSamplePath(const QString& path) {
    // The field itself holds just the shortened text, so the full path is kept here for
    // changeEvent to shorten afresh.
    shownPath_ = path;
    RefPath_Edit->setLineWrapMode(QTextEdit::NoWrap);
    // Document margin on both sides, rounded up, plus 2 spare pixels. With a margin of 4 that is
    // 10; a field 300 wide with a frame of 1 then leaves 300 - 2 - 10 = 288 for the text. The
    // lower bound of 1 below keeps the width positive for a very narrow field.
    const int margins = 2 * qCeil(RefPath_Edit->document()->documentMargin()) + 2;
    // From the field's own width: its viewport is only laid out once the dialog shows.
    const int room = qMax(1, RefPath_Edit->width() - 2 * RefPath_Edit->frameWidth() - margins);
    RefPath_Edit->setPlainText(RefPath_Edit->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    RefPath_Edit->setToolTip(path);
}

// Hides the dialog and leaves gState as it is, unlike OnCancle, which also withdraws the request.
void ReferenceFileDlg::OnHideDialog() { hide(); }

// close() ends a modal run, but the code that started the run gets control back only after this
// slot returns, so it already sees the cleared flags.
void ReferenceFileDlg::OnCancle() {
    close();
    gState.applySampleToAll = 0;
    RefRepairBtn->setEnabled(false);
    // A request given up must not leave the worker a sample job to run.
    gState.jpegSampleMode = 0;
    gState.heicSampleMode = 0;
}

// The order counts: retranslateUi blanks, dress() fills, SetLayout takes the new language's
// rectangles. The path comes last because the field's width may have changed, and with it the room
// for the shortened text.
void ReferenceFileDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        dress();
        SetLayout();
        if (!shownPath_.isEmpty())
            showSamplePath(shownPath_);
    }
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------------------------

AdvancedRepairDlg::AdvancedRepairDlg(QWidget*, QString text, ReferenceFileDlg* sampleDialog)
    : QDialog(nullptr), sampleDialog_(sampleDialog) {
    // sampleDialog is borrowed: it may be null, is not deleted here, and otherwise must still
    // exist when Next is clicked. As with the sample dialog, QDialog gets no parent.
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    ui::WindowDrag::titleStrip(this, 500, &gAdvanceDrag, [] { return gState.uiScale; }, true);
    SetLayout();
    // Both constructors write this field, so the one that runs later replaces the other's text.
    gState.dialogText = text;
    connect(NextBtn, &QPushButton::clicked, this, &AdvancedRepairDlg::OnclickedNextDialog);
    connect(cancle, &QPushButton::clicked, this, &AdvancedRepairDlg::OnCancle);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    label_4->setStyleSheet(QStringLiteral("background-color: rgb(249,249,249);"));
    // Replaces the plain grey set just above, but only if the picture exists; the order of these
    // two steps gives the fallback.
    setIfAny(label_4, sheet(QStringLiteral("border-image:url(%1);"), QStringLiteral("16.png")));
    setIfAny(label_2, sheet(QStringLiteral("border-image:url(%1);"), QStringLiteral("Advance-repair-updated-icon.png")));
    setIfAny(NextBtn, sheet(QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}"),
                            QStringLiteral("next.png")));
    setIfAny(cancle, sheet(QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(%1)}"),
                           QStringLiteral("Cancel - Hot.png")));
    whiteButtonText(NextBtn);
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    dress();
}

void AdvancedRepairDlg::dress() {
    dressTitleStrip(label_8);
    NextBtn->setFont(semibold());
    NextBtn->setText(tr("Next"));
    cancle->setFont(semibold());
    cancle->setText(tr("Cancel"));
}

// Works like the sample dialog's version, with the text box placed separately because its height
// depends on the language.
void AdvancedRepairDlg::SetLayout() {
    const float s = gState.uiScale;
    setFixedSize(ui::S(502, s), ui::S(275, s));
    const ui::Lang lang = photoui::currentLang();
    ui::applyLayout(this, kAdvancedRepairLayout_names, kAdvancedRepairLayout_rects[int(lang)],
                    kAdvancedRepairLayout_count, s);
    // Unscaled top and height of the text. The default box ends at 40 + 160 = 200, the German one
    // at 30 + 180 = 210, the French at 40 + 170 = 210 and the Spanish at 30 + 190 = 220, all
    // within the dialog's 275.
    int y = 40, h = 160;
    switch (lang) {
    case ui::Lang::DE: case ui::Lang::DU: case ui::Lang::BR: case ui::Lang::HI: y = 30; h = 180; break;
    case ui::Lang::FR: h = 170; break;
    case ui::Lang::ES: y = 30; h = 190; break;
    default: break;
    }
    // Has to come after applyLayout, or a table entry for this label would override it.
    ui::applyRect(label, QRect(140, y, 345, h), s);
}

// Closing this way gives a rejected result, which is how the caller can tell it from Next, and the
// sample dialog is left untouched.
void AdvancedRepairDlg::OnCancle() {
    close();
    gState.helpTopicAdvancedRepair = 0;
}

void AdvancedRepairDlg::OnclickedNextDialog() {
    // Ends this dialog's modal run as accepted; whoever ran it runs the sample dialog next,
    // so one modal loop never runs inside another.
    accept();
    // accept() has hidden this dialog, yet its modal loop returns only when this slot ends. The
    // preparation below is therefore complete before the caller can run the sample dialog.
    gState.helpTopicAdvancedRepair = 1;
    ReferenceFileDlg* ref = sampleDialog_;
    // Without a sample dialog Next still counts as accepted; there is just nothing to prepare.
    if (!ref)
        return;
    // The same sample dialog serves one damaged file after another, so the last one's path and
    // tick are removed first.
    ref->ResetSample();
    setIfAny(ref->RefRepairBtn, sheet(kRepairFace, QStringLiteral("Repair 1.png"), QStringLiteral("Repair 2.png")));
    whiteButtonText(ref->RefRepairBtn);
    ref->RefRepairBtn->setFont(semibold());
    // tr() belongs to this class, so "Repair" and the sample prompts below are looked up under
    // AdvancedRepairDlg although they appear in the other dialog.
    ref->RefRepairBtn->setText(tr("Repair"));
    if (photoui::isJpegName(gState.fileSuffix)) {
        ref->label->setText(tr("Add a sample JPEG:"));
        ref->refe_CheckBox->setEnabled(false);
        // Shown explicitly because an earlier HEIC file may have hidden both. The box stays
        // disabled until a sample is picked.
        ref->refe_CheckBox->show();
        ref->label_2->show();
    } else if (photoui::isHeicName(gState.fileSuffix)) {
        ref->refe_CheckBox->hide();
        ref->label_2->hide();
        ref->label->setText(tr("Add a sample HEIC :"));
    }
    // A hidden widget keeps its geometry, so the sample dialog opens where the introduction stood.
    ui::centerWidgetOnRect(ref, geometry());
}

// The same blank, fill, lay out sequence as in the sample dialog; swapping the first two would
// leave the buttons without captions.
void AdvancedRepairDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        dress();
        SetLayout();
    }
    QDialog::changeEvent(event);
}
