/*
 * Builds the about box from code-made widgets and a table of rectangles per language. The
 * constructor creates the widgets, places and fills them, builds the title strip, then nests
 * everything in layouts under MainFrame. Object names tie the widgets to the table, and
 * coordinates stay unscaled until gState.uiScale is applied. A language change sets the texts
 * again and repeats the placement, which in turn refills the system values. Pictures come from a
 * folder chosen by scale, and the support link and licence document from the language code.
 */
#include "photo/ui/about_dlg.h"

#include "photo/state/global_state.h"
#include "photo/ui/about_layout.inc"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/message_dialog.h"
#include "platform/settings_store.h"
#include "platform/system_info.h"
#include "ui/chrome.h"
#include "ui/installed_docs.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_state.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

// Process-wide, so about boxes share it; the constructor hands its address to the drag helper.
bool gAboutDragActive = false;

namespace {

// The object name is more than a label for debugging: SetLayout finds the widget by it, so it has
// to match the name in the layout table.
QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    return l;
}

// Our font runs wider than the one the rows were measured with, and a separator starts
// where a heading's box ends: a heading that would be cut is set a little smaller.
void fitHeading(QLabel* heading) {
    // Starts from full size on each call, so a heading shrunk for one language can grow back for
    // the next. The width must already be set. The loop needs a font sized in pixels, since
    // pixelSize() is -1 for one sized in points, and it stops at 6 even if the text is still too
    // wide.
    QFont font = ui::uiFont(10, QFont::DemiBold);
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(heading->text()) > heading->width())
        font.setPixelSize(font.pixelSize() - 1);
    heading->setFont(font);
}

// Gives the three colour groups the same colour, so the widget looks the same when its window
// loses focus.
void setColours(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, colour);
    w->setPalette(p);
}

void blackText(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    w->setPalette(p);
}

// A caption: the word, then " : " in the heavier weight.
QString caption(const QString& word) {
    // The word is escaped because it lands inside markup; a translation containing & or < would
    // otherwise be read as HTML.
    return QStringLiteral("<html><head/><body><p>%1<span style=\" font-weight:600;\"> : </span></p></body></html>")
        .arg(word.toHtmlEscaped());
}

// Callers take an empty prefix to mean that there are no pictures to load.
QString folderPrefix() {
    return photoui::scaleFolderPrefix();
}

}  // namespace

namespace photoui {
// InitSupportLink puts the code before its settings keys and OpenLicense puts it in the document's
// name: "DE" leads to DE/SupportName and Eula_DE.pdf.
QString aboutLanguageCode() {
    const ui::Lang lang = currentLanguage();
    return lang == ui::Lang::None ? QStringLiteral("EN") : ui::langCode(lang);
}
}  // namespace photoui

// Creates the widgets at their unscaled size; SetLayout then sets the scaled geometry. Texts come
// last, through retranslateUi, which writes to the labels without checking that they exist.
void Ui_AboutDialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->resize(602, 368);
    dialog->setMinimumSize(602, 368);
    dialog->setMaximumSize(602, 368);
    setColours(dialog, QPalette::Window, QColor(253, 253, 253));
    setColours(dialog, QPalette::Base, QColor(253, 253, 253));
    dialog->setModal(true);

    // These locals are fonts; the name caption hides the function of that name within this method.
    const QFont caption = ui::uiFont(9);
    const QFont value = ui::uiFont(9);
    const QFont heading = ui::uiFont(10, QFont::DemiBold);
    LabelPixmap = makeLabel(dialog, "LabelPixmap", value);
    LabelPixmap->setGeometry(0, 30, 215, 338);
    LabelPixmap->setMinimumSize(196, 293);
    LabelPixmap->setFrameShape(QFrame::NoFrame);
    LabelPixmap->setScaledContents(true);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(216, 30, 385, 338);
    setColours(frame, QPalette::Window, QColor(243, 243, 243));
    setColours(frame, QPalette::Base, QColor(243, 243, 243));
    // A child widget does not paint its own background by default; without this the dialog's
    // lighter 253 grey would show instead of 243.
    frame->setAutoFillBackground(true);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    VersionLabel = makeLabel(frame, "VersionLabel", value);
    label_6 = makeLabel(frame, "label_6", caption);
    label_7 = makeLabel(frame, "label_7", caption);
    label_12 = makeLabel(frame, "label_12", ui::uiFont(10));
    label_15 = makeLabel(frame, "label_15", caption);
    label_16 = makeLabel(frame, "label_16", heading);
    label_17 = makeLabel(frame, "label_17", ui::uiFont(10));
    label_18 = makeLabel(frame, "label_18", ui::uiFont(14, QFont::Bold));
    label_19 = makeLabel(frame, "label_19", caption);
    label_20 = makeLabel(frame, "label_20", heading);
    OSLabel = makeLabel(frame, "OSLabel", value);
    UserLabel = makeLabel(frame, "UserLabel", value);
    label_21 = makeLabel(frame, "label_21", ui::uiFont(10));
    label_22 = makeLabel(frame, "label_22", caption);
    // The first letter of the name picks the member to fill, so a third button added to this list
    // would overwrite CloseButton unless the choice below is extended.
    for (const char* name : {"LicenseButton", "CloseButton"}) {
        auto* b = new QPushButton(frame);
        b->setObjectName(QLatin1String(name));
        b->setFont(ui::uiFont(10));
        b->setFocusPolicy(Qt::NoFocus);
        (name[0] == 'L' ? LicenseButton : CloseButton) = b;
    }
    SupportBtn = makeLabel(frame, "SupportBtn", ui::uiFont(11));
    line1 = makeLabel(frame, "line1", value);
    line1->setScaledContents(true);
    line2 = makeLabel(frame, "line2", value);
    line2->setScaledContents(true);
    MainFrame = new QFrame(dialog);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    MainFrame->setGeometry(0, 0, 602, 368);
    MainFrame->setMinimumSize(602, 368);
    MainFrame->setMaximumSize(602, 368);
    // A plain box frame is drawn in the WindowText colour, so this palette sets the grey of the
    // dialog's outline.
    QPalette p = MainFrame->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(150, 150, 150));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    MainFrame->setPalette(p);
    MainFrame->setFrameShape(QFrame::Box);
    MainFrame->setFrameShadow(QFrame::Plain);
    m_pPixmapLabel = makeLabel(MainFrame, "m_pPixmapLabel", value);
    // MainFrame spans the whole dialog and would cover its siblings, so the picture and the frame
    // are raised after it.
    MainFrame->raise();
    LabelPixmap->raise();
    frame->raise();
    retranslateUi(dialog);
    QObject::connect(CloseButton, &QPushButton::clicked, dialog, &QDialog::close);
}

// Sets the translated texts and empties label_12, so a GetSystemInformation call has to follow to
// bring the rights line back; SetLayout ends with one.
void Ui_AboutDialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "Brimlow"));
    label_6->setText(caption(QCoreApplication::translate("AboutDialog", "Version")));
    label_7->setText(caption(QCoreApplication::translate("AboutDialog", "Edition")));
    label_12->setText(QString());
    label_15->setText(caption(QCoreApplication::translate("AboutDialog", "Version")));
    label_16->setText(QCoreApplication::translate("AboutDialog", "System Information"));
    label_17->setText(QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(kBrimlowUpdateProfile.version));
    label_18->setText(QCoreApplication::translate("AboutDialog", "Brimlow"));
    label_19->setText(caption(QCoreApplication::translate("AboutDialog", "Licensed to")));
    label_20->setText(QCoreApplication::translate("AboutDialog", "Product Information"));
    label_22->setText(caption(QCoreApplication::translate("AboutDialog", "O. S.")));
    LicenseButton->setText(QCoreApplication::translate("AboutDialog", "View User License"));
    CloseButton->setText(QCoreApplication::translate("AboutDialog", "Close"));
    m_pPixmapLabel->setText(QString());
}

// The order matters: setupUi creates the widgets that the other steps use, and LoadDpiImages
// creates titleStripLayout, which has to exist before mainLayout takes it in.
AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    SetLayout();
    LoadDpiImages();
    bodyLayout = new QGridLayout();
    auto* pictureGrid = new QGridLayout();
    pictureGrid->addWidget(LabelPixmap, 0, 0);
    auto* frameGrid = new QGridLayout();
    frameGrid->addWidget(frame, 0, 0);
    // Layouts bring margins and spacing from the style; zeroing them keeps the picture and the
    // frame flush with each other and with the title strip.
    for (QGridLayout* g : {pictureGrid, frameGrid, bodyLayout}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
    bodyLayout->addLayout(pictureGrid, 0, 0);
    bodyLayout->addLayout(frameGrid, 0, 1);
    loadAboutImages();
    InitSupportLink();
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    // Set before the box is shown, because changing the flags of a visible widget hides it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Brimlow"));
    mainLayout = new QGridLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addLayout(titleStripLayout, 0, 0);
    mainLayout->addLayout(bodyLayout, 1, 0);
    // Installing the layout makes MainFrame the parent of the title strip's widgets, LabelPixmap
    // and frame.
    MainFrame->setLayout(mainLayout);
    // The widgets just moved into MainFrame stack above its earlier children, so the icon label
    // has to be raised again to stay visible over the title strip.
    m_pPixmapLabel->raise();
    // The width is unscaled; the lambda reads the scale when it is called instead of fixing the
    // present value.
    drag_ = ui::WindowDrag::titleStrip(this, 602, &gAboutDragActive, [] { return gState.uiScale; }, true);
}

// Copies one language row of the table into r, adjusts the copy, then scales it and applies it to
// the widgets. The table itself stays unchanged, so the method can run again after a language
// change.
void AboutDlg::SetLayout() {
    const float s = gState.uiScale;
    const ui::Lang lang = photoui::currentLanguageOrEnglish();
    // Rows the table does not spell out follow from the German or English row.
    ui::Lang tableRow = lang;
    // Japanese, for example, starts from the German rectangles and then only has its separators
    // moved to x 120.
    switch (lang) {
    case ui::Lang::JA: case ui::Lang::HI: case ui::Lang::BR: case ui::Lang::DU: tableRow = ui::Lang::DE; break;
    case ui::Lang::IT: case ui::Lang::ES: case ui::Lang::CN: case ui::Lang::KO: tableRow = ui::Lang::EN; break;
    default: break;
    }
    QRect r[kAboutLayout_count];
    for (int i = 0; i < kAboutLayout_count; ++i)
        r[i] = kAboutLayout_rects[int(tableRow)][i].rect();
    // Returns a reference into r, so callers edit the rectangle in place. The name must be in the
    // table: reaching the end of the loop is undefined behaviour.
    auto find = [&](const char* name) -> QRect& {
        for (int i = 0; i < kAboutLayout_count; ++i)
            if (qstrcmp(kAboutLayout_names[i], name) == 0)
                return r[i];
        Q_UNREACHABLE();
        return r[0];
    };
    const char* values[] = {"label_21", "label_17", "UserLabel", "OSLabel", "VersionLabel"};
    // Switches on the real language, not on tableRow, so German and English themselves keep their
    // table rectangles.
    switch (lang) {
    case ui::Lang::JA:
        find("line1").moveLeft(120);
        find("line2").moveLeft(120);
        break;
    case ui::Lang::HI: case ui::Lang::BR: case ui::Lang::DU:
        for (const char* n : {"label_21", "label_17", "UserLabel"})
            find(n).moveLeft(145);
        // The y of 0, here and in the separators' rectangles below, is a placeholder; the rows
        // list sets the final top, 135 for this label.
        find("label_19") = QRect(22, 0, 125, 16);
        // Close moves with the licence button's width: its left edge is that width plus 40, as in
        // 150 and 190, 190 and 230, or 171 and 211 below. Change both together.
        find("LicenseButton").setWidth(lang == ui::Lang::HI ? 150 : 190);
        find("CloseButton").moveLeft(lang == ui::Lang::HI ? 190 : 230);
        break;
    case ui::Lang::IT: case ui::Lang::ES: case ui::Lang::CN: case ui::Lang::KO:
        for (const char* n : values)
            find(n).moveLeft(125);
        for (const char* n : {"line1", "line2"})
            find(n) = QRect(185, 0, 180, 1);
        find("SupportBtn").setWidth(300);
        find("LicenseButton").setWidth(171);
        find("CloseButton").moveLeft(211);
        if (lang == ui::Lang::CN || lang == ui::Lang::KO) {
            find("SupportBtn").setHeight(31);
            find("label_18").setSize(QSize(311, 25));
        }
        if (lang == ui::Lang::KO)
            find("label_12").setWidth(325);
        break;
    default:
        break;
    }
    // Every language keeps the same rows from top to bottom.
    const std::pair<const char*, int> rows[] = {
        {"label_18", 15},  {"label_12", 37},     {"label_20", 70},  {"line1", 80},         {"label_7", 95},
        {"label_21", 95},  {"label_6", 115},     {"label_17", 115}, {"label_19", 135},     {"UserLabel", 135},
        {"label_16", 160}, {"line2", 170},       {"label_22", 185}, {"OSLabel", 185},      {"label_15", 205},
        {"VersionLabel", 205}, {"SupportBtn", 239}, {"LicenseButton", 281}, {"CloseButton", 281},
        {"m_pPixmapLabel", 5}};
    // Only the top changes; left edge, width and height stay as the language steps left them.
    for (const auto& [name, y] : rows)
        find(name).moveTop(y);

    setFixedSize(ui::S(602, s), ui::S(368, s));
    ui::applyRect(LabelPixmap, QRect(0, 30, 215, 335), s);
    ui::applyRect(frame, QRect(216, 30, 385, 335), s);
    MainFrame->setFixedSize(ui::S(602, s), ui::S(368, s));
    // The search goes through nested children too, so it still finds the widgets once the
    // constructor has moved them under MainFrame. A table name without a widget is skipped.
    for (int i = 0; i < kAboutLayout_count; ++i)
        if (auto* w = findChild<QWidget*>(QLatin1String(kAboutLayout_names[i])))
            ui::applyRect(w, r[i], s);
    for (QLabel* l : {label_18, label_12, label_20, label_7, label_21, label_6, label_17, label_19, UserLabel,
                      label_16, label_22, OSLabel, label_15, VersionLabel})
        blackText(l);
    // Has to follow the loop above, since the fit reads each heading's final width.
    fitHeading(label_16);
    fitHeading(label_20);
    // A row whose separator starts inside its heading (measured for shorter headings)
    // starts it after the heading's text instead.
    for (auto [heading, line] : {std::pair<QLabel*, QLabel*>{label_20, line1}, {label_16, line2}}) {
        // The text is measured in the font fitHeading settled on, plus a small scaled gap.
        const int textEnd = heading->x() + QFontMetrics(heading->font()).horizontalAdvance(heading->text()) +
                            ui::S(6, s);
        const int right = line->x() + line->width();
        // The right end stays where it was and only the start moves: with a line from 120 to 300
        // and textEnd at 156, the line becomes 144 wide and starts at 156. If the text reaches
        // past the right end, the line is left alone, as its width would not be positive.
        if (line->x() < textEnd && right - textEnd > 0) {
            line->setFixedSize(right - textEnd, line->height());
            line->move(textEnd, line->y());
        }
    }
    // Comes last so that the rights line is fitted after its label has its rectangle.
    GetSystemInformation();
}

void AboutDlg::GetSystemInformation() {
    const platform::SystemInfo info = platform::systemInfo();
    computerName.clear();
    // Keeps at most 255 characters, in a member so that changeEvent can show the name again
    // without another query.
    computerName = info.computerName.left(255);
    UserLabel->setText(computerName);
    const auto settings = platform::openSettings(gState.settingsKey);
    // A missing key reads as an empty string, so an absent and an empty notice both fall back to
    // the built-in one.
    QString rights = settings->value(QStringLiteral("CopyrightText")).toString();
    if (rights.isEmpty())
        rights = tr("Copyright (c) Corvessa. All rights reserved.");
    // Back to full size before fitting, so a fit made for an earlier language does not carry over.
    label_12->setFont(ui::uiFont(10));
    label_12->setText(rights);
    ui::fitText(label_12);  // the notice runs across the frame's whole width in any language
    OSLabel->setText(info.osName);
    VersionLabel->setText(info.osVersion);
    // There is one edition: a caption with nothing after it would look like a lost value.
    label_7->setVisible(!label_21->text().isEmpty());
}

// Creates new labels and layouts on each call and overwrites the members that point to them, so it
// belongs in construction and not in a refresh. Without a picture folder the strip is still built,
// just without pixmaps.
void AboutDlg::LoadDpiImages() {
    const float s = gState.uiScale;
    const QString f = folderPrefix();
    if (!f.isEmpty())
        m_pPixmapLabel->setPixmap(ui::picture(f + QStringLiteral("16.png")));
    // Has no parent yet; it gets one when the constructor installs mainLayout on MainFrame.
    auto* blank = new QLabel();
    blank->setObjectName(QStringLiteral("blankTitle"));
    blank->setFixedSize(int(15.0f * s + 16.0f * s), ui::S(30, s));
    blank->setScaledContents(true);
    if (!f.isEmpty())
        blank->setPixmap(ui::picture(f + QStringLiteral("img_BlankTitle.png")));
    auto* blankGrid = new QGridLayout(blank);
    blankGrid->setColumnMinimumWidth(0, ui::S(15, s));
    titleLabel = new QLabel();
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setFixedHeight(ui::S(30, s));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(tr("About"));
    titleLabel->setFont(ui::uiFont(10, QFont::DemiBold));
    blackText(titleLabel);
    auto* line = new QLabel();
    line->setObjectName(QStringLiteral("titleLine"));
    // One pixel at any scale, so the line under the title stays thin.
    line->setFixedHeight(1);
    line->setScaledContents(true);
    if (!f.isEmpty())
        line->setPixmap(ui::picture(f + QStringLiteral("img_Line.png")));
    auto* lineGrid = new QGridLayout();
    lineGrid->addWidget(line, 0, 0);
    auto* strip = new QGridLayout();
    strip->addWidget(blank, 0, 0);
    strip->addWidget(titleLabel, 0, 1);
    strip->setColumnStretch(1, 1);
    // An empty column as wide as the blank label on the left keeps the title centred in the whole
    // strip: 31 pixels at scale 1, and 46 at 1.5, where 46.5 is cut down. Change both widths
    // together.
    strip->setColumnMinimumWidth(2, int(15.0f * s + 16.0f * s));
    strip->setColumnStretch(2, 0);
    titleStripLayout = new QGridLayout();
    titleStripLayout->addLayout(strip, 0, 0);
    titleStripLayout->addLayout(lineGrid, 1, 0);
    for (QGridLayout* g : {blankGrid, lineGrid, strip, titleStripLayout}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
}

void AboutDlg::loadAboutImages() {
    const QString f = folderPrefix();
    // With no pictures for the scale, clearing the sheets leaves the buttons to the normal widget
    // style.
    if (f.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        LicenseButton->setStyleSheet(QString());
        return;
    }
    LabelPixmap->setPixmap(ui::picture(f + QStringLiteral("About small.png")));
    // One small picture serves both separators, stretched along each by the scaled contents set in
    // setupUi.
    const QPixmap dot = ui::picture(f + QStringLiteral("img_Dot.png"));
    line1->setPixmap(dot);
    line2->setPixmap(dot);
    // Normal, hover and pressed states share one picture. Both placeholders are filled by a single
    // arg call, so a percent sign in the folder path is not taken for a placeholder.
    const QString sheet = QStringLiteral(
        "QPushButton{border-image: url(%1%2)}QPushButton:hover { border-image: url(%1%2)}QPushButton:pressed { "
        "border-image: url(%1%2);}");
    CloseButton->setStyleSheet(ui::pictureStyle(sheet.arg(f, QStringLiteral("img_MediumButton.png"))));
    LicenseButton->setStyleSheet(ui::pictureStyle(sheet.arg(f, QStringLiteral("img_BigButtonActive.png"))));
}

void AboutDlg::InitSupportLink() {
    const QString code = photoui::aboutLanguageCode();
    const auto settings = platform::openSettings(gState.settingsKey);
    // Name and link are stored per language, under keys such as EN/SupportName and EN/SupportLink.
    const QString name = settings->value(code + QStringLiteral("/SupportName")).toString();
    const QString link = settings->value(code + QStringLiteral("/SupportLink")).toString();
    // Settings text is data, never markup.
    SupportBtn->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), name.toHtmlEscaped()));
    SupportBtn->setTextFormat(Qt::RichText);
    // The label opens the link itself when it is clicked, so no slot is connected for it.
    SupportBtn->setOpenExternalLinks(true);
}

// False as well while drag_ is still null, before the constructor's last step.
bool AboutDlg::IsInTitleBar(const QPoint& local) const {
    return drag_ && drag_->isInTitleBar(local);
}

void AboutDlg::OpenLicense() {
    // Falls back to the folder of the running executable when gState holds no application folder.
    const QString folder = gState.appDirPath.isEmpty() ? QCoreApplication::applicationDirPath() : gState.appDirPath;
    const QString path = folder + QStringLiteral("/Eula_") +
                         photoui::aboutLanguageCode() + QStringLiteral(".pdf");
    const QUrl url = ui::installedFileUrl(path);
    // An empty URL means there is no document to open, so the user gets a message and the method
    // ends before the desktop is asked.
    if (url.isEmpty()) {
        repairFinishDialog::inform(this, geometry(), QCoreApplication::translate("repairFinishDialog", "Brimlow"),
                                   ui::missingLicenseText(), QStringLiteral("MissingLicenseMessage"));
        return;
    }
    QDesktopServices::openUrl(url);
}

// Does nothing, as the support label handles its own clicks.
void AboutDlg::OpenSupport() {}

void AboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Texts are set before SetLayout, because it measures the headings to size their font and
        // to place the separators.
        retranslateUi(this);
        // The title label is created in LoadDpiImages, so retranslateUi does not reach it and its
        // text is set here.
        titleLabel->setText(tr("About"));
        UserLabel->setText(computerName);
        SetLayout();
    }
    QWidget::changeEvent(event);
}
