/*
 * Builds the main window and carries it from construction to close: picture style sheets, a layout
 * per language, signal wiring, the animated toolbars and the removal of work folders. The
 * constructor measures the scale, resets shared state, makes widgets and dialogs, then connects
 * them and puts up the first screen. The repair thread reports to the window through signals, so
 * closing and destruction both ask it to stop and wait for it before anything it uses goes away.
 * Scale, language flags, work paths and toolbar timing travel between the methods in gState.
 */
#include "photo/app/browse_repair_dlg.h"
#include "photo/app/button_caption.h"

#include "common/safe_files.h"
#include "photo/app/language_help.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "photo/state/global_state.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/main_window_layout.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/window_columns.h"
#include "platform/work_base.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/update_state.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QTreeWidgetItem>

// Set near the top of the constructor and cleared by the destructor. A later window would take the
// pointer over, which is why the destructor compares it with itself before clearing.
BrowseRepairDlg* gMainWindow = nullptr;
QRect gMainWindowRect;

namespace brimlow {

namespace {
// A float printed with six significant digits and read back, so sums that carry float
// error compare equal to the decimal steps they stand for.
float sixDigits(float value) {
    // For example, 1.2500001f prints as "1.25" and reads back as exactly 1.25f, so the == tests in
    // languageButtonStyleSheet can match.
    return QString::number(value, 'g', 6).toFloat();
}
}  // namespace

// Joins the rules for header, check boxes, scroll bars and selected rows into one sheet, with its
// pictures taken from the folder for this scale. A scale without a folder gives an empty string,
// so not even the selection colour is set.
QString treeStyleSheet(float scale) {
    const QString folder = ui::imageScaleFolder(scale, ui::kBrimlowFolders);
    if (folder.isEmpty())
        return QString();
    // Picks the pixel sizes that go with the larger pictures: a header of 24 instead of 20 and
    // scroll arrows of 24 instead of 16. The sizes depend on the folder alone and are not
    // multiplied by the scale.
    const bool large = folder == ui::kBrimlowFolders.at150;
    const QString f = QStringLiteral(":/images/") + folder + QLatin1Char('/');
    QString s;
    s += QStringLiteral("QHeaderView::down-arrow{image: url(%1img_down_arrow.png);}"
                        "QHeaderView::up-arrow{image: url(%1img_up_arrow.png);}")
             .arg(f);
    s += QStringLiteral("QHeaderView::section{border: none;margin: 1px;background-color: rgb(185,185,185);"
                        "font-weight: bold;height: %1px;}")
             .arg(large ? 24 : 20);
    s += QStringLiteral("QTreeView::indicator:checked{image: url(%1img_SelectCheckBox.png);}"
                        "QTreeView::indicator:unchecked{image: url(%1img_UnSelectCheckBox.png);}"
                        "QTreeView::indicator:indeterminate{image: url(%1img_PartiallyCheckBox.png);}")
             .arg(f);
    // Used both as the margin at each end of a scroll bar and as the length of its arrow buttons,
    // which are placed in that margin. The two must stay equal, or the arrows would cover part of
    // the track or leave a gap.
    const int arrow = large ? 24 : 16;
    const QString sb = f + QStringLiteral("ScrollBar/");
    s += QStringLiteral("QScrollBar:vertical{width: 16px;border-image: url(%1Track.png);margin: %2px 0 %2px 0;}"
                        "QScrollBar:horizontal{height: 16px;border-image: url(%1Track.png);margin: 0 %2px 0 %2px;}"
                        "QScrollBar::handle{border-image: url(%1Handle.png);}"
                        "QScrollBar::handle:hover{border-image: url(%1HandleHover.png);}"
                        "QScrollBar::handle:pressed{border-image: url(%1HandlePressed.png);}"
                        "QScrollBar::sub-line:vertical{height: %2px;subcontrol-position: top;subcontrol-origin: margin;"
                        "border-image: url(%1ArrowUp.png);}"
                        "QScrollBar::sub-line:vertical:hover{border-image: url(%1ArrowUpHover.png);}"
                        "QScrollBar::sub-line:vertical:pressed{border-image: url(%1ArrowUpPressed.png);}"
                        "QScrollBar::add-line:vertical{height: %2px;subcontrol-position: bottom;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowDown.png);}"
                        "QScrollBar::add-line:vertical:hover{border-image: url(%1ArrowDownHover.png);}"
                        "QScrollBar::add-line:vertical:pressed{border-image: url(%1ArrowDownPressed.png);}"
                        "QScrollBar::sub-line:horizontal{width: %2px;subcontrol-position: left;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowLeft.png);}"
                        "QScrollBar::sub-line:horizontal:hover{border-image: url(%1ArrowLeftHover.png);}"
                        "QScrollBar::sub-line:horizontal:pressed{border-image: url(%1ArrowLeftPressed.png);}"
                        "QScrollBar::add-line:horizontal{width: %2px;subcontrol-position: right;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowRight.png);}"
                        "QScrollBar::add-line:horizontal:hover{border-image: url(%1ArrowRightHover.png);}"
                        "QScrollBar::add-line:horizontal:pressed{border-image: url(%1ArrowRightPressed.png);}"
                        "QScrollBar::add-page, QScrollBar::sub-page{background: none;}")
             .arg(sb)
             .arg(arrow);
    s += QStringLiteral("QTreeView::item:pressed, QTreeView::item:selected{background-color: #3399ff;}");
    return s;
}

// Chooses the normal, hover and disabled pictures for scale 1, 1.25, or 1.5 and above. A value
// between the steps, such as 1.1 or 1.4, gets an empty string and no picture. The names follow no
// common pattern across the folders, so each one is written out.
QString languageButtonStyleSheet(float scale) {
    const float v = sixDigits(scale);
    QString normal, hover, disabled;
    if (v == 1.0f) {
        normal = QStringLiteral("96-DPI/Lang- Flag 1.bmp");
        hover = QStringLiteral("96-DPI/Lang- FlagHover.bmp");
        disabled = QStringLiteral("96-DPI/Lang- Flag disable.bmp");
    } else if (v == 1.25f) {
        normal = QStringLiteral("120-DPI/Lang- Flag 120 hot.bmp");
        hover = QStringLiteral("120-DPI/Lang- Flag hover.bmp");
        disabled = QStringLiteral("120-DPI/Lang- Flag disable hot.bmp");
    } else if (v >= 1.5f) {
        normal = QStringLiteral("144-DPI/Lang- Flag N.bmp");
        hover = QStringLiteral("144-DPI/Lang- Flag 150 hot.bmp");
        disabled = QStringLiteral("144-DPI/Lang- Flag disable 150 hot.bmp");
    } else {
        return QString();
    }
    // A hovered button is also an enabled one, and Qt lets the last of equally specific rules win,
    // so the hover rule has to follow the enabled rule. The last rule removes the arrow Qt draws
    // on a button that has a menu.
    return QStringLiteral("QPushButton:enabled {border-image: url(:/images/%1);}QPushButton:hover { border-image: "
                          "url(:/images/%2);}QPushButton:disabled { border-image: url(:/images/%3);}"
                          "QPushButton::menu-indicator{image:none;}")
        .arg(normal, hover, disabled);
}

}  // namespace brimlow

namespace {

// Sets the text colour in all three palette groups: a disabled button takes its caption colour
// from the Disabled group, so setting only the active one would lose the white while the button is
// off.
void setWhiteCaption(QPushButton* button, const QString& text) {
    button->setFont(captionFont());
    QPalette p = button->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::ButtonText, Qt::white);
    button->setPalette(p);
    button->setText(text);
}

}  // namespace

// The order of steps matters. Scale and state come first because styles and rectangles read them;
// the child widgets and dialogs come before ConnectSignals, which dereferences them; Init is last
// because it hides the second screen and starts the toolbar animation.
BrowseRepairDlg::BrowseRepairDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    gMainWindow = this;
    baseWidth = 850;
    baseHeight = 600;
    gState.uiScale = ui::measureUiScale();
    const float s = gState.uiScale;
    // The strip gets a function instead of the local s, so it reads the scale that gState holds at
    // the time of each call.
    ui::WindowDrag::titleStrip(this, 850, nullptr, [] { return gState.uiScale; }, true);

    // Both buttons are made and named before SetLayout, because the layout table lists widgets by
    // object name and these two are among its names.
    moreToolsButton = new QPushButton(frame);
    moreToolsButton->setObjectName(QStringLiteral("moreToolsButton"));
    moreToolsButton2 = new QPushButton(frame2);
    moreToolsButton2->setObjectName(QStringLiteral("moreToolsButton2"));
    moreToolsButton2->hide();

    InitState();
    SetStyleSheets();
    SetLayout();

    // Made after SetLayout has run, so its place is given here by hand, in units of the 850 by 600
    // base window: 22 + 805 = 827, which leaves 23 at the right edge.
    fileListTree = new MyTreeWidget(frame);
    fileListTree->setObjectName(QStringLiteral("fileListTree"));
    fileListTree->setColumnCount(0);
    fileListTree->setHeaderHidden(true);
    ui::applyRect(fileListTree, QRect(22, 220, 805, 300), s);
    fileListTree->setMinimumSize(0, 0);
    fileListTree->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    CreateMoreToolsMenu();

    // The window is the parent of all three dialogs and deletes them with itself. stopDialog must
    // exist before ConnectSignals, which connects its two buttons.
    closeDialog = new CloseApplicationDlg(this);
    stopDialog = new StopDlg(this);
    backDialog = new BackApplicationDlg(this);

    MakeSampleDialog();

    languageButton = new QPushButton(frame);
    languageButton->setObjectName(QStringLiteral("languageButton"));
    languageButton2 = new QPushButton(frame2);
    languageButton2->setObjectName(QStringLiteral("languageButton2"));
    languageButton->show();
    languageButton2->show();
    // Placed where its menu puts it, so it never shows in the corner before the first run.
    ui::applyRect(languageButton2, QRect(96, 40, 20, 20), s);
    UpdateBtn->show();
    UpdateBtn_2->show();

    resultsTree = new MyTreeWidget(frame2);
    resultsTree->setObjectName(QStringLiteral("resultsTree"));
    InitResultsTree();

    // A child of the file list, not of the frame, so its rectangle counts from the list's corner:
    // x 319 lies at 22 + 319 = 341 in the frame. It also disappears whenever the list is hidden.
    addFileButton = new QPushButton(fileListTree);
    addFileButton->setObjectName(QStringLiteral("addFileButton"));
    addFileButton->setFlat(true);
    SetAddFileButtonStyle();

    gState.helpTopicStart = 1;

    CreateLanguageMenu();
    languageButton->setStyleSheet(ui::pictureStyle(brimlow::languageButtonStyleSheet(s)));
    // Needs the entries in languageActions, so it follows CreateLanguageMenu; with an empty list
    // it would tick nothing.
    checkStartLanguage();

    ui::applyRect(addFileButton, QRect(319, 80, 141, 141), s);

    ConnectSignals();
    Init();
}

BrowseRepairDlg::~BrowseRepairDlg() {
    // The worker must not outlive the widgets its queued reports reach.
    gState.stopRequested = 1;
    // Blocks without a time limit until the thread's run ends, and returns at once when no run was
    // started. The stop request has to be set first, or the window would wait for the whole batch.
    repairThread.wait();
    // The timer is created without a parent, so Qt does not delete it with the window. The pointer
    // may be null here, which delete accepts.
    delete toolbarTimer;
    toolbarTimer = nullptr;
    if (gMainWindow == this)
        gMainWindow = nullptr;
}

// Gives the members and gState fields their starting values before any widget is styled or placed.
// The constructor relies on it for the toolbar timing and for a null timer pointer.
void BrowseRepairDlg::InitState() {
    gState.dialogText.clear();
    gState.sampleFilePath.clear();
    gState.clickedButtonName.clear();
    runSummary.clear();
    gState.copyNameCounter = 0;
    gState.applySampleToAll = 0;
    gState.jpegSampleMode = 0;
    hasSelectableResults = false;
    sampleRepairSucceeded = false;
    fileListReady = false;
    gState.referenceFileDlg = nullptr;
    // startToolbarReveal deletes whatever this pointer holds, so it must be null before the first
    // reveal.
    toolbarTimer = nullptr;
    gState.helpTopicStart = 1;
    // With a tick each 15 ms and 0.05 of progress per step, the first toolbar reaches 1.0 after 20
    // ticks, about 300 ms. The steps must land on every tenth, because revealTick compares for
    // equality: a step of 0.03 would pass 0.1 and 0.2 without a match.
    gState.toolbarTimerInterval = 15;
    gState.toolbarRevealStep = 0.05f;

    setWhiteCaption(StartRepairFilesBtnN, tr("Repair"));
    setWhiteCaption(StopRepairProcessBtn, tr("Stop"));
    setWhiteCaption(SaveRepairBtn, tr("Save Repaired Files"));

    frame->setStyleSheet(QStringLiteral("background-color:white"));
    frame2->setStyleSheet(QStringLiteral("background-color:white"));

    // Checkable, so that each click flips the state. The toolbar slots read isChecked() to decide
    // between showing and hiding.
    MenuBtn->setCheckable(true);
    MenuBtn->setChecked(false);
    MenuBtn_2->setCheckable(true);
    MenuBtn_2->setChecked(false);

    label_2->hide();
    checkBox1->hide();
    label_2->setEnabled(false);

    ShowLabl->show();
    ShowLabl->setEnabled(false);
    ThumbChkbx->setChecked(true);
    ThumbChkbx->setEnabled(false);
}

// Puts up the first screen with an empty list: the large add button is shown, while the Add,
// Remove and Repair buttons and the whole second frame stay hidden.
void BrowseRepairDlg::Init() {
    addFileButton->show();
    AddFilesBtnN->hide();
    RemovFileBtnN->hide();
    StartRepairFilesBtnN->hide();
    checkBox1->setEnabled(false);
    frame2->hide();
    AbutBtn->show();
    HelpBtn->show();
    SeperateLbl->show();

    setToolbarTips();

    // setChecked does not emit clicked, the only signal of this button that is connected, so the
    // reveal has to be started by hand after it.
    MenuBtn->setChecked(true);
    startToolbarReveal(false);
    MenuBtn_2->setChecked(true);
    startToolbarReveal(true);
}

// Many of these connections run from the window's own signals to its own slots. When the repair
// thread emits such a signal, Qt queues the slot for the GUI thread, the only one that may touch
// widgets. Call this once: a second call would double the plain connections and run their slots
// twice for each signal.
void BrowseRepairDlg::ConnectSignals() {
    connect(addFileButton, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(AddFilesBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(StartRepairFilesBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::OnSaveWindow);
    connect(RemovFileBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::RemoveFrmListProcess);
    connect(this, &BrowseRepairDlg::ShowProgressLabel, this, &BrowseRepairDlg::OnShowProgresslabel);
    connect(this, &BrowseRepairDlg::ShowProgress, this, &BrowseRepairDlg::OnShowProgress);
    connect(this, &BrowseRepairDlg::Showlabel, this, &BrowseRepairDlg::OnShowlabel);
    connect(this, &BrowseRepairDlg::SetProgressBarValue, this, &BrowseRepairDlg::OnSetProgressBarValue);
    connect(this, &BrowseRepairDlg::SetOverAllProgress, this, &BrowseRepairDlg::OnSetOverAllProgress);
    connect(this, &BrowseRepairDlg::SetOverAllProgressOne, this, &BrowseRepairDlg::OnSetOverAllProgressOne);
    connect(this, &BrowseRepairDlg::EnableProgressBar, this, &BrowseRepairDlg::OnEnableProgressBar);
    connect(this, &BrowseRepairDlg::displayItem, this, &BrowseRepairDlg::DisplaySavedItems);
    connect(StopRepairProcessBtn, &QPushButton::clicked, this, &BrowseRepairDlg::StopProcess);
    connect(&repairThread, &QRepairThread::AbortProcess, this, &BrowseRepairDlg::OnAbortProcess);
    // A queued signal copies its arguments through Qt's meta-type system, which has to know the
    // type. Only the pointer is copied, so the row must still exist when the slot runs.
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
    connect(this, &BrowseRepairDlg::ExpandThumb, this, &BrowseRepairDlg::OnExpandThumb);
    connect(this, &BrowseRepairDlg::EnableOriginalState, this, &BrowseRepairDlg::SwitchToOriginalState);
    // The names do not tell the two buttons apart: OkBtn_2 leads to OnStopProcess and OkBtn to
    // OnRunProcess.
    connect(stopDialog->OkBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::OnStopProcess);
    connect(stopDialog->OkBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnRunProcess);
    connect(this, &BrowseRepairDlg::SetCheckBoxEnabled, this, &BrowseRepairDlg::OnSetCheckBoxEnabled);
    connect(this, &BrowseRepairDlg::setCustomButton, this, &BrowseRepairDlg::OnsetCustomButton);
    connect(ThumbChkbx, &QCheckBox::clicked, this, &BrowseRepairDlg::OnThumbnailHideChkBox);
    connect(this, &BrowseRepairDlg::SelectAllLable, this, &BrowseRepairDlg::OnSelectAllLable);
    connect(this, &BrowseRepairDlg::ShowThumblabl, this, &BrowseRepairDlg::OnShowThumblabl);
    connect(this, &BrowseRepairDlg::ThumbChbox, this, &BrowseRepairDlg::OnThumbChbox);
    connect(this, &BrowseRepairDlg::CompletionMsgBox, this, &BrowseRepairDlg::OnCompletionMsgBox);
    // The sample-file dialog's Repair button and check box are wired where that dialog is made.
    connect(this, &BrowseRepairDlg::ShowString, this, &BrowseRepairDlg::OnShowString);
    connect(this, &BrowseRepairDlg::showCustomButton, this, &BrowseRepairDlg::OnshowCustomButton);
    connect(SaveRepairBtn, &QPushButton::clicked, this, &BrowseRepairDlg::SaveImage);
    connect(BackBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnClickedBackBtn);
    connect(AbutBtn, &QPushButton::clicked, this, &BrowseRepairDlg::onAbtDlg);
    connect(UpdateBtn, &QPushButton::clicked, this, &BrowseRepairDlg::onUpdateWizard);
    connect(HelpBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnHelp);
    connect(CloseBtn, &QPushButton::clicked, this, &BrowseRepairDlg::CloseProcess);
    connect(MinimiseBtn, &QPushButton::clicked, this, &BrowseRepairDlg::MinimiseWin);
    connect(checkBox1, &QCheckBox::clicked, this, &BrowseRepairDlg::OnCheckBoxbtnClicked);
    connect(MenuBtn, &QPushButton::clicked, this, &BrowseRepairDlg::OnMenuProduct);
    connect(fileListTree, &QTreeWidget::itemClicked, this, &BrowseRepairDlg::OnRepairItemClicked);
    connect(AbutBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::onAbtDlg);
    connect(UpdateBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::onUpdateWizard);
    connect(HelpBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::OnHelp);
    connect(CloseBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::CloseProcess);
    connect(MinimiseBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::MinimiseWin);
    connect(checkBox1_2, &QCheckBox::clicked, this, &BrowseRepairDlg::OnSaveCheckBoxbtnClicked);
    connect(MenuBtn_2, &QPushButton::clicked, this, &BrowseRepairDlg::OnSecondMenuProduct);
    connect(resultsTree, &QTreeWidget::itemClicked, this, &BrowseRepairDlg::OnItemClicked);
    // The position in the array decides the slot: 0 drive monitor, 1 data recovery, 2 video
    // repair, 3 photo recovery. A null entry is left unconnected, so a new or moved menu entry has
    // to keep to these positions.
    const auto& actions = gState.moreToolsActions;
    if (actions[0])
        connect(actions[0], &QAction::triggered, this, &BrowseRepairDlg::LaunchDriveMonitor);
    if (actions[2])
        connect(actions[2], &QAction::triggered, this, &BrowseRepairDlg::LaunchVideoRepair);
    if (actions[1])
        connect(actions[1], &QAction::triggered, this, &BrowseRepairDlg::LaunchDataRecovery);
    if (actions[3])
        connect(actions[3], &QAction::triggered, this, &BrowseRepairDlg::LaunchPhotoRecovery);
    // The count summary had no receiver; the completion message shows it.
    connect(this, &BrowseRepairDlg::msgShow, this, &BrowseRepairDlg::OnMsgShow);
    // Once, here: a connection per start would run the slot once more per run.
    connect(&repairThread, &QRepairThread::ProcessCompleted, this, &BrowseRepairDlg::SwitchToOriginalState,
            Qt::UniqueConnection);
}

// --- layout and styles

void BrowseRepairDlg::fillGeometry(ui::Lang lang) {
    // The numeric value of the language is the row of the layout table, so the order of the enum
    // and of the rows must agree. With no language chosen, the English row is used.
    const int row = int(lang == ui::Lang::None ? ui::Lang::EN : lang);
    // Works on a copy because SetLayout changes some of the rectangles afterwards. Each call
    // starts again from the table's values, so those changes do not add up over repeated language
    // switches.
    for (int i = 0; i < kMainWindowLayout_count; ++i)
        widgetRects_[size_t(i)] = kMainWindowLayout_rects[row][i];
    // The three Asian tables leave the window's base size as it was.
    if (lang != ui::Lang::JA && lang != ui::Lang::CN && lang != ui::Lang::KO) {
        baseWidth = 850;
        baseHeight = 600;
    }
}

// These functions only load widgetRects_ for one language. No widget moves until SetLayout applies
// the rectangles, so calling one alone has no visible effect.
void BrowseRepairDlg::SetEnglishGeometry() { fillGeometry(ui::Lang::EN); }
void BrowseRepairDlg::SetGermanGeometry() { fillGeometry(ui::Lang::DE); }
void BrowseRepairDlg::SetFrenchGeometry() { fillGeometry(ui::Lang::FR); }
void BrowseRepairDlg::SetItalianGeometry() { fillGeometry(ui::Lang::IT); }
void BrowseRepairDlg::SetSpanishGeometry() { fillGeometry(ui::Lang::ES); }
void BrowseRepairDlg::SetJapaneseGeometry() { fillGeometry(ui::Lang::JA); }
void BrowseRepairDlg::SetChineseGeometry() { fillGeometry(ui::Lang::CN); }
void BrowseRepairDlg::SetKoreanGeometry() { fillGeometry(ui::Lang::KO); }
void BrowseRepairDlg::SetDutchGeometry() { fillGeometry(ui::Lang::DU); }
void BrowseRepairDlg::SetBrazilGeometry() { fillGeometry(ui::Lang::BR); }
void BrowseRepairDlg::SetHindiGeometry() { fillGeometry(ui::Lang::HI); }

// Loads the rectangles of the chosen language, corrects a few of them in widgetRects_, and only
// then applies them at the current scale. It can run again after a language change, since the
// table is copied afresh.
void BrowseRepairDlg::SetLayout() {
    const auto& f = gState.languageFlags;
    // A flag's position comes from this program's own flag order, not from the enum value. If
    // several flags were set, the first match in the chain below would win; with none of them set,
    // the layout is English.
    auto set = [&](ui::Lang l) { return f[size_t(ui::flagIndex(l, ui::kBrimlowFlagOrder))] != 0; };
    if (set(ui::Lang::DE)) SetGermanGeometry();
    else if (set(ui::Lang::FR)) SetFrenchGeometry();
    else if (set(ui::Lang::IT)) SetItalianGeometry();
    else if (set(ui::Lang::ES)) SetSpanishGeometry();
    else if (set(ui::Lang::CN)) SetChineseGeometry();
    else if (set(ui::Lang::JA)) SetJapaneseGeometry();
    else if (set(ui::Lang::KO)) SetKoreanGeometry();
    else if (set(ui::Lang::DU)) SetDutchGeometry();
    else if (set(ui::Lang::BR)) SetBrazilGeometry();
    else if (set(ui::Lang::HI)) SetHindiGeometry();
    else SetEnglishGeometry();
    const float s = gState.uiScale;
    setFixedSize(ui::S(baseWidth, s), ui::S(baseHeight, s));
    // The table's Remove rectangle lies over the file list's last rows, where the list hides
    // it: it goes on the Add button's line, right of it, at the table's x and width.
    const ui::LayoutRect& add = widgetRects_[1];  // the table starts frame, Add, Remove
    // A reference into widgetRects_, so the two assignments below change what applyLayout
    // receives. Entries 1 and 2 are fixed positions: reordering the table's names would move the
    // wrong widget.
    ui::LayoutRect& remove = widgetRects_[2];
    remove.y = add.y;
    remove.h = add.h;
    // The More Tools picture is 20x20 in every language: a wider slot (Chinese) gets it
    // centred at that size, never stretched.
    for (int i = 0; i < kMainWindowLayout_count; ++i) {
        const QLatin1String name(kMainWindowLayout_names[i]);
        if (name != QLatin1String("moreToolsButton") && name != QLatin1String("moreToolsButton2"))
            continue;
        ui::LayoutRect& r = widgetRects_[size_t(i)];
        // Shifts by half the spare space, which must happen before the size is overwritten. A slot
        // at x 100 that is 30 wide gives 100 + (30 - 20) / 2 = 105, and the picture then covers
        // 105 to 125.
        r.x += (r.w - 20) / 2;
        r.y += (r.h - 20) / 2;
        r.w = r.h = 20;
    }
    ui::applyLayout(this, kMainWindowLayout_names, widgetRects_.data(), kMainWindowLayout_count, s);
    for (QWidget* w : std::initializer_list<QWidget*>{SelectAll_labl, ShowLabl, SaveRepairBtn})
        ui::fitText(w);
}

// Sets the pictures of the buttons, check boxes, separators and title bars for the scale in
// gState. The progress bar comes before the folder test because its style uses no picture, so it
// is styled even when no folder fits the scale and everything else is skipped.
void BrowseRepairDlg::SetStyleSheets() {
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal {border: 1px solid gray;border-radius: 2px;background: white;padding: 0px;"
        "text-align: right;}QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, y1: 0.5, x2: 1, "
        "y2: 0.5, stop: 0 green);}"));
    const QString folder = ui::imageScaleFolder(gState.uiScale, ui::kBrimlowFolders);
    if (folder.isEmpty())
        return;
    // The names speak of dots per inch while the folders are named by scale: 1.25 times 96 is 120,
    // and 1.5 times 96 is 144. With neither set, the folder is the remaining one.
    const bool at120 = folder == ui::kBrimlowFolders.at125;
    const bool at144 = folder == ui::kBrimlowFolders.at150;
    const QString F = QStringLiteral(":/images/") + folder + QLatin1Char('/');
    // One rule per state on the button's object name: {state, picture}; an empty state is the normal one.
    auto sheet = [&](QPushButton* b, std::initializer_list<std::pair<const char*, QString>> states) {
        QString s;
        const QString name = b->objectName();
        // A pressed button is usually hovered as well, and the last of equally specific rules
        // wins. The callers therefore list the pressed state after the hover state.
        for (const auto& st : states) {
            // For a button named AbutBtn, the state ":hover" and the folder 96-DPI, the rule reads
            // QPushButton#AbutBtn:hover{image: url(:/images/96-DPI/info 2.bmp);border: none;}. The
            // object name keeps the rule from reaching other buttons.
            s += QStringLiteral("QPushButton#%1%2{image: url(%3%4);border: none;}")
                     .arg(name, QLatin1String(st.first), F, st.second);
        }
        b->setStyleSheet(ui::pictureStyle(s));
    };
    for (QPushButton* b : {AbutBtn, AbutBtn_2})
        sheet(b, {{"", QStringLiteral("info 1.bmp")}, {":hover", QStringLiteral("info 2.bmp")},
                  {":Pressed", QStringLiteral("info 2.bmp")}});
    for (QPushButton* b : {HelpBtn, HelpBtn_2})
        sheet(b, {{"", QStringLiteral("img_Help.bmp")}, {":hover", QStringLiteral("img_HelpHover.bmp")},
                  {":Pressed", QStringLiteral("img_HelpHover.bmp")}});
    // The picture format and the pressed picture vary by folder: bmp files at 1.25, png files
    // elsewhere, and a separate pressed picture at 1.5 only.
    for (QPushButton* b : {MenuBtn, MenuBtn_2}) {
        if (at120)
            sheet(b, {{"", QStringLiteral("img_Menu.bmp")}, {":hover", QStringLiteral("img_MenuHover.bmp")},
                      {":Pressed", QStringLiteral("img_MenuHover.bmp")}});
        else
            sheet(b, {{"", QStringLiteral("img_Menu.png")}, {":hover", QStringLiteral("img_MenuHover.png")},
                      {":Pressed", at144 ? QStringLiteral("img_MenuPress.png") : QStringLiteral("img_MenuHover.png")}});
    }
    // The two files trade places at 1.25: there update-2 is the normal picture and update-1 the
    // hover one, the reverse of the other folders.
    const QString upNormal = at120 ? QStringLiteral("update-2.BMP") : QStringLiteral("update-1.BMP");
    const QString upHover = at120 ? QStringLiteral("update-1.BMP") : QStringLiteral("update-2.BMP");
    for (QPushButton* b : {UpdateBtn, UpdateBtn_2})
        sheet(b, {{"", upNormal}, {":hover", upHover}, {":disabled", QStringLiteral("update-3.BMP")},
                  {":Pressed", upHover}});
    for (QPushButton* b : {MinimiseBtn, MinimiseBtn_2})
        sheet(b, {{"", QStringLiteral("minimize-1.png")}, {":hover", QStringLiteral("minimize-2.png")},
                  {":Pressed", QStringLiteral("minimize-2.png")}});
    // File names differ by a hyphen or an underscore between the folders: close-1.png and
    // close-2.png at scale 1, close_2.png and close.png at the larger two. The pressed picture,
    // close_1.png, has the same name in each.
    for (QPushButton* b : {CloseBtn, CloseBtn_2}) {
        if (at120 || at144)
            sheet(b, {{"", QStringLiteral("close_2.png")}, {":hover", QStringLiteral("close.png")},
                      {":Pressed", QStringLiteral("close_1.png")}});
        else
            sheet(b, {{"", QStringLiteral("close-1.png")}, {":hover", QStringLiteral("close-2.png")},
                      {":Pressed", QStringLiteral("close_1.png")}});
    }
    sheet(AddFilesBtnN, {{"", at120 ? QStringLiteral("Cancel- Normal.png") : QStringLiteral("add 1.png")},
                         {":Pressed", QStringLiteral("add 2.png")}});
    sheet(RemovFileBtnN, {{"", QStringLiteral("Remove File 1.png")}, {":hover", QStringLiteral("Remove File 2.png")},
                          {":Pressed", QStringLiteral("Remove File 3.png")}});
    sheet(StartRepairFilesBtnN,
          {{"", QStringLiteral("Repair 1.png")}, {":disabled", QStringLiteral("Repair 2.png")}});
    sheet(StopRepairProcessBtn, {{"", QStringLiteral("stop-1.png")}});
    // The larger folders have a hover picture and a disabled one. The smallest has two pictures in
    // all, so back_b.bmp serves for both pressed and disabled.
    if (at120 || at144)
        sheet(BackBtn, {{"", QStringLiteral("Back_Nor.bmp")}, {":hover", QStringLiteral("Back_H.bmp")},
                        {":disabled", QStringLiteral("Back-Disable.bmp")}});
    else
        sheet(BackBtn, {{"", QStringLiteral("back_a.bmp")}, {":Pressed", QStringLiteral("back_b.bmp")},
                        {":disabled", QStringLiteral("back_b.bmp")}});
    SaveRepairBtn->setStyleSheet(ui::pictureStyle(
        QStringLiteral("QPushButton::enabled{border-image: url(%1%2);}QPushButton:disabled{border-image: url(%1save 2.png);}")
            .arg(F, folder == ui::kBrimlowFolders.at100 ? QStringLiteral("save 1.png") : QStringLiteral("save 3.png"))));
    // One sheet serves the three check boxes, with the same picture names as the tree's indicators
    // in treeStyleSheet, so ticks look alike in both places.
    const QString boxes = ui::pictureStyle(
        QStringLiteral("QCheckBox::indicator:checked {image: url(%1img_SelectCheckBox.png);}"
                       "QCheckBox::indicator:unchecked {image: url(%1img_UnSelectCheckBox.png);}"
                       "QCheckBox::indicator:indeterminate {image: url(%1img_PartiallyCheckBox.png);}")
            .arg(F));
    for (QCheckBox* c : {checkBox1, checkBox1_2, ThumbChkbx})
        c->setStyleSheet(boxes);
    const QPixmap separator = ui::picture(F + QStringLiteral("img_MenuSeperator.png"));
    for (QLabel* l : {SeperateLbl, SeperateLbl_2, SeperateLbl_3, SeperateLbl_4, SeperateLbl_5, SeperateLbl_6,
                      SeperateLbl_7, SeperateLbl_8})
        l->setPixmap(separator);
    const QPixmap ribbon = ui::picture(F + QStringLiteral("top ribbon.png"));
    topBar->setPixmap(ribbon);
    topBar_2->setPixmap(ribbon);
    const QPixmap icon = ui::picture(F + QStringLiteral("16.png"));
    label_5->setPixmap(icon);
    label_6->setPixmap(icon);
    image_labelN->setPixmap(ui::picture(F + QStringLiteral("Product Name.png")));
}

// The caption is part of the picture, so the file depends on both language and scale. When either
// is unknown, the sheet is cleared, which also removes a picture set earlier.
void BrowseRepairDlg::SetAddFileButtonStyle() {
    const QString folder = ui::imageScaleFolder(gState.uiScale, ui::kBrimlowFolders);
    const ui::Lang lang = photoui::currentLanguage();
    if (folder.isEmpty() || lang == ui::Lang::None) {
        addFileButton->setStyleSheet(QString());
        return;
    }
    QString code = ui::langCode(lang);
    // The German files end in GR instead of the usual language code: with the folder 96-DPI the
    // normal picture is ":/images/96-DPI/Add fileGR.png". Korean differs by folder instead, with
    // "Korean/" placed before the scale folder.
    if (lang == ui::Lang::DE)
        code = QStringLiteral("GR");
    const QString F = QStringLiteral(":/images/") + (lang == ui::Lang::KO ? QStringLiteral("Korean/") : QString()) +
                      folder + QLatin1Char('/');
    addFileButton->setStyleSheet(ui::pictureStyle(
        // image, not border-image: the picture keeps its aspect in the square button.
        QStringLiteral("QPushButton {border: none; background: transparent;}"
                       "QPushButton:enabled {image: url(%1Add file%2.png);}QPushButton:hover { image: "
                       "url(%1Add file hot%2.png);}QPushButton:pressed {image: url(%1Add filepress%2.png)}")
            .arg(F, code)));
}

// Sets up the columns, of which only name, type and resolution are visible. The others carry data
// about each row and are hidden here, so their contents never reach the user as text.
void BrowseRepairDlg::InitResultsTree() {
    const float s = gState.uiScale;
    ui::applyRect(resultsTree, QRect(22, 160, 410, 310), s);
    resultsTree->setColumnCount(brimlow::kResColumnCount);
    // Labels go by position, so they must follow the order of the column constants. The empty ones
    // hold the place of hidden columns, such as the status in column 4.
    resultsTree->setHeaderLabels({tr(" File Name"), tr(" Type"), QString(), tr(" Resolution"), QString()});
    resultsTree->setHeaderHidden(false);
    QTreeWidgetItem* header = resultsTree->headerItem();
    for (int c : {brimlow::kResName, brimlow::kResType, brimlow::kResResolution})
        header->setFont(c, ui::uiFont(10));
    resultsTree->setFrameStyle(QFrame::Sunken | QFrame::StyledPanel);
    resultsTree->setAutoFillBackground(true);
    resultsTree->setAlternatingRowColors(true);
    resultsTree->setTextElideMode(Qt::ElideMiddle);
    resultsTree->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c : {brimlow::kResSource, brimlow::kResStatus, brimlow::kResRowId, brimlow::kResFileRow})
        resultsTree->setColumnHidden(c, true);
    // The usual widths add up to 150 + 140 + 90 = 380 of the tree's 410 units, which leaves 30 for
    // the frame and a scroll bar. The Dutch ones come to 150 + 180 + 95 = 425, more than the tree
    // is wide.
    const bool dutch = photoui::currentLanguage() == ui::Lang::DU;
    resultsTree->setColumnWidth(brimlow::kResName, ui::S(150, s));
    resultsTree->setColumnWidth(brimlow::kResType, ui::S(dutch ? 180 : 140, s));
    resultsTree->setColumnWidth(brimlow::kResResolution, ui::S(dutch ? 95 : 90, s));
    resultsTree->setFont(ui::uiFont(10));
    resultsTree->setStyleSheet(ui::pictureStyle(brimlow::treeStyleSheet(s)));
    // The warning mark and the branch steps at the window's scale, as its texts are: a screen
    // too small for its own step would otherwise keep them at the screen's size, and crowd
    // the resolution out of the list.
    resultsTree->setIconSize(QSize(ui::S(16, s), ui::S(16, s)));
    resultsTree->setIndentation(ui::S(20, s));
}

// Ticks the entry of the current language and unticks the rest. An index that matches no entry
// leaves them all unticked.
void BrowseRepairDlg::checkStartLanguage() {
    const int index = brimlow::languageMenuIndex(photoui::currentLanguage());
    for (int i = 0; i < languageActions.size(); ++i)
        languageActions[i]->setChecked(i == index);
}

// --- window behaviour

void BrowseRepairDlg::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler is not called, so Escape does not dismiss the window and Enter does
    // not press a default button.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void BrowseRepairDlg::MinimiseWin() {
    showMinimized();
}

void BrowseRepairDlg::CloseProcess() {
    // close() sends a close event, so this button goes through the question in closeEvent and may
    // leave the window open.
    close();
}

void BrowseRepairDlg::RemoveWorkFolders() {
    if (repairThread.isRunning()) {
        // The clean-up below must not overlap the job: stop it and wait, events flowing.
        gState.stopRequested = 1;
        // wait gives false each time 10 ms pass with the thread still running, so the loop turns
        // until the run has ended. Queued reports and user input are handled inside the loop,
        // which means slots can run before this method goes on.
        while (!repairThread.wait(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The wipe takes the folder's name, while the removals take its full path. rmdir removes only
    // an empty folder, so the order is files, then the two subfolders, then the folder itself;
    // anything left inside keeps the folder in place.
    if (!gState.workFolderPath.isEmpty()) {
        TempWiper().WipeTempFolder(gState.workFolderName);
        QDir dir;
        for (const QString& sub : {QStringLiteral("/HEIC_Repaired"), QStringLiteral("/Thumbnail Repaired")})
            if (dir.exists(gState.workFolderPath + sub))
                dir.rmdir(gState.workFolderPath + sub);
        if (dir.exists(gState.workFolderPath))
            dir.rmdir(gState.workFolderPath);
    }
    // An empty base would turn the path below into "/Vantrel", a folder at the root of the disk,
    // so the method ends here. The same holds for userBase further down.
    const QString base = platform::workBase();
    if (base.isEmpty())
        return;
    // The engine's scratch folder (in this instance's folder) and the update check's folder
    // (<user base>/updatetmp/<program>, holding its version file) are made on the way. Only
    // empty folders are removed: a downloaded installer stays, and so does Quorrin's folder
    // beside ours.
    const QString scratch = QStringLiteral("Vantrel");
    TempWiper().WipeTempFolder(scratch);
    QDir dir;
    dir.rmdir(base + QLatin1Char('/') + scratch);
    const QString userBase = platform::userBase();
    if (userBase.isEmpty())
        return;
    const QString updates = userBase + QStringLiteral("/updatetmp");
    const QString ours = updates + QLatin1Char('/') + kBrimlowUpdateProfile.program;
    // The version file has to go first, since rmdir fails while the folder still holds it.
    safefiles::removeEntry(ours + QLatin1Char('/') + kBrimlowUpdateProfile.versionFileName);
    // The inner folder comes before the outer one, or the outer one could never be empty. A failed
    // rmdir is ignored, as a folder still in use is meant to stay.
    for (const QString& folder : {ours, updates})
        dir.rmdir(folder);
}

// Asks for confirmation, then cleans up and lets the window close. When a sibling program was
// launched from here, the question is skipped and the window closes directly.
void BrowseRepairDlg::closeEvent(QCloseEvent* event) {
    closeDialog->label_2->clear();
    closeDialog->label_2->setText(tr("Are you sure you want to exit?"));
    ui::centerWidgetOnRect(closeDialog, geometry());
    const auto& sib = gState.launchedSibling;
    const bool launched = sib[0] || sib[1] || sib[2] || sib[3];
    if (!launched) {
        // Cleared before every showing: a dialog closed with Escape leaves no old Yes behind.
        gState.clickedButtonName.clear();
        closeDialog->exec();
    }
    if (!previewWidths.isEmpty())
        previewWidths.clear();
    // Only the button named YesBtn lets the close go on. Escape leaves the name empty and so
    // counts as a no, and the ignored event keeps the window open.
    if (gState.clickedButtonName != QLatin1String("YesBtn") && !launched) {
        event->ignore();
        return;
    }
    // Must run before the paths in gState are cleared below, because it reads the work folder's
    // name and path from there. It also ends a running job, so the resets after it do not pull
    // state from under the worker.
    RemoveWorkFolders();
    {
        jpg_repair engine;
        engine.ResetState();
    }
    // gState is global and outlives the window, so the values of this session, such as paths,
    // batch flag and overwrite choices, are put back by hand.
    gState.thumbnailNamingMode = 2;
    gState.workFolderPath.clear();
    gState.selectedFilePath.clear();
    gState.batchRunning = 0;
    gState.overwriteFile = gState.renameFile = gState.skipFile = 0;
    gState.overwriteAllFiles = gState.renameAllFiles = gState.skipAllFiles = 0;
    gState.cancelFolder = gState.renameFolder = 0;
    gState.outputImageCount = 0;
    gState.fileSize = 0;
    event->accept();
}

// --- toolbar reveal

void BrowseRepairDlg::startToolbarReveal(bool secondScreen) {
    // Both toolbars share this progress value and the one timer, so only one reveal runs at a
    // time. Starting another drops the first at the step it had reached.
    toolbarRevealProgress = 0.0f;
    if (toolbarTimer) {
        delete toolbarTimer;
        toolbarTimer = nullptr;
    }
    // Created without a parent: toolbarTimer owns it, and it is freed by the next start or by the
    // destructor. No tick can come before the connection below, because ticks arrive only from the
    // event loop.
    toolbarTimer = new QTimer();
    toolbarTimer->start(gState.toolbarTimerInterval);
    if (secondScreen)
        connect(toolbarTimer, &QTimer::timeout, this, &BrowseRepairDlg::OnToolBarTimerSlot2);
    else
        connect(toolbarTimer, &QTimer::timeout, this, &BrowseRepairDlg::OnToolBarTimerSlot);
}

// The click has already flipped the button's checked state when this slot runs, so the ticks that
// follow read the new direction.
void BrowseRepairDlg::OnMenuProduct() {
    startToolbarReveal(false);
}

void BrowseRepairDlg::OnSecondMenuProduct() {
    startToolbarReveal(true);
}

namespace {
// One toolbar widget with the progress values at which it appears and disappears. The two values
// add up to 1.1 in both tables, for example 0.2 and 0.9, so widgets vanish in the reverse of the
// order in which they appear.
struct RevealItem {
    float shownAt;
    float hiddenAt;
    QWidget* item;
    int enable;  // 1 enable when shown, -1 disable when shown, 0 nothing
};

// Handles at most one widget per tick, and none when v matches no entry, as at 0.15. The equality
// test works only because the callers round v to six digits; a raw sum of float steps could miss
// 0.7f by its last bit.
void revealTick(float v, bool checked, const std::array<RevealItem, 8>& items) {
    for (const RevealItem& r : items) {
        if (checked && v == r.shownAt) {
            r.item->show();
            if (r.enable)
                r.item->setEnabled(r.enable > 0);
            return;
        }
        if (!checked && v == r.hiddenAt) {
            r.item->hide();
            return;
        }
    }
}
}  // namespace

void BrowseRepairDlg::OnToolBarTimerSlot() {
    toolbarRevealProgress += gState.toolbarRevealStep;
    const float v = QString::number(toolbarRevealProgress, 'g', 6).toFloat();
    revealTick(v, MenuBtn->isChecked(),
               {{{0.1f, 1.0f, SeperateLbl, 0},
                 {0.2f, 0.9f, languageButton, 1},
                 {0.3f, 0.8f, SeperateLbl_3, 0},
                 {0.4f, 0.7f, AbutBtn, 0},
                 {0.5f, 0.6f, HelpBtn, 0},
                 {0.6f, 0.5f, SeperateLbl_4, 0},
                 {0.7f, 0.4f, UpdateBtn, 1},
                 {0.8f, 0.3f, SeperateLbl_5, 0}}});
    // Tests the raw sum, which may fall just short of 1.1 and cost one more tick without effect.
    // The timer is stopped but not deleted, since this slot is running on its signal.
    if (toolbarRevealProgress >= 1.1f && toolbarTimer)
        toolbarTimer->stop();
}

void BrowseRepairDlg::OnToolBarTimerSlot2() {
    // The step is added twice, so this toolbar advances 0.1 per tick and takes about half as many
    // ticks as the first one. Each tick still lands on a tenth, so no entry of the table is passed
    // over.
    toolbarRevealProgress += gState.toolbarRevealStep;
    toolbarRevealProgress += gState.toolbarRevealStep;
    const float v = QString::number(toolbarRevealProgress, 'g', 6).toFloat();
    // The table mirrors the first toolbar's, except that the language button is disabled when it
    // appears, so the language cannot be changed from the results screen's button.
    revealTick(v, MenuBtn_2->isChecked(),
               {{{0.1f, 1.0f, SeperateLbl_2, 0},
                 {0.2f, 0.9f, languageButton2, -1},
                 {0.3f, 0.8f, SeperateLbl_6, 0},
                 {0.4f, 0.7f, AbutBtn_2, 0},
                 {0.5f, 0.6f, HelpBtn_2, 0},
                 {0.6f, 0.5f, SeperateLbl_7, 0},
                 {0.7f, 0.4f, UpdateBtn_2, 1},
                 {0.8f, 0.3f, SeperateLbl_8, 0}}});
    if (toolbarRevealProgress >= 1.1f && toolbarTimer)
        toolbarTimer->stop();
}

// --- summary of the last run

void BrowseRepairDlg::OnMsgShow(QString summary) {
    // Only stores the text, replacing that of an earlier run. It therefore has to arrive before
    // the completion message that shows it.
    runSummary = summary;
}
