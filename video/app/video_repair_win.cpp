/*
 * Builds the main window and governs its look: widget rectangles, fonts, pictures, position,
 * filling the screen and the fade-in. The constructor creates the form's widgets and measures the
 * shared uiScale, then SetLayout reads the stored language, sets the shared language flags and
 * places the widgets from that language's row of rectangles. The picture styles and the add
 * button's sheet come later because they rely on that scale and those flags. Init makes the
 * dialogs and routes button clicks and worker reports to the window's slots. Filling the screen
 * and going back reuse the same layout, stretched from the design size.
 */
#include "video/app/video_repair_win.h"

#include "video/about_update/check_update.h"
#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "platform/lang.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/stretch.h"
#include "ui/style.h"
#include "video/app/image_styles.h"
#include "video/app/main_window_layout.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/message_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/stop_dlg.h"
#include "video/app_state/app_state.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <initializer_list>

// fillLayout copies kLayoutEntries rectangles and SetLayout walks the names with the same count,
// so a shorter table would be read past its end and a longer one would leave widgets unplaced.
static_assert(kMainWindowLayout_count == VideoRepairWin::kLayoutEntries, "one rectangle per laid-out widget");

namespace {

// The form names its fonts in points; the style layer turns them into the pixel size
// the screen's DPI gives, so the layout looks the same on every machine.
void applyStyleFonts(QWidget* root) {
    // Reaches the widgets that exist at the time of the call, so the constructor runs it straight
    // after setupUi; widgets made later in code are not touched.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QFont f = w->font();
        // pointSize gives -1 for a font set in pixels; such fonts, and those of another family,
        // stay as the form made them.
        if (f.family() != ui::kUiFontFamily || f.pointSize() <= 0)
            continue;
        QFont scaled = ui::uiFont(f.pointSize(), f.weight(), f.italic());
        // uiFont is given size, weight and slant, so the underline has to be carried over
        // separately.
        scaled.setUnderline(f.underline());
        w->setFont(scaled);
    }
}


// A picture button's caption keeps a margin inside the picture's rounded face; a longer
// one is set smaller, as the toolkit shrinks texts, never below three quarters.
void fitCaption(QPushButton* b) {
    QFont f = b->font();
    if (f.pixelSize() <= 0)
        f.setPixelSize(ui::renderedPixelSize(f));
    // The first size seen is stored on the button itself. SetLayout can run again for another
    // language, and without this each run would start from the already shrunk size and the caption
    // could never grow back.
    if (!b->property("askedPixelSize").isValid())
        b->setProperty("askedPixelSize", f.pixelSize());
    const int asked = b->property("askedPixelSize").toInt();
    // Ten design units are kept free on either side: at scale 1 a button 150 wide leaves 130 for
    // the text.
    const int room = b->width() - 2 * ui::S(10, uiScale);
    f.setPixelSize(asked);
    // Goes down a pixel at a time while the text is too wide. With 13 asked it may reach 10, as 10
    // * 4 = 40 is still at least 39, but not 9, which gives 36. A text too wide even then keeps
    // the smallest size reached.
    for (int px = asked - 1; QFontMetrics(f).horizontalAdvance(b->text()) > room && px * 4 >= asked * 3; --px)
        f.setPixelSize(px);
    b->setFont(f);
}

}  // namespace

// The order of the steps matters: the form's widgets first, then the scale, then the buttons made
// in code, then SetLayout, which places them all and sets the language flags that later steps
// read.
VideoRepairWin::VideoRepairWin(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    applyStyleFonts(this);
    windowHeight = 600;
    windowWidth = 850;
    mainWindowPointer = this;
    uiScale = ui::measureUiScale();
    repairFinished = false;

    // White text on the picture buttons.
    QPalette whiteText = palette();
    // The disabled group is set too, otherwise a button that is switched off would draw its
    // caption in another colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        whiteText.setColor(group, QPalette::ButtonText, Qt::white);
    const QFont buttonFont = ui::uiFont(10, QFont::Bold);
    for (QPushButton* b : {pushButton, RepairBtn, saveBtn, stopBtn}) {
        b->setPalette(whiteText);
        b->setFont(buttonFont);
    }
    pushButton->setText(tr("Add Videos"));
    RepairBtn->setText(tr("Repair"));
    label_5->setText(tr("Add Your Corrupt Videos to Repair"));
    label_5->setFont(ui::uiFont(14, QFont::Bold));
    // The headline stands centred over the add button, whatever its language's length.
    label_5->setAlignment(Qt::AlignCenter);
    label_6->setText(tr("Repair Your Videos"));
    label_6->setFont(ui::uiFont(12, QFont::Bold));
    label_7->setText(tr("Click 'Repair' button to fix corrupted videos. This may take a while depending on the "
                        "number of videos and their size"));
    // Its rectangle holds two lines: the layout's fit wraps it there before it sets it smaller.
    label_7->setWordWrap(true);
    saveBtn->setText(tr("Save Repaired Files"));
    stopBtn->setText(tr("Stop"));

    // These widgets are made before SetLayout so that it can place them. The language buttons get
    // object names because layoutWidget finds widgets by name; moreToolsButton is returned there
    // by its pointer.
    moreToolsButton = new QPushButton(AddFile_frame);
    resultsTree = new MyTreeWidget(frame_2);
    resultsTree->hide();
    languageButton = new QPushButton(AddFile_frame);
    languageButton->setObjectName(QStringLiteral("languageButton"));
    languageButton2 = new QPushButton(frame_2);
    languageButton2->setObjectName(QStringLiteral("languageButton2"));
    SetLayout();
    CreateLanguageMenu();

    slidePosition = 0.0f;
    slideInterval = 15;
    slideStep = 0.05f;
    toolBarTimer = nullptr;
    MenuBtn_1->setCheckable(true);
    MenuBtn_1->setChecked(false);
    MenuBtn_2->setCheckable(true);
    MenuBtn_2->setChecked(false);
    CreateToolBarTimers();
    CreateMoreToolsMenu();

    const QString bar = QStringLiteral(
        "QProgressBar:horizontal {border: 1px solid gray;border-radius: 2px;background: white;padding: 0px;"
        "text-align: right;}QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, y1: 0.5, x2: 1, "
        "y2: 0.5, stop: 0 green);}");
    FileProgress->setStyleSheet(bar);
    overAllProgess_2->setStyleSheet(bar);

    applyImageStyles();
    BackBtn->setToolTip(tr("Back"));
    AbutBtn_1->setToolTip(tr("About"));
    AbutBtn_2->setToolTip(tr("About"));
    HelpBtn_1->setToolTip(tr("Help"));
    HelpBtn_2->setToolTip(tr("Help"));
    UpdateBtn_2->setToolTip(tr("Update"));
    UpdateBtn_1->setToolTip(tr("Update"));

    connect(resultsTree, &QTreeWidget::itemClicked, this, &VideoRepairWin::OnRepairItemClicked);
    // Without the system's frame the window needs its own title strip, minimise, maximise and
    // close buttons. Changing the flags hides a widget already on screen, so this is done before
    // the window is first shown.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    fadeTimer = nullptr;
    fileIdCounter = 2;
    Init();
    // The sheet depends on the language flags, so it can be built no earlier than SetLayout's run
    // above.
    add_filebtn->setStyleSheet(ui::pictureStyle(addFileStyle()));

    // drag is null up to this point, and dragOffset and MaximiseWin use it unchecked, so neither
    // may be called before the constructor is done. The scale is handed over as a function, to be
    // read when needed rather than fixed now.
    drag = ui::WindowDrag::titleStrip(this, 602, &dragActive, [] { return uiScale; }, true);
}

// Goes through the style table and gives each named widget its picture or its style sheet for the
// current scale. It needs uiScale measured and the form's widgets in place.
void VideoRepairWin::applyImageStyles() {
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    if (folder.isEmpty())
        return;  // no picture set for this scale: the form's look stays
    // Each row of the table holds one sheet per picture folder: column 0 for the 100% folder, 1
    // for the 125% folder, 2 for the remaining one.
    const int column = folder == ui::kQuorrinFolders.at100 ? 0 : folder == ui::kQuorrinFolders.at125 ? 1 : 2;
    for (const auto& row : kImageStyles_rows) {
        // A row whose widget is not in the window is passed over, so the table may name more than
        // the form has.
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(row.widget));
        if (!w)
            continue;
        const QString sheet = QString::fromUtf8(row.sheet[column]);
        // For a pixmap row the text is the picture's path and goes to a label; a widget of another
        // kind is left alone. For other rows the text is a style sheet.
        if (row.pixmap) {
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setPixmap(ui::picture(sheet));
        } else {
            w->setStyleSheet(ui::pictureStyle(sheet));
        }
    }
    // With the 125% set the logo has to be lifted above its sibling widgets to be seen whole.
    if (column == 1)
        comapany_logo_2->raise();
    AddFileBtn->setToolTip(tr("Add"));
    RemoveBtn->setToolTip(tr("Remove"));
}

QString VideoRepairWin::addFileStyle() const {
    // Picture letters per language, in ui::Lang order.
    static const char* const letters[] = {"EN", "GR", "FR", "IT", "ES", "JN", "CN", "KO", "DU", "BR", "HI"};
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    const ui::Lang lang = ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    // None has no entry in letters, so it must be turned away before the language is used as an
    // index.
    if (folder.isEmpty() || lang == ui::Lang::None)
        return QString();
    // The picture names use their own codes, not those of the language: for DE this gives "GR", so
    // the button shows "Add fileGR.png" and, while pressed, "Add filepressGR.png".
    const QString l = QString::fromLatin1(letters[static_cast<int>(lang)]);
    // image, not border-image: the picture keeps its aspect in the square button.
    return QStringLiteral("QPushButton {border: none; background: transparent;}"
                          "QPushButton:enabled {image: url(:/images/%1/Add file%2.png);}"
                          "QPushButton:pressed {image: url(:/images/%1/Add filepress%2.png)}")
        .arg(folder, l);
}

// Must run just once: a second run would connect every signal again, so that one click ran its
// slot twice, and would lose the pointers to the first set of dialogs.
void VideoRepairWin::Init() {
    fileListPrepared = false;
    advanceRepairMode = false;
    fileListTree = new MyTreeWidget(AddFile_frame);
    fileListTree->hide();
    label_6->hide();
    label_7->hide();
    helpTopicStart = true;

    stopDialog = new StopDlg(this);
    // This dialog and the question dialog have no parent, so Qt does not delete them with the
    // window; DeleteChildDialogs or the destructor must.
    successDialog = new RepairSuccessDlg(nullptr);
    questionDialog = new QuestionDlg(nullptr);
    messageDialog = new MessageDlg(this);
    closeDialog = new CloseApplicationDlg(this);
    finishDialog = new repairFinishDialog(this);

    for (QPushButton* link : {referenceLinkBtn, ChnageLoc_Btn, ChnageLoc_Btn_2})
        link->setStyleSheet(QStringLiteral("border:none"));
    AddFile_frame->setAutoFillBackground(true);
    AddFile_frame->setStyleSheet(QStringLiteral("background-color:white;"));
    for (QWidget* w : std::initializer_list<QWidget*>{MainString_labl, chnageLoc_Labl, ChnageLoc_Btn, SelectAllBtn})
        w->hide();
    frame_2->setStyleSheet(QStringLiteral("background-color:white;"));
    // Nothing is in the list yet, so there is nothing to remove or repair.
    RemoveBtn->setEnabled(false);
    RepairBtn->setEnabled(false);
    PercentLabl->show();
    PercentLabl->setText(QStringLiteral("0%"));

    // The ribbons come from the picture bundle at the window's scale; other scales
    // keep the form's look.
    const QString ribbon = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("top ribbon.png"));
    // An empty path means that there is no picture folder for this scale.
    if (!ribbon.isEmpty()) {
        const QString sheet = ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(ribbon));
        label_3->setStyleSheet(sheet);
        label_4->setStyleSheet(sheet);
    }

    fileListTree->setGeometry(ui::scaledRect(QRect(22, 200, 805, 300), uiScale));
    frame_2->hide();
    fileListTree->setColumnCount(0);
    for (QWidget* w : std::initializer_list<QWidget*>{AddFileBtn, RemoveBtn, RepairBtn, ChnageLoc_Btn})
        w->hide();

    // All three add buttons, on both pages' controls and the start page's middle, lead to the same
    // slot, so a change to adding files is made in one place.
    connect(add_filebtn, &QPushButton::clicked, this, &VideoRepairWin::OnAddMOVFile);
    connect(AddFileBtn, &QPushButton::clicked, this, &VideoRepairWin::OnAddMOVFile);
    connect(pushButton, &QPushButton::clicked, this, &VideoRepairWin::OnAddMOVFile);
    connect(RemoveBtn, &QPushButton::clicked, this, &VideoRepairWin::OnRemoveMOVFile);
    connect(RepairBtn, &QPushButton::clicked, this, &VideoRepairWin::OnRepairMOVFiles);
    connect(ChnageLoc_Btn, &QPushButton::clicked, this, &VideoRepairWin::ChangeDestPath);
    connect(stopBtn, &QPushButton::clicked, this, &VideoRepairWin::OnStop);
    connect(MenuBtn_1, &QPushButton::clicked, this, &VideoRepairWin::OnMenuProduct);
    connect(MenuBtn_2, &QPushButton::clicked, this, &VideoRepairWin::OnSecondMenuProduct);
    connect(UpdateBtn_1, &QPushButton::clicked, this, &VideoRepairWin::onUpdateWizard);
    connect(UpdateBtn_2, &QPushButton::clicked, this, &VideoRepairWin::onUpdateWizard);
    connect(saveBtn, &QPushButton::clicked, this, &VideoRepairWin::OnClickedSaveButton);
    connect(closeBtn, &QPushButton::clicked, this, &VideoRepairWin::CloseProcess);
    connect(closeBtn_2, &QPushButton::clicked, this, &VideoRepairWin::CloseProcess);
    connect(MiniMaBtn, &QPushButton::clicked, this, &VideoRepairWin::MinimiseWin);
    connect(BackBtn, &QPushButton::clicked, this, &VideoRepairWin::OnBackBtnClicked);
    connect(AbutBtn_1, &QPushButton::clicked, this, &VideoRepairWin::OnAboutBtnClicked);
    connect(AbutBtn_2, &QPushButton::clicked, this, &VideoRepairWin::OnAboutBtnClicked);
    connect(HelpBtn_1, &QPushButton::clicked, this, &VideoRepairWin::OpenHelp);
    connect(HelpBtn_2, &QPushButton::clicked, this, &VideoRepairWin::OpenHelp);
    connect(MiniMiseBtn2, &QPushButton::clicked, this, &VideoRepairWin::MinimiseWin);
    connect(maximaBtn, &QPushButton::clicked, this, &VideoRepairWin::MaximiseWin);
    connect(MaximiazeBtn_2, &QPushButton::clicked, this, &VideoRepairWin::MaximiseWin);
    // clicked passes the new tick state and is sent for a user's click, not for setChecked, so
    // code may set the boxes without starting these slots.
    connect(SelectAllBtn, &QCheckBox::clicked, this, &VideoRepairWin::OnCheckBoxbtnClicked);
    connect(Select_All, &QCheckBox::clicked, this, &VideoRepairWin::OnSelectAllClicked);
    connect(&saveThread, &QSaveThread::ProgressValue, this, &VideoRepairWin::OnProgressValue);
    connect(&saveThread, &QSaveThread::ProgressFinish, this, &VideoRepairWin::OnProgressFinish);
    connect(referenceLinkBtn, &QPushButton::clicked, this, &VideoRepairWin::OnClickedReferenceLinkBtn);
    // The window lives on the interface thread. A report sent from the worker's own thread is
    // therefore queued and its slot runs here, where widgets may be touched; reports from that
    // thread arrive in the order they were sent.
    connect(&repairThread, &QVideoRepairThread::WriteProcessingStatus, this, &VideoRepairWin::OnWriteProcessingStatus);
    connect(fileListTree, &QTreeWidget::itemClicked, this, &VideoRepairWin::OnItemClicked);
    connect(&repairThread, &QVideoRepairThread::disableAddReferenceBtn, this, &VideoRepairWin::OndisableAddReferenceBtn);
    connect(&repairThread, &QVideoRepairThread::FileNamelabel, this, &VideoRepairWin::OnFileNameLabel);
    connect(&repairThread, &QVideoRepairThread::WriteStatus, this, &VideoRepairWin::OnWriteStatus);
    connect(&repairThread, &QVideoRepairThread::WriteLeftOut, this, &VideoRepairWin::OnWriteLeftOut);
    connect(&repairThread, &QVideoRepairThread::TimingGuessed, this, &VideoRepairWin::OnTimingGuessed);
    connect(&repairThread, &QVideoRepairThread::NotChecked, this, &VideoRepairWin::OnNotChecked);
    connect(&repairThread, &QVideoRepairThread::CutAmountUnknown, this, &VideoRepairWin::OnCutAmountUnknown);
    connect(&repairThread, &QVideoRepairThread::WhatChanged, this, &VideoRepairWin::OnWhatChanged);
    connect(&repairThread, &QVideoRepairThread::NotRepairedReason, this, &VideoRepairWin::OnNotRepairedReason);
    connect(&repairThread, &QVideoRepairThread::WriteAVIFileStatus, this, &VideoRepairWin::OnWriteAVIFileStatus);
    connect(&repairThread, &QVideoRepairThread::OutputPathChosen, this, &VideoRepairWin::OnOutputPathChosen);
    connect(&repairThread, &QVideoRepairThread::ShowProgressBar, this, &VideoRepairWin::OnShowProgressBar);
    connect(&repairThread, &QVideoRepairThread::SetProgressBarRange, this, &VideoRepairWin::OnSetProgressBarRange);
    connect(&repairThread, &QVideoRepairThread::setProgressvalue, this, &VideoRepairWin::OnsetProgressvalue);
    // One connection where two identical ones would only run the same slot twice.
    connect(&repairThread, &QVideoRepairThread::ShowOverAllProgressBar, this,
            &VideoRepairWin::OnShowOverAllProgressBar);
    connect(&repairThread, &QVideoRepairThread::OverAllProgressBarMax, this, &VideoRepairWin::OnOverAllProgressBarMax);
    connect(&repairThread, &QVideoRepairThread::OverAllProgressValue, this, &VideoRepairWin::OnOverAllProgressValue);
    connect(&repairThread, &QVideoRepairThread::RepairFinish, this, &VideoRepairWin::OnRepairFinish);
    connect(&repairThread, &QVideoRepairThread::ProcessAborted, this, &VideoRepairWin::OnProcessAborted);
}

// Deleting a child takes it off its parent's list, and deleting null does nothing, so this may run
// before the destructor or more than once. finishDialog is not among them and ends with the
// window.
void VideoRepairWin::DeleteChildDialogs() {
    // Each pointer is cleared, so the window's own end cannot delete a dialog twice.
    delete aboutBox;
    aboutBox = nullptr;
    delete stopDialog;
    stopDialog = nullptr;
    delete successDialog;
    successDialog = nullptr;
    delete questionDialog;
    questionDialog = nullptr;
    delete messageDialog;
    messageDialog = nullptr;
    delete closeDialog;
    closeDialog = nullptr;
}

VideoRepairWin::~VideoRepairWin() {
    delete toolBarTimer;  // made without a parent
    // The parentless dialogs are ours to end; the others end with the window.
    delete successDialog;
    delete questionDialog;
}

void VideoRepairWin::onUpdateWizard() { videoupdate::startUpdateCheck(this, true); }


QPoint VideoRepairWin::dragOffset() const { return drag->dragOffset(); }

// The language's number is the row of the table, EN 0 and DE 1, so the rows must stay in ui::Lang
// order and None must not be passed. Only layoutTable changes; the widgets move when SetLayout
// applies it.
void VideoRepairWin::fillLayout(ui::Lang lang) {
    const int row = static_cast<int>(lang);
    std::copy(kMainWindowLayout_rects[row], kMainWindowLayout_rects[row] + kLayoutEntries, layoutTable.begin());
}

void VideoRepairWin::SetEnglishGeometry() { fillLayout(ui::Lang::EN); }
void VideoRepairWin::SetGermanGeometry() { fillLayout(ui::Lang::DE); }
void VideoRepairWin::SetFrenchGeometry() { fillLayout(ui::Lang::FR); }
void VideoRepairWin::SetItalianGeometry() { fillLayout(ui::Lang::IT); }
void VideoRepairWin::SetSpanishGeometry() { fillLayout(ui::Lang::ES); }
void VideoRepairWin::SetJapaneseGeometry() { fillLayout(ui::Lang::JA); }
void VideoRepairWin::SetChineseGeometry() { fillLayout(ui::Lang::CN); }
void VideoRepairWin::SetKoreanGeometry() { fillLayout(ui::Lang::KO); }
void VideoRepairWin::SetDutchGeometry() { fillLayout(ui::Lang::DU); }
void VideoRepairWin::SetBrazilGeometry() { fillLayout(ui::Lang::BR); }
void VideoRepairWin::SetHindiGeometry() { fillLayout(ui::Lang::HI); }

// Turns an entry of the layout table into its widget. The pages come straight from their members,
// the rest by object name, and null comes back when no widget bears the name, which SetLayout
// skips.
QWidget* VideoRepairWin::layoutWidget(int entry) const {
    const QString name = QString::fromLatin1(kMainWindowLayout_names[entry]);
    if (name == QLatin1String("moreToolsButton"))
        return moreToolsButton;  // made in code, without an object name
    if (name == QLatin1String("AddFile_frame"))
        return AddFile_frame;
    if (name == QLatin1String("frame_2"))
        return frame_2;
    return findChild<QWidget*>(name);
}

void VideoRepairWin::SetLayout() {
    const auto settings = platform::openSettings(settingsStoreKey());
    // A value that is missing or not a number reads as 0.
    const int languageType = settings->value(QStringLiteral("LanguageType")).toInt();
    // The flags are set before anything is placed, so addFileStyle and the menus see the same
    // language as the layout.
    videoapp::setLanguageFlags(languageType);
    const ui::Lang lang = ui::langFromType(languageType);
    switch (lang) {
    case ui::Lang::EN: SetEnglishGeometry(); break;
    case ui::Lang::DE: SetGermanGeometry(); break;
    case ui::Lang::FR: SetFrenchGeometry(); break;
    case ui::Lang::IT: SetItalianGeometry(); break;
    case ui::Lang::ES: SetSpanishGeometry(); break;
    case ui::Lang::JA: SetJapaneseGeometry(); break;
    case ui::Lang::CN: SetChineseGeometry(); break;
    case ui::Lang::DU: SetDutchGeometry(); break;
    case ui::Lang::BR: SetBrazilGeometry(); break;
    case ui::Lang::HI: SetHindiGeometry(); break;
    default: SetKoreanGeometry(); break;  // Korean, and any code outside 0..10
    }
    // The window gets its size before the widgets are placed; it stays at the larger size if it
    // fills the screen while the language changes.
    setFixedSize(layoutSize());
    for (int i = 0; i < kLayoutEntries; ++i)
        if (QWidget* w = layoutWidget(i))
            ui::applyRect(w, layoutTable[i].rect(), uiScale);
    // Runs after the rectangles are applied, because the texts are fitted to the room their
    // widgets now have.
    for (QWidget* w : std::initializer_list<QWidget*>{label_5, label_6, label_7, referenceLinkBtn, Select_All,
                                                      SelectAllBtn, stringLabl, stringLabl_2})
        ui::fitText(w);
    // The Save button's rectangle ends past the results list: it lines up with the list's edge.
    const QRect list = ui::scaledRect(QRect(22, 170, 805, 265), uiScale);
    // The list's edge is in frame_2's coordinates and the button's in its own parent's, so one has
    // to be mapped before they can be compared. At scale 1 the edge lies at 22 + 805 = 827 inside
    // frame_2.
    const int listRight = frame_2->mapTo(saveBtn->parentWidget(), QPoint(list.x() + list.width(), 0)).x();
    const int saveRight = saveBtn->x() + saveBtn->width();
    // The button only ever moves left: one that ends 13 pixels past the list moves by 13, one that
    // ends before it stays.
    if (saveRight > listRight)
        saveBtn->move(saveBtn->x() - (saveRight - listRight), saveBtn->y());
    fitCaption(saveBtn);
    // The status sentence's rectangle runs under the link; the link must stay readable.
    referenceLinkBtn->raise();
    // Comes last, so that the stretch starts from widgets standing at their design places.
    stretchToWindow();
}

// expandedTo takes the larger value of each side. At scale 1 a free area of 1920 x 1040 gives just
// that, while one of 800 x 1000 gives 850 x 1000, so the window never gets smaller than its
// design.
QSize VideoRepairWin::layoutSize() const {
    const QSize design(ui::S(windowWidth, uiScale), ui::S(windowHeight, uiScale));
    return maximisedLayout ? design.expandedTo(ui::availableScreenArea().size()) : design;
}

void VideoRepairWin::stretchToWindow() {
    ui::stretchLayout(this, QSize(ui::S(windowWidth, uiScale), ui::S(windowHeight, uiScale)));
}

// Switches between the design size and the screen's free area through the window's own fixed size,
// not the system's maximised state.
void VideoRepairWin::MaximiseWin() {
    // The position is kept only on the way up; on the way back pos() is the screen's corner and
    // would overwrite the place to return to.
    if (!maximisedLayout)
        restoredPosition = pos();
    // Flipped before the calls below, since layoutSize and the choice of position read it.
    maximisedLayout = !maximisedLayout;
    drag->setHeld(maximisedLayout);
    setFixedSize(layoutSize());
    move(maximisedLayout ? ui::availableScreenArea().topLeft() : restoredPosition);
    ui::keepOnScreen(this);
    stretchToWindow();
    // The columns are fitted to the window's width, so they follow the stretch, and only for lists
    // that have been set up or hold rows.
    if (fileListPrepared)
        fitFileListColumns();
    if (resultsTree->topLevelItemCount() > 0)
        fitResultsColumns();
}

// For a desktop of 1920 x 1080 and a window of 850 x 600 this gives x = 535 and y = 240 - 25 =
// 215. A window larger than the desktop gives negative values, which the caller has to correct.
QPoint VideoRepairWin::centeredPosition(const QSize& desktop, const QSize& window) {
    return QPoint((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2 - 25);
}

void VideoRepairWin::CenterOnScreen() {
    // In the screen's free area, never past its edges or under its panels: the title bar
    // and its buttons must stay where the user can reach them.
    const QRect area = ui::availableScreenArea();
    // centeredPosition counts from 0,0, so the free area's own corner is added; it is not 0,0 when
    // a panel sits at the top or left. placeInside then brings the result back within the area.
    move(ui::placeInside(area.topLeft() + centeredPosition(area.size(), size()), size(), area));
}

// Sets the start of the fade and leaves the rest to OnTimerSlot. It is called before the window is
// shown, so the window does not flash up opaque.
void VideoRepairWin::StartFadeIn() {
    fadeOpacity = 0.0f;
    setWindowOpacity(0.0);
    // The window icon is taken from the set for scale 1, whatever uiScale is.
    const QString icon = ui::imagePath(1.0f, ui::kQuorrinFolders, QStringLiteral("img_Product.png"));
    setWindowIcon(QIcon(ui::picture(icon)));
    // A fade still running is ended first, or two timers would both push the opacity up.
    delete fadeTimer;
    fadeTimer = new QTimer(this);
    connect(fadeTimer, &QTimer::timeout, this, &VideoRepairWin::OnTimerSlot);
    fadeTimer->start(30);
}

// Shows the present opacity, then raises it by 0.1. The first tick therefore still shows 0, and
// the tenth sets 0.9 and at once 1, about 300 ms after the start.
void VideoRepairWin::OnTimerSlot() {
    setWindowOpacity(fadeOpacity);
    fadeOpacity = float(double(fadeOpacity) + 0.1);
    if (fadeOpacity >= 1.0f) {
        setWindowOpacity(1.0);
        if (fadeTimer) {
            fadeTimer->stop();
            // This slot runs inside the timer's own signal, so the timer is not deleted on the
            // spot but once control is back in the event loop.
            fadeTimer->deleteLater();
        }
        fadeTimer = nullptr;
        fadeOpacity = 1.0f;
    }
}

void VideoRepairWin::ShowWithFadeIn(bool maximised) {
    fileListTree->clear();
    StartFadeIn();
    // A maximised start takes its place from the system, so the stored geometry is not read.
    if (maximised) {
        showMaximized();
        return;
    }
    const auto settings = platform::openSettings(settingsStoreKey());
    // With nothing stored the bytes are empty; restoreGeometry refuses them and the window stays
    // where it was put.
    restoreGeometry(settings->value(QStringLiteral("Vantrel/geometry")).toByteArray());
    show();
}

// Stores size and position together at each resize, under the key ShowWithFadeIn reads. A move
// without a resize does not come through here.
void VideoRepairWin::resizeEvent(QResizeEvent*) {
    const auto settings = platform::openSettings(settingsStoreKey());
    settings->setValue(QStringLiteral("Vantrel/geometry"), saveGeometry());
}

// Keys that the focused child did not use end here: the event is accepted and the base class's
// handling is not run.
void VideoRepairWin::keyPressEvent(QKeyEvent* event) { event->accept(); }
