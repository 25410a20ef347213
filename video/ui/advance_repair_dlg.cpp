/*
 * Builds the two dialogs of Advance Repair: an introduction, whose Next button hides it and
 * prepares the other, and the sample dialog, where picking a video unlocks Repair. For both,
 * setupUi creates the widgets with names and base positions, writeTexts and setPictures dress
 * them, and SetLayout places them from a table row for the current language. The constructors
 * measure uiScale before any of the scaled work. A language change repeats the texts and the
 * layout. Results leave through advanceRepairFile, chosenSamplePath, applySampleToAll and the
 * sampleChosen callback.
 */
#include "video/ui/advance_repair_dlg.h"

#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/file_picker.h"
#include "ui/installed_docs.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_suffixes.h"
#include "video/ui/advanced_repair_layout.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/message_dlg.h"
#include "video/ui/reference_file_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QFontMetrics>
#include <QUrl>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

using namespace videoui;

namespace {

// The object name is more than a label for debugging: AdvancedRepairDlg::SetLayout finds its
// widgets by it, and one whose name is not in the table stays at the position given here.
QPushButton* makeButton(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    return l;
}

// Children made with the frame as parent count their coordinates from its corner, so x 30 in a
// frame at x 1 lies at 31 in the dialog.
QFrame* makeFrame(QDialog* dialog, int x, int y, int w, int h) {
    auto* f = new QFrame(dialog);
    f->setObjectName(QStringLiteral("frame"));
    f->setGeometry(x, y, w, h);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Plain);
    return f;
}

// Read-only, so the path comes from code alone. The scroll bars are off because a long path would
// otherwise bring up bars that cover a field only one line high.
QTextEdit* makePathField(QWidget* parent, int x, int y, int w, int h) {
    auto* e = new QTextEdit(parent);
    e->setObjectName(QStringLiteral("RefPath_Edit"));
    e->setGeometry(x, y, w, h);
    e->setFont(boldFont());
    e->setFrameShape(QFrame::StyledPanel);
    e->setFrameShadow(QFrame::Plain);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setReadOnly(true);
    e->setOverwriteMode(true);
    return e;
}

void prepareDialog(QDialog* dialog, const char* name, int w, int h) {
    // A name set by whoever created the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(name));
    dialog->resize(w, h);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFormPalette(dialog);
}

void whiteCaption(QPushButton* b) {
    QPalette p = b->palette();
    // QPalette::All covers the disabled state as well, so the caption does not turn grey when the
    // button is disabled.
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::white, Qt::SolidPattern));
    b->setPalette(p);
}

void captionColour(QPushButton* b, Qt::GlobalColor colour) {
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour, Qt::SolidPattern));
    b->setPalette(p);
}

// The link's rectangle depends on the picture scale too: the entry of the nearest lower
// listed scale (1, 1.25, 1.5) is used, and 1 below that.
const char* linkEntryFor(float scale) {
    // Rounding to six digits keeps float noise from picking the wrong entry: 1.2499999 becomes
    // 1.25 and takes the 125 one, while 1.2 still falls to 100.
    const float s = QString::number(double(scale), 'g', 6).toFloat();
    if (s >= 1.5f)
        return "LearnMoreLink@150";
    if (s >= 1.25f)
        return "LearnMoreLink@125";
    return "LearnMoreLink@100";
}

}  // namespace

// ---------------------------------------------------------------- forms

void Ui_AdvancedRepair::setupUi(QDialog* dialog) {
    prepareDialog(dialog, "AdvancedRepair", 530, 275);
    String_label = makeLabel(dialog, "String_label", 24, 45, 381, 21);
    String_label->setFont(ui::uiFont(10, QFont::Bold));
    NextBtn = makeButton(dialog, "NextBtn", 290, 240, 90, 26);
    cancle = makeButton(dialog, "cancle", 393, 240, 90, 26);
    label = makeLabel(dialog, "label", 64, 55, 391, 151);
    label->setMaximumSize(391, 151);
    // One point below the form's size: our font runs wider, and the text must fit the
    // shortest explanation box of the tables.
    label->setFont(ui::uiFont(10));
    label->setWordWrap(true);
    frame = makeFrame(dialog, 1, 0, 533, 275);
    label_3 = makeLabel(frame, "label_3", 1, 232, 498, 40);
    label_3->setFrameShape(QFrame::NoFrame);
    label_8 = makeLabel(frame, "label_8", 1, 1, 498, 25);
    label_8->setFont(lightFont());
    label_4 = makeLabel(frame, "label_4", 13, 2, 24, 24);
    label_2 = makeLabel(frame, "label_2", 10, 110, 46, 13);
    label_5 = makeLabel(frame, "label_5", 10, 30, 361, 19);
    LearnMoreLink = makeButton(dialog, "LearnMoreLink", 230, 140, 161, 23);
    LearnMoreLink->setFocusPolicy(Qt::NoFocus);
    LearnMoreLink->setContextMenuPolicy(Qt::NoContextMenu);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press the
    // link.
    LearnMoreLink->setAutoDefault(false);
    LearnMoreLink->setFlat(true);
    // The frame covers the whole dialog and was created after most of its siblings, so it would
    // hide them and take their clicks. Raising it first and the others after puts them back on
    // top, with the link above the explanation it may overlap.
    frame->raise();
    String_label->raise();
    NextBtn->raise();
    cancle->raise();
    label->raise();
    LearnMoreLink->raise();
    retranslateUi(dialog);
    // This connects only slots named after the on_object_signal pattern. The click handlers here
    // have other names, so the constructors connect them.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AdvancedRepair::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("AdvancedRepair", "Advance Repair"));
    // The whole markup is one source text. A translation has to keep the break after the third
    // paragraph, or keepLinkOffText finds no empty line for the link.
    label->setText(QCoreApplication::translate(
        "AdvancedRepair",
        "<html><head/><body>"
        "<p><span style=\" font-family:'Calibri Light,sans-serif'; font-weight:600;\">Advance Repair</span></p>"
        "<p><span style=\" font-family:'Calibri Light,sans-serif';\">Use this option to repair severely damaged "
        "videos. </span></p>"
        "<p><span style=\" font-family:'Calibri Light,sans-serif';\">Click &quot;Next&quot; to add a 'sample "
        "video' of the same format, shot using the same device.</span><br/></p>"
        "<p><span style=\" font-family:'Calibri Light,sans-serif';\">The sample and the damaged video remain "
        "unchanged during repair process.</span></p>"
        "</body></html>"));
    for (QLabel* l : {String_label, label_3, label_4, label_2, label_5})
        l->setText(QString());
    // The buttons are left without captions until writeTexts runs, so each call of retranslateUi
    // needs writeTexts after it.
    for (QPushButton* b : {NextBtn, cancle, LearnMoreLink})
        b->setText(QString());
}

void Ui_ReferenceFileDlg::setupUi(QDialog* dialog) {
    prepareDialog(dialog, "ReferenceFileDlg", 514, 232);
    String_label = makeLabel(dialog, "String_label", 24, 45, 381, 21);
    String_label->setFont(ui::uiFont(10, QFont::Bold));
    RefBrowse_Btn = makeButton(dialog, "RefBrowse_Btn", 401, 80, 101, 25);
    RefRepairBtn = makeButton(dialog, "RefRepairBtn", 296, 193, 96, 29);
    cancle = makeButton(dialog, "cancle", 404, 193, 96, 29);
    label = makeLabel(dialog, "label", 30, 43, 321, 21);
    label->setFont(boldFont());
    frame = makeFrame(dialog, 1, 0, 513, 231);
    label_3 = makeLabel(frame, "label_3", 1, 185, 510, 45);
    label_3->setFrameShape(QFrame::NoFrame);
    RefPath_Edit = makePathField(frame, 30, 80, 351, 22);
    label_8 = makeLabel(frame, "label_8", 1, 1, 511, 25);
    label_8->setFont(lightFont());
    label_4 = makeLabel(frame, "label_4", 10, 2, 24, 24);
    // A child of the frame, like the path field, so it is raised together with it and needs no
    // raise of its own.
    refe_CheckBox = new QCheckBox(frame);
    refe_CheckBox->setObjectName(QStringLiteral("refe_CheckBox"));
    refe_CheckBox->setGeometry(30, 140, 401, 27);
    refe_CheckBox->setFont(boldFont());
    label_2 = makeLabel(frame, "label_2", 90, 30, 411, 19);
    frame->raise();
    String_label->raise();
    RefBrowse_Btn->raise();
    RefRepairBtn->raise();
    cancle->raise();
    label->raise();
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ReferenceFileDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("ReferenceFileDlg", "Advance Repair"));
    label->setText(
        QCoreApplication::translate("ReferenceFileDlg", "<html><head/><body><p>Add a sample video:</p></body></html>"));
    refe_CheckBox->setText(QCoreApplication::translate("ReferenceFileDlg", "Apply to all files of same format."));
    for (QLabel* l : {String_label, label_3, label_4, label_2})
        l->setText(QString());
    for (QPushButton* b : {RefBrowse_Btn, RefRepairBtn, cancle})
        b->setText(QString());
}

// ---------------------------------------------------------------- sample dialog

ReferenceFileDlg::ReferenceFileDlg(QWidget* parent, const QString& file) : QDialog(parent) {
    setupUi(this);
    // Frameless means no system title bar: label_8 serves as the title, and the WindowDrag call
    // below lets the window be moved.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    uiScale = ui::measureUiScale();
    advanceRepairFile = file;
    connect(RefBrowse_Btn, &QPushButton::clicked, this, &ReferenceFileDlg::OnBrowseRefrenceFile);
    connect(cancle, &QPushButton::clicked, this, &ReferenceFileDlg::OnCancle);
    writeTexts();
    RefRepairBtn->setFont(boldFont());
    SetLayout();
    setPictures();
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    ResetSample();
    ui::WindowDrag::wholeWindow(this, true);
}

void ReferenceFileDlg::writeTexts() {
    styleTitle(label_8, tr("Quorrin"));
    styleButton(RefBrowse_Btn, tr("Browse"));
    styleButton(cancle, tr("Cancel"));
    // Black is the starting colour; AdvancedRepairDlg::OnclickedNextDialog turns the caption white
    // when it gives the button its picture.
    QPalette p = RefRepairBtn->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::black, Qt::SolidPattern));
    RefRepairBtn->setPalette(p);
    RefRepairBtn->setText(tr("Repair"));
}

void ReferenceFileDlg::setPictures() {
    setScaledSheet(label_4, "border-image:url(:/images/96-DPI/24.png);");
    setLinePixmap(label_2);
    setScaledSheet(RefBrowse_Btn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Browser 2.png)}"
                   "QPushButton:pressed { border-image: url(:/images/96-DPI/Browser 1.png);}");
    setScaledSheet(cancle, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/c-1.png)}");
    setScaledSheet(refe_CheckBox,
                   "QCheckBox::indicator:checked {image: url(:/images/96-DPI/img_SelectCheckBox.png);}"
                   "QCheckBox::indicator:unchecked {image: url(:/images/96-DPI/img_UnSelectCheckBox.png);}");
}

void ReferenceFileDlg::SetLayout() {
    // The language's enum value is the row index, so the rows of the table must stay in the order
    // of that enum.
    applyTable(this, baseWidth_, baseHeight_, referenceFileLayout_names,
               referenceFileLayout_rects[int(videoapp::layoutLanguage())], referenceFileLayout_count);
}

// Repair and the check box stay locked until OnBrowseRefrenceFile has a path.
void ReferenceFileDlg::ResetSample() {
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
}

// The brackets are Qt's filter syntax, so a translation must keep them around %1.
QString ReferenceFileDlg::videoFilter() { return tr("Video (%1)").arg(videosuffixes::suffixPatterns()); }

void ReferenceFileDlg::OnBrowseRefrenceFile() {
    const QString path = ui::filePicker().openFile(this, tr("Choose a Sample Video"), QString(), videoFilter());
    // An empty path means nothing was picked; an earlier sample and the buttons it enabled stay as
    // they were.
    if (path.isEmpty())
        return;
    // The callback is optional. It runs before chosenSamplePath is updated below, so it must use
    // its argument: the variable still holds the earlier choice.
    if (sampleChosen)
        sampleChosen(path);
    showPath(RefPath_Edit, path);
    RefRepairBtn->setEnabled(true);
    refe_CheckBox->setEnabled(true);
    chosenSamplePath = path;
}

void ReferenceFileDlg::OnHideDialog() { hide(); }

void ReferenceFileDlg::OnCancle() {
    close();
    applySampleToAll = false;
}

void ReferenceFileDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi empties the captions, writeTexts fills them again, and
        // SetLayout then moves the widgets to the new language's row. The line picture comes last,
        // once its label has its new place.
        retranslateUi(this);
        writeTexts();
        SetLayout();
        setLinePixmap(label_2);
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- introduction

AdvancedRepairDlg::AdvancedRepairDlg(QWidget* parent, const QString& file, ReferenceFileDlg* sampleDialog)
    : QDialog(parent), sampleDialog_(sampleDialog) {
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    uiScale = ui::measureUiScale();
    // This can run before writeTexts because keepLinkOffText measures only the explanation, which
    // setupUi has already written.
    SetLayout();
    advanceRepairFile = file;
    connect(NextBtn, &QPushButton::clicked, this, &AdvancedRepairDlg::OnclickedNextDialog);
    connect(cancle, &QPushButton::clicked, this, &AdvancedRepairDlg::OnCancle);
    connect(LearnMoreLink, &QPushButton::clicked, this, &AdvancedRepairDlg::onlearnmorelinkclicked);
    writeTexts();
    whiteCaption(NextBtn);
    NextBtn->setFont(boldFont());
    QFont link = ui::uiFont(10);
    link.setUnderline(true);
    LearnMoreLink->setFont(link);
    captionColour(LearnMoreLink, Qt::blue);
    LearnMoreLink->show();
    LearnMoreLink->setEnabled(true);
    LearnMoreLink->setStyleSheet(QStringLiteral("QPushButton {border: 0px;}"));
    captionColour(cancle, Qt::black);
    cancle->setFont(boldFont());
    setPictures();
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    ui::WindowDrag::wholeWindow(this, true);
}

void AdvancedRepairDlg::writeTexts() {
    styleTitle(label_8, tr("Quorrin"));
    NextBtn->setText(tr("Next"));
    LearnMoreLink->setText(tr("Learn More"));
    cancle->setText(tr("Cancel"));
}

void AdvancedRepairDlg::setPictures() {
    setScaledSheet(label_4, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(label_2, "border-image:url(:/images/96-DPI/Advance-repair-updated-icon.png);");
    setLinePixmap(label_5);
    setScaledSheet(NextBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/next.png)}");
    setScaledSheet(cancle, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/c-1.png)}");
}

void AdvancedRepairDlg::SetLayout() {
    const auto settings = platform::openSettings(settingsStoreKey());
    // The flags are refreshed from the settings before the row is chosen, since layoutLanguage
    // depends on them. A caller that changes the language has to store it first, or the old row is
    // applied.
    videoapp::setLanguageFlags(settings->value(QStringLiteral("LanguageType"), 0).toInt());
    const ui::LayoutRect* row = advancedRepairLayout_rects[int(videoapp::layoutLanguage())];
    setFixedSize(ui::S(baseWidth_, uiScale), ui::S(baseHeight_, uiScale));
    const QLatin1String link(linkEntryFor(uiScale));
    // The table lists the link once for each picture scale. At 1.3 only the 125 entry is applied,
    // and the other two give null and are skipped, as is a name that no child has.
    for (int i = 0; i < advancedRepairLayout_count; ++i) {
        const QLatin1String name(advancedRepairLayout_names[i]);
        QWidget* w = nullptr;
        if (name.startsWith(QLatin1String("LearnMoreLink@")))
            w = name == link ? LearnMoreLink : nullptr;
        else
            w = findChild<QWidget*>(QString(name));
        if (w)
            ui::applyRect(w, row[i].rect(), uiScale);
    }
    // Last, because it compares the final rectangles of the explanation and the link.
    keepLinkOffText();
}

// The explanation keeps an empty line for the link (the break after its third
// paragraph). Where our font wraps the text differently and the table's place would put
// the link over words, the link moves down onto that empty line.
void AdvancedRepairDlg::keepLinkOffText() {
    // A QLabel does not tell where its lines fall, so the text is laid out again in a document
    // with the label's font and width and no margin.
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
    doc.setTextWidth(label->width());
    // The label centres its text vertically: with a height of 151 and 131 of text, the first line
    // starts 10 below the label's top. Text taller than the label counts from the top itself.
    const int top = label->y() + std::max(0, int(label->height() - doc.size().height()) / 2);
    const QRect link = LearnMoreLink->geometry();
    // The words of the link fill only the middle band of its button.
    const int textHeight = QFontMetrics(ui::uiFont(10)).height();
    // For a button at y 140 with height 23 the centre is 151, so words 15 high take 144 to 158.
    const QRect linkText(link.x(), link.center().y() - textHeight / 2, link.width(), textHeight);
    QRect emptyLine;
    bool overText = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const QRectF block = doc.documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The width is at least 1, so a line without visible width still gives a valid
            // rectangle.
            const QRect r(label->x() + int(line.x()), top + int(block.top() + line.y()),
                          std::max(1, int(line.naturalTextWidth())), int(line.height()));
            // A line counts as empty when it has no characters, only spaces, or just the separator
            // that a break leaves. The first such line is kept, and empty lines never count as
            // covered text.
            if (line.textLength() == 0 || b.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty() ||
                b.text().mid(line.textStart(), line.textLength()) == QString(QChar::LineSeparator))
                emptyLine = emptyLine.isNull() ? QRect(label->x(), r.y(), label->width(), r.height()) : emptyLine;
            else if (r.intersects(linkText))
                overText = true;
        }
    }
    // Without a clash, or without an empty line, the table's place stands. Otherwise the button is
    // centred on the line: 23 high on a line of 17 at y 140, it goes to 137. Only its height on
    // the page changes, not its x.
    if (overText && !emptyLine.isNull())
        LearnMoreLink->move(link.x(), emptyLine.y() + (emptyLine.height() - link.height()) / 2);
}

void AdvancedRepairDlg::OnCancle() {
    close();
    helpTopicAdvancedRepair = false;
}

void AdvancedRepairDlg::OnclickedNextDialog() {
    hide();
    // Set before the null check, so that Next is recorded even when there is no sample dialog to
    // prepare.
    nextChosen_ = true;
    if (!sampleDialog_)
        return;
    ReferenceFileDlg* s = sampleDialog_;
    // The sample dialog was passed in and may still show an earlier choice, so its path, tick and
    // applySampleToAll are cleared for this round.
    s->RefPath_Edit->clear();
    s->refe_CheckBox->setChecked(false);
    s->refe_CheckBox->setEnabled(false);
    applySampleToAll = false;
    s->RefRepairBtn->setFont(boldFont());
    whiteCaption(s->RefRepairBtn);
    s->RefRepairBtn->setText(tr("Repair"));
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    // With no picture folder for this scale the button keeps the style it had.
    if (!folder.isEmpty()) {
        // The picture for the disabled state has a different file name in the folder for scale 1
        // than in the others.
        const QString disabled = folder == ui::kQuorrinFolders.at100 ? QStringLiteral("Repair- Disable.png")
                                                                     : QStringLiteral("Repair smallD.png");
        // The two-argument arg replaces both markers in one pass, and %1 is filled in both places
        // where it occurs.
        s->RefRepairBtn->setStyleSheet(ui::pictureStyle(
            QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/%1/Repair.png)}"
                           "QPushButton:disabled { border-image: url(:/images/%1/%2);}")
                .arg(folder, disabled)));
    }
    // The geometry remains valid after hide, so the sample dialog is centred where the
    // introduction stood.
    ui::centerWidgetOnRect(s, geometry());
}

void AdvancedRepairDlg::onlearnmorelinkclicked() {
    ui::Lang lang = ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    // With no language flag set, the English link is looked up.
    if (lang == ui::Lang::None)
        lang = ui::Lang::EN;
    const auto settings = platform::openSettings(settingsStoreKey());
    // A link stored in the settings for this language comes before the installed guide, which is
    // tried only when there is none.
    const QString link = settings->value(ui::langCode(lang) + QStringLiteral("/Learn_more"), QString()).toString();
    if (!link.isEmpty()) {
        MessageDlg::openPage(QUrl(link, QUrl::TolerantMode));
        return;
    }
    const QUrl guide = ui::guideUrl(ui::documentFolder(), QStringLiteral("quorrin"),
                                    QStringLiteral("advance-repair"));
    // No guide was found either, so the user gets a message instead of an empty page.
    if (guide.isEmpty()) {
        MessageDlg::inform(ui::missingGuideText());
        return;
    }
    MessageDlg::openPage(guide);
}

void AdvancedRepairDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        writeTexts();
        // Has to follow retranslateUi: the check for the link measures the explanation, which must
        // already be in the new language.
        SetLayout();
        setLinePixmap(label_5);
    }
    QWidget::changeEvent(event);
}
