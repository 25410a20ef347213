/*
 * Asks where repaired files should go and reports the answer by signal. Ui_SaveDlg builds the
 * widgets in code, and SaveDlg inherits it, so the widgets are its own members. The two radio
 * buttons drive the state: the source location allows Save at once, the custom one only after
 * OnBrowseBtn has put a folder into customFolder. OnSaveFiles then emits SavedMsg or
 * CustomLocation and does not close the dialog itself. Cancel closes it without touching the radio
 * buttons, so Reset has to run before the next showing.
 */
#include "video/ui/save_dlg.h"

#include "ui/chrome.h"
#include "ui/file_picker.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/save_dialog_layout.h"
#include "ui/scale.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace videoui;

void Ui_SaveDlg::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SaveDlg"));
    dialog->resize(494, 177);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFormPalette(dialog);
    auto button = [](QWidget* parent, const char* name, QRect r) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        return b;
    };
    auto labelAt = [](QWidget* parent, const char* name, QRect r) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        return l;
    };
    auto radio = [](QWidget* parent, const char* name, QRect r) {
        auto* b = new QRadioButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        b->setFont(ui::uiFont(10));
        return b;
    };
    LocBrowse_Btn = button(dialog, "LocBrowse_Btn", QRect(380, 100, 101, 25));
    cancle = button(dialog, "cancle", QRect(383, 136, 96, 29));
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(1, 0, 492, 176);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    label_3 = labelAt(frame, "label_3", QRect(1, 134, 490, 41));
    label_3->setFrameShape(QFrame::NoFrame);
    RefPath_Edit = new QTextEdit(frame);
    RefPath_Edit->setObjectName(QStringLiteral("RefPath_Edit"));
    RefPath_Edit->setGeometry(110, 100, 261, 25);
    RefPath_Edit->setFont(boldFont());
    RefPath_Edit->setFrameShape(QFrame::StyledPanel);
    RefPath_Edit->setFrameShadow(QFrame::Plain);
    RefPath_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setReadOnly(true);
    RefPath_Edit->setOverwriteMode(true);
    label_8 = labelAt(frame, "label_8", QRect(1, 1, 490, 25));
    label_8->setFont(lightFont());
    label_4 = labelAt(frame, "label_4", QRect(14, 2, 24, 24));
    // Both radio buttons have the frame as their parent, which makes them exclusive: checking one
    // unchecks the other.
    defaultLoc = radio(frame, "defaultLoc", QRect(90, 40, 281, 21));
    defaultLoc->setChecked(true);
    customLoc = radio(frame, "customLoc", QRect(90, 70, 241, 17));
    Save = button(frame, "Save", QRect(275, 136, 96, 29));
    label = labelAt(frame, "label", QRect(10, 20, 551, 19));
    // LocBrowse_Btn and cancle are children of the dialog, not of the frame, yet lie within its
    // area: LocBrowse_Btn spans x 380 to 480, the frame 1 to 492. Raised after the frame, they
    // stay visible and get their clicks.
    frame->raise();
    LocBrowse_Btn->raise();
    cancle->raise();
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SaveDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("SaveDlg", "Save Repaired Files"));
    defaultLoc->setText(QCoreApplication::translate("SaveDlg", "Save repaired file at source location."));
    customLoc->setText(QCoreApplication::translate("SaveDlg", "Save file at custom location."));
    // The captions are emptied here, so writeTexts has to run after this method.
    for (QPushButton* b : {LocBrowse_Btn, cancle, Save})
        b->setText(QString());
    for (QLabel* l : {label_3, label_4, label})
        l->setText(QString());
}

SaveDlg::SaveDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    uiScale = ui::measureUiScale();
    writeTexts();
    SetLayout();
    connect(LocBrowse_Btn, &QPushButton::clicked, this, &SaveDlg::OnBrowseBtn);
    connect(cancle, &QPushButton::clicked, this, &SaveDlg::OnCancle);
    // Unlike toggled, clicked is not emitted by setChecked, so Reset can switch the radio buttons
    // without running these slots.
    connect(customLoc, &QRadioButton::clicked, this, &SaveDlg::OnChnageLocOfRepairedFiles);
    connect(Save, &QPushButton::clicked, this, &SaveDlg::OnSaveFiles);
    connect(defaultLoc, &QRadioButton::clicked, this, &SaveDlg::OnDefaultLoc);
    setPictures();
    label_3->setStyleSheet(QStringLiteral("background-color:white;"));
    LocBrowse_Btn->setEnabled(false);
    ui::WindowDrag::wholeWindow(this, true);
}

void SaveDlg::writeTexts() {
    styleTitle(label_8, tr("Quorrin"));
    styleButton(LocBrowse_Btn, tr("Browse"));
    styleButton(cancle, tr("Cancel"));
    styleButton(Save, tr("Save"));
    // Copies the button's palette and replaces only the caption colour, in the disabled state as
    // well.
    QPalette p = Save->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::white, Qt::SolidPattern));
    Save->setPalette(p);
}

void SaveDlg::setPictures() {
    setScaledSheet(label_4, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(LocBrowse_Btn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Browser 2.png)}"
                   "QPushButton:pressed { border-image: url(:/images/96-DPI/Browser 1.png);}"
                   "QPushButton:hover { border-image: url(:/images/96-DPI/Browser 1.png);}");
    setScaledSheet(cancle,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Cancel- Normal.png)}");
    setScaledSheet(Save, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/SaveBtn.png)}"
                         "QPushButton:disabled { border-image: url(:/images/96-DPI/Repair- Disable.png);}");
    setLinePixmap(label);
}

void SaveDlg::SetLayout() {
    applyTable(this, baseWidth_, baseHeight_, saveDialogLayout_names,
               saveDialogLayout_rects[int(videoapp::layoutLanguage())], saveDialogLayout_count);
}

// customFolder keeps its value here. OnSaveFiles reads it only while customLoc is checked, and a
// click on customLoc clears it first.
void SaveDlg::Reset() {
    LocBrowse_Btn->setEnabled(false);
    defaultLoc->setChecked(true);
    customLoc->setChecked(false);
    RefPath_Edit->setText(QString());
    Save->setEnabled(true);
}

void SaveDlg::OnDefaultLoc() {
    LocBrowse_Btn->setEnabled(false);
    RefPath_Edit->clear();
    Save->setEnabled(true);
}

// clicked is also emitted when the button is already checked, so a second click drops the chosen
// folder and Save waits for a new one.
void SaveDlg::OnChnageLocOfRepairedFiles() {
    LocBrowse_Btn->setEnabled(true);
    customFolder.clear();
    RefPath_Edit->clear();
    Save->setEnabled(false);
}

void SaveDlg::OnBrowseBtn() {
    // The user's home stands in for the drive root the chooser started at elsewhere.
    customFolder = ui::filePicker().pickFolder(this, tr("Select Folder"), QDir::homePath());
    // The box may show a shortened path, so the whole one stays in customFolder and is not read
    // back from the box. A cancelled chooser gives an empty path, which replaces an earlier folder
    // and disables Save.
    showPath(RefPath_Edit, customFolder);
    Save->setEnabled(!customFolder.isEmpty());
}

void SaveDlg::OnSaveFiles() {
    // Set whichever location is chosen; OnCancle puts it back to false.
    helpTopicPreviewSave = true;
    if (defaultLoc->isChecked()) {
        LocBrowse_Btn->setEnabled(false);
        emit SavedMsg();
    } else if (customLoc->isChecked() && !customFolder.isEmpty()) {
        emit CustomLocation(customFolder);
    }
}

void SaveDlg::OnCancle() {
    close();
    RefPath_Edit->clear();
    helpTopicPreviewSave = false;
}

void SaveDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        writeTexts();
        SetLayout();
        // retranslateUi gives label an empty text, and a QLabel drops its pixmap when a text is
        // set, so the line has to be put back afterwards.
        setLinePixmap(label);
    }
    QWidget::changeEvent(event);
}
