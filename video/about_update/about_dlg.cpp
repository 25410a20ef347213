/*
 * Builds the About window and adapts it to the screen scale and the language. setupUi() creates
 * the widgets at their unscaled size, LoadDpiImages() makes the title band, and SetLayout() then
 * places everything from a table of rectangles for the active language. Widgets are matched to
 * that table by object name, so names and table must agree. A language change goes through
 * changeEvent(), which renews the texts and runs SetLayout() again, because that also refills the
 * values retranslateUi() has blanked.
 */
#include "video/about_update/about_dlg.h"

#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/installed_docs.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_state.h"
#include "video/about_update/about_dlg_layout.h"
#include "video/app_state/app_state.h"
#include "video/ui/message_dlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

// fillLayout() copies kLayoutEntries rectangles and SetLayout() reads as many names, so a table of
// another length must stop the build.
static_assert(aboutLayout_count == AboutDlg::kLayoutEntries, "one rectangle per laid-out widget");

namespace {

// A row caption: the words, then a bold " : ".
QString caption(const QString& words) {
    // The size is written into the markup in pixels, since the span's own size overrides the
    // label's font.
    const int px = ui::uiFont(9).pixelSize();
    return QStringLiteral("<p style=\"margin:0\"><span style=\"font-size:%1px;\">%2</span>"
                          "<span style=\"font-size:%1px; font-weight:600;\"> : </span></p>")
        .arg(px)
        .arg(words.toHtmlEscaped());
}

QString paragraph(const QString& text, int pointSize, int weight, const QString& colour = QString()) {
    const QString style = QStringLiteral("font-size:%1px; font-weight:%2;%3")
                              .arg(ui::uiFont(pointSize).pixelSize())
                              .arg(weight)
                              .arg(colour.isEmpty() ? QString() : QStringLiteral(" color:%1;").arg(colour));
    // The text is escaped, so a translation containing "<" or "&" shows as written instead of
    // being read as markup.
    return QStringLiteral("<p style=\"margin:0\"><span style=\"%1\">%2</span></p>").arg(style, text.toHtmlEscaped());
}

// Our one font runs wider than the face the table was drawn for: a heading or the copyright
// notice that would overflow its rectangle is set smaller, down to three quarters of its size.
void fitHeading(QLabel* label, const QString& text, int pointSize, const QString& colour = QString(),
                bool bold = true) {
    // The label must already have its final width. With 16 px asked, the loop measures 16, 15, 14
    // and 13; if none fits it stops at 12, three quarters, and uses that even if the text is still
    // too wide.
    const int asked = ui::uiFont(pointSize).pixelSize();
    int px = asked;
    for (; px * 4 > asked * 3; --px) {
        QFont f = ui::uiFont(pointSize, bold ? QFont::DemiBold : QFont::Normal);
        f.setPixelSize(px);
        // Two spare pixels keep a text that only just fits from being clipped by rounding.
        if (QFontMetrics(f).horizontalAdvance(text) + 2 <= label->width())
            break;
    }
    label->setText(QStringLiteral("<p style=\"margin:0\"><span style=\"font-size:%1px; font-weight:%2;%3\">%4</span></p>")
                       .arg(px)
                       .arg(bold ? 600 : 400)
                       .arg(colour.isEmpty() ? QString() : QStringLiteral(" color:%1;").arg(colour))
                       .arg(text.toHtmlEscaped()));
}

// Sets the colour for all three groups, so the widget looks the same when its window loses focus
// or is disabled.
void fill(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, colour);
    w->setPalette(p);
}

// Can be empty, and callers check for that before they build picture paths from it.
QString scaleFolder() { return ui::imageScaleFolder(uiScale, ui::kQuorrinFolders); }


}  // namespace

// All sizes here are for scale 1; SetLayout() replaces the dialog's and the frames' with scaled
// ones. Everything placed later is found by the object name given here, so renaming a widget here
// means renaming it in the layout table too.
void Ui_AboutDialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->resize(602, 368);
    dialog->setMinimumSize(602, 368);
    dialog->setMaximumSize(602, 368);
    fill(dialog, QPalette::Base, QColor(253, 253, 253));
    fill(dialog, QPalette::Window, QColor(253, 253, 253));
    QFont tiny = dialog->font();
    // Inherited by child widgets without a font of their own; the labels and buttons in the panel
    // each set theirs.
    tiny.setPointSize(1);
    dialog->setFont(tiny);
    dialog->setAutoFillBackground(false);
    dialog->setModal(true);

    LabelPixmap = new QLabel(dialog);
    LabelPixmap->setObjectName(QStringLiteral("LabelPixmap"));
    LabelPixmap->setMinimumSize(196, 293);
    LabelPixmap->setFrameShape(QFrame::NoFrame);
    LabelPixmap->setScaledContents(true);
    LabelPixmap->setWordWrap(false);

    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    fill(frame, QPalette::Base, QColor(243, 243, 243));
    fill(frame, QPalette::Window, QColor(243, 243, 243));
    frame->setAutoFillBackground(true);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);

    // Every label made here is a child of frame, so its position counts from the panel's corner
    // and not from the dialog's.
    auto label = [&](const char* name, int pointSize, int weight = QFont::Normal) {
        auto* l = new QLabel(frame);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(ui::uiFont(pointSize, weight));
        l->setFrameShape(QFrame::NoFrame);
        return l;
    };
    VersionLabel = label("VersionLabel", 9);
    label_6 = label("label_6", 12);
    label_12 = label("label_12", 10);
    label_15 = label("label_15", 12);
    label_16 = label("label_16", 12, QFont::Bold);
    label_17 = label("label_17", 10);
    label_18 = label("label_18", 17);
    label_19 = label("label_19", 12);
    label_20 = label("label_20", 12, QFont::Bold);
    OSLabel = label("OSLabel", 9);
    UserLabel = label("UserLabel", 9);
    label_22 = label("label_22", 12);
    LicenseButton = new QPushButton(frame);
    LicenseButton->setObjectName(QStringLiteral("LicenseButton"));
    LicenseButton->setFont(ui::uiFont(10));
    // The button takes no keyboard focus, so it neither joins the tab order nor draws a focus mark
    // over its picture.
    LicenseButton->setFocusPolicy(Qt::NoFocus);
    CloseButton = new QPushButton(frame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(ui::uiFont(10));
    CloseButton->setFocusPolicy(Qt::NoFocus);
    SupportBtn = label("SupportBtn", 11);
    line1 = label("line1", 12);
    // Lets the separator picture stretch to whatever width the layout table gives the line.
    line1->setScaledContents(true);
    line2 = label("line2", 12);
    line2->setScaledContents(true);
    SupportLinkBtn = new QPushButton(frame);
    SupportLinkBtn->setObjectName(QStringLiteral("SupportLinkBtn"));
    SupportLinkBtn->setFont(ui::uiFont(11));

    MainFrame = new QFrame(dialog);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    MainFrame->setMinimumSize(602, 368);
    MainFrame->setMaximumSize(602, 368);
    QPalette border = MainFrame->palette();
    border.setColor(QPalette::Active, QPalette::WindowText, QColor(150, 150, 150));
    border.setColor(QPalette::Inactive, QPalette::WindowText, QColor(150, 150, 150));
    border.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    MainFrame->setPalette(border);
    MainFrame->setFrameShape(QFrame::Box);
    MainFrame->setFrameShadow(QFrame::Plain);
    m_pPixmapLabel = new QLabel(MainFrame);
    m_pPixmapLabel->setObjectName(QStringLiteral("m_pPixmapLabel"));
    m_pPixmapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The picture and the panel lie above the border frame.
    MainFrame->raise();
    // Raised after MainFrame, which covers the whole dialog and would otherwise lie on top of
    // them.
    LabelPixmap->raise();
    frame->raise();
    retranslateUi(dialog);
    QObject::connect(CloseButton, &QPushButton::clicked, dialog, &QDialog::close);
    QMetaObject::connectSlotsByName(dialog);
}

// Sets every text afresh and blanks the labels whose content is found at run time: version,
// system, user and support link. Whoever calls this must fill them again, which SetLayout() does
// through GetSystemInformation() and InitSupportLink().
void Ui_AboutDialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "About"));
    VersionLabel->setText(QString());
    label_6->setText(caption(QCoreApplication::translate("AboutDialog", "Version")));
    label_12->setText(paragraph(QCoreApplication::translate("AboutDialog", "Copyright \u00a9 Corvessa. All rights reserved."), 9, 400));
    label_15->setText(caption(QCoreApplication::translate("AboutDialog", "Version")));
    label_16->setText(paragraph(QCoreApplication::translate("AboutDialog", "System Information"), 10, 600));
    // Taken from the update profile, so the number shown here is the same one the profile gives
    // for this program.
    label_17->setText(paragraph(kQuorrinUpdateProfile.version, 10, 400));
    label_18->setText(paragraph(QCoreApplication::translate("AboutDialog", "Quorrin"), 10, 600));
    label_19->setText(caption(QCoreApplication::translate("AboutDialog", "Licensed to")));
    label_20->setText(paragraph(QCoreApplication::translate("AboutDialog", "Product Information"), 10, 600, QStringLiteral("#000000")));
    OSLabel->setText(QString());
    UserLabel->setText(QString());
    label_22->setText(caption(QCoreApplication::translate("AboutDialog", "O. S.")));
    LicenseButton->setText(QCoreApplication::translate("AboutDialog", "View User License"));
    CloseButton->setText(QCoreApplication::translate("AboutDialog", "Close"));
    SupportBtn->setText(QString());
    line1->setText(QString());
    line2->setText(QString());
    SupportLinkBtn->setText(QString());
    m_pPixmapLabel->setText(QString());
}

// The order matters. uiScale is needed by LoadDpiImages() and SetLayout(), the widgets must exist
// before either runs, and LoadDpiImages() must have made titleBandLayout before the outer grid
// takes it in.
AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    uiScale = ui::measureUiScale();
    setupUi(this);
    SupportBtn->show();
    SupportLinkBtn->hide();
    InitSupportLink();
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    connect(SupportLinkBtn, &QPushButton::clicked, this, &AboutDlg::OpenSupport);
    LoadDpiImages();

    // The picture and the panel each get a grid without margins, and contentLayout sets them side
    // by side.
    auto* pictureGrid = new QGridLayout;
    pictureGrid->setSpacing(0);
    pictureGrid->setContentsMargins(0, 0, 0, 0);
    pictureGrid->addWidget(LabelPixmap, 0, 0);
    auto* panelGrid = new QGridLayout;
    panelGrid->setSpacing(0);
    panelGrid->setContentsMargins(0, 0, 0, 0);
    panelGrid->addWidget(frame, 0, 0);
    contentLayout = new QGridLayout;
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(pictureGrid, 0, 0);
    contentLayout->addLayout(panelGrid, 0, 1);

    SetLayout();
    // Comes after SetLayout() because fitHeading() measures against the label's final width. The
    // notice is drawn in normal weight, hence the false.
    fitHeading(label_12, QCoreApplication::translate("AboutDialog", "Copyright \u00a9 Corvessa. All rights reserved."), 9,
               QString(), false);
    SetButtonStyles();
    // Without the system's frame the window has no title bar, and titleBandLayout stands in for
    // it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QCoreApplication::translate("AboutDlg", "Quorrin"));

    outerLayout = new QGridLayout;
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    // Row 0 is the title band, row 1 the picture with the panel.
    outerLayout->addLayout(titleBandLayout, 0, 0);
    outerLayout->addLayout(contentLayout, 1, 0);
    // Setting the layout makes MainFrame the parent of the title widgets, the picture and the
    // panel. titleLabel and titleSeparator were created without a parent and get their owner here.
    MainFrame->setLayout(outerLayout);
    drag = ui::WindowDrag::wholeWindow(this, true);
}

QString AboutDlg::languageCode() {
    using ui::Lang;
    // The first flag set in this order wins, so with both DE and FR set the result is DE. With
    // none of them set the code is EN.
    for (Lang l : {Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::CN, Lang::JA, Lang::KO, Lang::HI, Lang::BR, Lang::DU})
        if (languageFlags[ui::flagIndex(l, ui::kQuorrinFlagOrder)])
            return ui::langCode(l);
    return QStringLiteral("EN");
}

// With no language flag set, the name ends in Eula_EN.pdf.
QString AboutDlg::licensePath() {
    return ui::documentFolder() + QStringLiteral("/Eula_%1.pdf").arg(languageCode());
}

// Meant to run once, from the constructor: each call creates new title widgets and a new
// titleBandLayout.
void AboutDlg::LoadDpiImages() {
    const float s = uiScale;
    titleLabel = new QLabel;
    titleLabel->setFixedHeight(ui::S(30, s));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(QCoreApplication::translate("AboutDlg", "About"));
    titleLabel->setFont(ui::uiFont(10, QFont::DemiBold));
    QPalette text = titleLabel->palette();
    text.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    titleLabel->setPalette(text);

    titleSeparator = new QLabel;
    titleSeparator->setFixedHeight(ui::S(1, s));
    titleSeparator->setFixedWidth(ui::S(602, s));
    const QString line = ui::imagePath(s, ui::kQuorrinFolders, QStringLiteral("img_Line.png"));
    // If no picture is found for this scale, the separator stays an empty strip of the same
    // height.
    if (!line.isEmpty())
        titleSeparator->setPixmap(ui::picture(line));
    titleSeparator->setScaledContents(true);

    const QString logo = ui::imagePath(s, ui::kQuorrinFolders, QStringLiteral("24.png"));
    // border-image stretches the picture over the whole label, whatever its own size.
    if (!logo.isEmpty())
        m_pPixmapLabel->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(logo)));

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(titleLabel, 2);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleRow);
    column->addWidget(titleSeparator, 10, Qt::AlignTop);
    auto* band = new QGridLayout;
    band->setSpacing(0);
    band->setContentsMargins(0, 0, 0, 0);
    band->addLayout(column, 0, 1, Qt::AlignCenter);
    band->setColumnStretch(1, 1);
    band->setColumnStretch(2, 0);
    // Keeps a strip free at the right end of the band: 31 pixels at scale 1, and 38 at 1.25, where
    // 38.75 is cut down to a whole number.
    band->setColumnMinimumWidth(2, int(15.0f * s + 16.0f * s));
    titleBandLayout = new QGridLayout;
    titleBandLayout->setSpacing(0);
    titleBandLayout->setContentsMargins(0, 0, 0, 0);
    titleBandLayout->addLayout(band, 0, 0);
}

void AboutDlg::fillLayout(ui::Lang lang) {
    // The language's enum value is the row number, so the rows of aboutLayout_rects must keep the
    // order of ui::Lang.
    const int row = static_cast<int>(lang);
    std::copy(aboutLayout_rects[row], aboutLayout_rects[row] + kLayoutEntries, layoutTable.begin());
}

// This and the functions below it load one language's rectangles into layoutTable; they do not
// move any widget themselves.
void AboutDlg::SetEnglishGeometry() { fillLayout(ui::Lang::EN); }
void AboutDlg::SetGermanGeometry() { fillLayout(ui::Lang::DE); }
void AboutDlg::SetFrenchGeometry() { fillLayout(ui::Lang::FR); }
void AboutDlg::SetItalianGeometry() { fillLayout(ui::Lang::IT); }
void AboutDlg::SetSpanishGeometry() { fillLayout(ui::Lang::ES); }
void AboutDlg::SetJapaneseGeometry() { fillLayout(ui::Lang::JA); }
void AboutDlg::SetChineseGeometry() { fillLayout(ui::Lang::CN); }
void AboutDlg::SetKoreanGeometry() { fillLayout(ui::Lang::KO); }
void AboutDlg::SetDutchGeometry() { fillLayout(ui::Lang::DU); }
void AboutDlg::SetBrazilGeometry() { fillLayout(ui::Lang::BR); }
void AboutDlg::SetHindiGeometry() { fillLayout(ui::Lang::HI); }

// Can be run again at any time after the constructor's setup: it starts from the unscaled table
// each time, so scaling does not add up over repeated calls.
void AboutDlg::SetLayout() {
    using ui::Lang;
    // English is the fallback when no flag is set, the same as in languageCode().
    Lang lang = Lang::EN;
    for (Lang l : {Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::CN, Lang::JA, Lang::KO, Lang::BR, Lang::DU, Lang::HI})
        if (languageFlags[ui::flagIndex(l, ui::kQuorrinFlagOrder)]) {
            lang = l;
            break;
        }
    fillLayout(lang);
    const float s = uiScale;
    // The dialog and its border frame must keep the same size, or the border would no longer
    // follow the window's edge.
    setFixedSize(ui::S(602, s), ui::S(368, s));
    MainFrame->setFixedSize(ui::S(602, s), ui::S(368, s));
    for (int i = 0; i < kLayoutEntries; ++i) {
        // The search goes through all descendants, so it finds the labels inside frame, and the
        // picture and panel both before and after they become children of MainFrame. A name
        // without a widget is passed over.
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(aboutLayout_names[i]));
        if (!w)
            continue;
        // These two sit in contentLayout, which would set their size itself; the fixed size holds
        // them to the table's.
        if (w == LabelPixmap || w == frame) {
            w->setGeometry(ui::scaledRect(layoutTable[i].rect(), s));
            w->setFixedSize(ui::S(layoutTable[i].w, s), ui::S(layoutTable[i].h, s));
        } else {
            ui::applyRect(w, layoutTable[i].rect(), s);
        }
    }
    // Needs the positions just set and the captions' current words, so it follows the loop and any
    // retranslation.
    alignRows();
    // The headings are set again here because their size depends on the width just applied, which
    // differs between languages.
    fitHeading(label_18, QCoreApplication::translate("AboutDialog", "Quorrin"), 10);
    fitHeading(label_20, QCoreApplication::translate("AboutDialog", "Product Information"), 10,
               QStringLiteral("#000000"));
    fitHeading(label_16, QCoreApplication::translate("AboutDialog", "System Information"), 10);
    // One palette serves all the text labels: black while the window is active or inactive, grey
    // when disabled.
    QPalette text = label_18->palette();
    text.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    for (QLabel* l : {label_18, label_20, label_6, label_17, label_19, UserLabel, label_16, label_22, OSLabel,
                      label_15, VersionLabel, label_12})
        l->setPalette(text);
    // Both calls restore what retranslateUi() has blanked, so a language change needs no extra
    // step for these labels.
    GetSystemInformation();
    InitSupportLink();
}

void AboutDlg::alignRows() {
    // The values of the rows start in one column, past the widest caption with its colon,
    // so no caption runs into its value in any language; each value keeps its right edge.
    const std::pair<QLabel*, QLabel*> rows[] = {
        {label_6, label_17}, {label_19, UserLabel}, {label_22, OSLabel}, {label_15, VersionLabel}};
    int column = 0;
    // Takes the furthest right of all value positions and caption ends. If the values start at 100
    // and the captions end at 90 and 120, the column is 120.
    for (const auto& [captionLabel, value] : rows)
        column = std::max({column, value->x(), captionLabel->x() + captionLabel->sizeHint().width()});
    for (const auto& [captionLabel, value] : rows) {
        // Read before the move, because the right edge is what has to stay. A value at 100 with
        // width 200 ends at 300, so moved to 120 it becomes 180 wide.
        const int right = value->x() + value->width();
        // Widens each caption up to the column, so that its text is not cut off at the table's
        // width.
        captionLabel->setFixedWidth(column - captionLabel->x());
        value->move(column, value->y());
        // A column beyond the value's right edge would give a negative width; it becomes 0
        // instead.
        value->setFixedWidth(std::max(right - column, 0));
    }
}

void AboutDlg::SetButtonStyles() {
    const QString folder = scaleFolder();
    // With no picture folder for this scale the style sheets are cleared and the buttons fall back
    // to the plain style.
    if (folder.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        LicenseButton->setStyleSheet(QString());
        return;
    }
    // The folder for 125 percent names this picture differently from the others.
    const QString about = folder == ui::kQuorrinFolders.at125 ? QStringLiteral("about.png")
                                                              : QStringLiteral("img_About.png");
    LabelPixmap->setPixmap(ui::picture(QStringLiteral(":/images/%1/%2").arg(folder, about)));
    // The same picture serves the normal, hover and pressed states. arg() replaces each occurrence
    // of %1 and %2, so passing folder and file name once fills in all three.
    const QString sheet = QStringLiteral(
        "QPushButton{border-image: url(:/images/%1/%2)}QPushButton:hover { border-image: url(:/images/%1/%2)}"
        "QPushButton:pressed { border-image: url(:/images/%1/%2);}");
    CloseButton->setStyleSheet(ui::pictureStyle(sheet.arg(folder, QStringLiteral("img_MediumButton.png"))));
    LicenseButton->setStyleSheet(ui::pictureStyle(sheet.arg(folder, QStringLiteral("img_BigButtonActive.png"))));
    const QPixmap line = ui::picture(QStringLiteral(":/images/%1/img_Line.png").arg(folder));
    line1->setPixmap(line);
    line1->setScaledContents(true);
    line2->setPixmap(line);
}

void AboutDlg::GetSystemInformation() {
    // Kept in a member so that changeEvent() can show it again after the labels were blanked.
    computerName = QSysInfo::machineHostName();
    UserLabel->setText(computerName);
    OSLabel->setText(QSysInfo::prettyProductName());
    // This row shows the kernel's version, next to the system's product name in the row above; the
    // program's own version is in label_17.
    VersionLabel->setText(QSysInfo::kernelVersion());
}

// The entries are read per language, for example EN/SupportName and EN/SupportLink. A missing
// entry gives an empty string. It runs again with each SetLayout(), so the link follows the
// language.
void AboutDlg::InitSupportLink() {
    const QString code = languageCode();
    const auto settings = platform::openSettings(settingsStoreKey());
    const QString name = settings->value(code + QStringLiteral("/SupportName")).toString();
    const QString link = settings->value(code + QStringLiteral("/SupportLink")).toString();
    // Both come from the settings file; escaped so they can only ever be a link.
    SupportBtn->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), name.toHtmlEscaped()));
    // The label opens a clicked link by itself, without a slot in this class.
    SupportBtn->setOpenExternalLinks(true);
}

void AboutDlg::OpenLicense() {
    const QUrl url = ui::installedFileUrl(licensePath());
    // An empty URL means there is no document to open, so the user is told instead of having the
    // system open nothing.
    if (url.isEmpty()) {
        MessageDlg::inform(ui::missingLicenseText());
        return;
    }
    QDesktopServices::openUrl(url);
}

void AboutDlg::OpenSupport() {}

// Qt sends LanguageChange when a translator is installed or removed. The texts must be renewed
// before SetLayout(), since that measures captions and headings to place the rows.
void AboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        setWindowTitle(QCoreApplication::translate("AboutDlg", "Quorrin"));
        // The title label is created outside setupUi(), so retranslateUi() does not reach it.
        titleLabel->setText(QCoreApplication::translate("AboutDlg", "About"));
        UserLabel->setText(computerName);
        // A text in the settings takes the place of the translated notice; an empty or missing
        // entry falls back to the translation.
        QString copyright = platform::openSettings(settingsStoreKey())->value(QStringLiteral("CopyrightText")).toString();
        if (copyright.isEmpty())
            copyright = QCoreApplication::translate("AboutDlg", "Copyright \u00a9 Corvessa. All rights reserved.");
        // The notice becomes plain text here, so its size comes from the label's font and no
        // longer from markup.
        label_12->setFont(ui::uiFont(10));
        label_12->setText(copyright);
        // The line pictures are set again after retranslateUi(), because setting a label's text
        // removes its pixmap.
        const QString folder = scaleFolder();
        if (!folder.isEmpty()) {
            const QPixmap line = ui::picture(QStringLiteral(":/images/%1/img_Line.png").arg(folder));
            line1->setPixmap(line);
            line1->setScaledContents(true);
            line2->setPixmap(line);
        }
        // Applies the new language's rectangles, and has to come before fitText(), which works on
        // the label at its final size.
        SetLayout();
        ui::fitText(label_12);  // the notice runs across the frame's whole width in any language
    }
    QWidget::changeEvent(event);
}
