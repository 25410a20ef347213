// The main window as built: scale rule, layout per language and scale, style sheets,
// the form's widget tree, wiring, the toolbar reveal, Escape and closing.
#include "tests/support/hang_guard.h"
#include "photo/app/tests/window_fixture.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/main_window_layout.h"
#include "tests/support/gui_harness.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using brimtest::makeWindow;
using brimtest::setLanguageFlag;

namespace {

// Geometry is relative to the parent widget, so the Add button's rectangle below is measured
// inside the list and the list's inside its frame.
QRect geo(QWidget* w) { return w->geometry(); }

// Answers the window's own exit question once it shows ("" = Escape); a question still
// open after the deadline is closed. shown counts the exit questions seen.
class ExitAnswer {
public:
    // Build this before the close is triggered, because the question has to find its answer
    // already waiting. The question's object name is copied here, so that shown() can tell it from
    // other boxes.
    ExitAnswer(BrowseRepairDlg* w, QString answer) : name_(w->closeDialog->objectName()), closer_(3000) {
        if (answer.isEmpty())
            closer_.pressEscape();
        else
            closer_.clickButton(answer);
    }
    // Boxes with another object name are left out, so 0 means that the exit question itself never
    // came up, not that nothing did.
    int shown() const {
        int n = 0;
        for (const auto& seen : closer_.seen())
            n += seen.objectName == name_;
        return n;
    }

private:
    // Object name of the window's exit question, the key by which shown() counts.
    QString name_;
    // Works for as long as this object lives, so an ExitAnswer must stay in scope until the close
    // under test has returned.
    testsupport::ModalAutoCloser closer_;
};

}  // namespace

// Each row gives the DPI asked for, the step it lands on and the truncated geometry. For 100 DPI
// the step is 1.25, so the list's x is 22 * 1.25 = 27.5, kept as 27, and its width 805 * 1.25 =
// 1006.25, kept as 1006. At 192 DPI the geometry doubles while the pictures stay those of the
// 144-DPI folder.
TEST(MainWindowScale, DpiPicksScaleTreesAndLanguageSheet) {
    struct Case {
        int dpi;
        float scale;
        QRect list, add;
        const char* sheetFolder;  // nullptr: empty sheet
    } cases[] = {
        {96, 1.0f, {22, 220, 805, 300}, {319, 80, 141, 141}, "96-DPI/Lang- Flag 1.bmp"},
        {100, 1.25f, {27, 275, 1006, 375}, {398, 100, 176, 176}, "120-DPI/Lang- Flag 120 hot.bmp"},
        {144, 1.5f, {33, 330, 1207, 450}, {478, 120, 211, 211}, "144-DPI/Lang- Flag N.bmp"},
        {192, 2.0f, {44, 440, 1610, 600}, {638, 160, 282, 282}, "144-DPI/Lang- Flag N.bmp"},
        {72, 0.75f, {16, 165, 603, 225}, {239, 60, 105, 105}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The DPI override inside makeWindow ends before it returns, so the checks below read what
        // construction stored: the scale in gState, the geometry and the sheets.
        auto w = makeWindow(ui::Lang::EN, c.dpi);
        EXPECT_FLOAT_EQ(gState.uiScale, c.scale);
        EXPECT_EQ(geo(w->fileListTree), c.list);
        EXPECT_EQ(geo(w->addFileButton), c.add);
        if (c.sheetFolder)
            EXPECT_TRUE(w->languageButton->styleSheet().contains(c.sheetFolder)) << w->languageButton->styleSheet().toStdString();
        else
            EXPECT_TRUE(w->languageButton->styleSheet().isEmpty());
    }
}

// At 96 DPI nothing is rounded, so each widget must sit exactly on its table rectangle, apart from
// the two exceptions worked out in the loop.
TEST(MainWindowLayout, ScaleOneMatchesTheTableForEveryLanguage) {
    for (ui::Lang lang : {ui::Lang::EN, ui::Lang::DE, ui::Lang::CN, ui::Lang::KO, ui::Lang::DU}) {
        auto w = makeWindow(lang);
        EXPECT_EQ(w->size(), QSize(850, 600));
        for (int i = 0; i < kMainWindowLayout_count; ++i) {
            // The table and the form are tied by object name only. Renaming a widget on one side
            // alone ends the test here.
            auto* widget = w->findChild<QWidget*>(kMainWindowLayout_names[i]);
            ASSERT_NE(widget, nullptr) << kMainWindowLayout_names[i];
            QRect expected = kMainWindowLayout_rects[int(lang)][i].rect();
            // Remove sits on the Add button's line, below the list, not over its rows.
            if (widget == w->form().RemovFileBtnN) {
                // The table still supplies x and width for Remove; y and height come from the Add
                // button, so the two stay on one line if Add is moved.
                const QRect add = w->form().AddFilesBtnN->geometry();
                expected = QRect(expected.x(), add.y(), expected.width(), add.height());
                // 250 + 252 = 502 is the first pixel row below the list, so a top edge of exactly
                // 502 does not overlap it.
                EXPECT_GE(expected.top(), 250 + 252);  // the filled list's bottom edge
                // QRect::right() is x + width - 1, the last column inside Add. Being greater than
                // it means the two buttons share no column, though they may touch.
                EXPECT_GT(expected.left(), add.right());
            }
            // The More Tools picture keeps its 20x20, centred in a wider slot.
            if (widget == w->moreToolsButton || widget == w->moreToolsButton2)
                expected = QRect(expected.center().x() - 9, expected.center().y() - 9, 20, 20);
            EXPECT_EQ(widget->geometry(), expected) << ui::langCode(lang).toStdString() << " " << kMainWindowLayout_names[i];
        }
    }
}

// Scaled values are cut, not rounded: 850 * 1.25 = 1062.5 gives a width of 1062. Rounding in the
// layout code would shift many widgets by one pixel and fail here.
TEST(MainWindowLayout, ScaledValuesTruncate) {
    {
        auto w = makeWindow(ui::Lang::EN, 120);
        EXPECT_EQ(w->size(), QSize(1062, 750));
        EXPECT_EQ(geo(w->form().AddFilesBtnN), QRect(18, 637, 126, 40));
        EXPECT_EQ(geo(w->form().CloseBtn), QRect(1005, 1, 56, 36));
    }
    {
        auto w = makeWindow(ui::Lang::CN, 144);
        EXPECT_EQ(w->size(), QSize(1275, 900));
        // The Chinese slot (753, 37, 80, 30) holds the 20x20 picture at its centre, unstretched.
        EXPECT_EQ(geo(w->moreToolsButton), QRect(1174, 63, 30, 30));
    }
    {
        auto w = makeWindow(ui::Lang::EN, 72);
        EXPECT_EQ(w->size(), QSize(637, 450));
        // A y of 1 becomes 0.75 at this scale and is cut to 0, so the button touches the window's
        // top edge.
        EXPECT_EQ(w->form().CloseBtn->y(), 0);
        EXPECT_EQ(w->form().MinimiseBtn->y(), 0);
    }
    {
        auto w = makeWindow(ui::Lang::EN, 192);
        EXPECT_EQ(w->size(), QSize(1700, 1200));
    }
    {
        auto w = makeWindow(ui::Lang::None);  // no flag: English table
        EXPECT_EQ(geo(w->form().ShowLabl), QRect(140, 140, 120, 20));
    }
}

// SetLayout takes the language from the global flags, so the flag must be set before the call.
// Going back to English must restore the first numbers exactly, which shows that positions come
// from the table and do not build up from one switch to the next.
TEST(MainWindowLayout, LanguageSwitchMovesTheLanguageWidgetsAndBack) {
    auto w = makeWindow(ui::Lang::EN);
    setLanguageFlag(ui::Lang::DE);
    w->SetLayout();
    EXPECT_EQ(geo(w->form().ShowLabl), QRect(165, 140, 130, 20));
    EXPECT_EQ(geo(w->form().SaveRepairBtn), QRect(630, 530, 202, 32));
    setLanguageFlag(ui::Lang::EN);
    w->SetLayout();
    EXPECT_EQ(geo(w->form().ShowLabl), QRect(140, 140, 120, 20));
    EXPECT_EQ(geo(w->form().SaveRepairBtn), QRect(680, 530, 152, 32));
}

// The sheets are compared as text, selector included: a rule names its widget by object name, so
// renaming the widget without its rule would lose the picture.
TEST(MainWindowStyles, PicturesFollowScaleAndLanguage) {
    {
        auto w = makeWindow(ui::Lang::EN, 120);
        const QString add = w->form().AddFilesBtnN->styleSheet();
        EXPECT_TRUE(add.contains("QPushButton#AddFilesBtnN{image: url(:/images/120-DPI/Cancel- Normal.png)")) << add.toStdString();
        const QString up = w->form().UpdateBtn->styleSheet();
        EXPECT_TRUE(up.contains("#UpdateBtn{image: url(:/images/120-DPI/update-2.BMP)"));
        EXPECT_TRUE(up.contains("#UpdateBtn:hover{image: url(:/images/120-DPI/update-1.BMP)"));
        EXPECT_TRUE(w->form().CloseBtn->styleSheet().contains("120-DPI/close_2.png"));
    }
    {
        auto w = makeWindow(ui::Lang::EN, 96);
        const QString close = w->form().CloseBtn->styleSheet();
        EXPECT_TRUE(close.contains("#CloseBtn{image: url(:/images/96-DPI/close-1.png)"));
        EXPECT_TRUE(close.contains("#CloseBtn:hover{image: url(:/images/96-DPI/close-2.png)"));
        EXPECT_TRUE(close.contains("#CloseBtn:Pressed{image: url(:/images/96-DPI/close_1.png)"));
    }
    {
        auto w = makeWindow(ui::Lang::EN, 72);
        // 72 DPI takes no pictures for the buttons, yet the progress bar must still get its sheet.
        EXPECT_FALSE(w->form().progressBar->styleSheet().isEmpty());
        // The form's own sheets stay, naming root-level pictures that do not exist.
        EXPECT_TRUE(w->form().AbutBtn->styleSheet().contains("url(:/images/info 1.png)"));
        EXPECT_TRUE(w->addFileButton->styleSheet().isEmpty());
        EXPECT_TRUE(w->form().topBar->pixmap(Qt::ReturnByValue).isNull());
    }
    {
        auto w = makeWindow(ui::Lang::DE, 144);
        // German differs by a suffix on the file name, whereas Korean, below, has a folder of its
        // own as well as a suffix.
        EXPECT_TRUE(w->addFileButton->styleSheet().contains("url(:/images/144-DPI/Add fileGR.png)"));
    }
    {
        auto w = makeWindow(ui::Lang::KO, 96);
        EXPECT_TRUE(w->addFileButton->styleSheet().contains("url(:/images/Korean/96-DPI/Add fileKO.png)"));
        EXPECT_TRUE(w->addFileButton->styleSheet().contains("url(:/images/Korean/96-DPI/Add filepressKO.png)"));
    }
    {
        // The Add picture is chosen by language as well as by scale, so with no language set the
        // sheet stays empty even at 96 DPI.
        auto w = makeWindow(ui::Lang::None, 96);
        EXPECT_TRUE(w->addFileButton->styleSheet().isEmpty());
    }
}

TEST(MainWindowStyles, EveryPictureAskedForExistsExceptTheFormsRootNames) {
    for (int dpi : {72, 96, 120, 144})
        for (ui::Lang lang : {ui::Lang::EN, ui::Lang::DE, ui::Lang::KO}) {
            // The record of requested pictures outlives a window. Clear it before building, or
            // names asked for by the previous combination would be counted against this one.
            ui::clearRequestedPictures();
            auto w = makeWindow(lang, dpi);
            QStringList asked = ui::requestedPictures();
            // Pictures named only in a style sheet are gathered separately, from each child's
            // sheet. A missing file there raises no error in Qt; the widget just shows no picture.
            for (QWidget* child : w->findChildren<QWidget*>())
                asked += ui::styleSheetUrls(child->styleSheet());
            asked.removeDuplicates();
            // Without this an empty list would have nothing missing, and the test would pass
            // having checked nothing.
            EXPECT_FALSE(asked.isEmpty());
            for (const QString& missing : ui::missingPictures(asked)) {
                // Only the form's root-level names (no folder) may be missing.
                EXPECT_EQ(missing.count('/'), 2) << dpi << " " << missing.toStdString();
            }
        }
}

// Style sheets and the layout table find widgets by object name, so names are part of the form's
// contract. Each must occur exactly once in the main window, with the given class and direct
// parent.
TEST(MainWindowForm, WidgetTreeNamesClassesAndParents) {
    auto w = makeWindow();
    struct Row {
        const char* name;
        const char* cls;
        const char* parent;
    } rows[] = {
        {"frame", "QFrame", "Q_Dialog"},          {"AddFilesBtnN", "QPushButton", "frame"},
        {"RemovFileBtnN", "QPushButton", "frame"}, {"StartRepairFilesBtnN", "QPushButton", "frame"},
        {"image_labelN", "QLabel", "frame"},       {"AbutBtn", "QPushButton", "frame"},
        {"HelpBtn", "QPushButton", "frame"},       {"UpdateBtn", "QPushButton", "frame"},
        {"SeperateLbl", "QLabel", "frame"},        {"MenuBtn", "QPushButton", "frame"},
        {"MinimiseBtn", "QPushButton", "frame"},   {"CloseBtn", "QPushButton", "frame"},
        {"checkBox1", "QCheckBox", "frame"},       {"Add_FilesmainString", "QLabel", "frame"},
        {"label_2", "QLabel", "frame"},            {"label_3", "QLabel", "frame"},
        {"label_5", "QLabel", "frame"},            {"topBar", "QLabel", "frame"},
        {"SeperateLbl_3", "QLabel", "frame"},      {"SeperateLbl_4", "QLabel", "frame"},
        {"SeperateLbl_5", "QLabel", "frame"},      {"frame2", "QFrame", "Q_Dialog"},
        {"BackBtn", "QPushButton", "frame2"},      {"MenuBtn_2", "QPushButton", "frame2"},
        {"AbutBtn_2", "QPushButton", "frame2"},    {"HelpBtn_2", "QPushButton", "frame2"},
        {"SeperateLbl_2", "QLabel", "frame2"},     {"UpdateBtn_2", "QPushButton", "frame2"},
        {"MinimiseBtn_2", "QPushButton", "frame2"}, {"CloseBtn_2", "QPushButton", "frame2"},
        {"checkBox1_2", "QCheckBox", "frame2"},    {"graphicsView", "QGraphicsView", "frame2"},
        {"Preview_Label", "QLabel", "frame2"},     {"progressBar", "QProgressBar", "frame2"},
        {"Percnt_Label", "QLabel", "frame2"},      {"label_RepairFileName", "QLabel", "frame2"},
        {"SaveRepairBtn", "QPushButton", "frame2"}, {"label", "QLabel", "frame2"},
        {"ThumbChkbx", "QCheckBox", "frame2"},     {"ShowLabl", "QLabel", "frame2"},
        {"SelectAll_labl", "QLabel", "frame2"},    {"StopRepairProcessBtn", "QPushButton", "frame2"},
        {"label_4", "QLabel", "frame2"},           {"label_6", "QLabel", "frame2"},
        {"topBar_2", "QLabel", "frame2"},          {"label_7", "QLabel", "frame2"},
        {"SeperateLbl_6", "QLabel", "frame2"},     {"SeperateLbl_7", "QLabel", "frame2"},
        {"SeperateLbl_8", "QLabel", "frame2"},     {"fileListTree", "MyTreeWidget", "frame"},
        {"resultsTree", "MyTreeWidget", "frame2"}, {"addFileButton", "QPushButton", "fileListTree"},
        {"languageButton", "QPushButton", "frame"}, {"languageButton2", "QPushButton", "frame2"},
        {"moreToolsButton", "QPushButton", "frame"}, {"moreToolsButton2", "QPushButton", "frame2"},
    };
    EXPECT_EQ(w->objectName(), "Q_Dialog");
    for (const Row& r : rows) {
        QList<QWidget*> found;
        for (QWidget* c : w->findChildren<QWidget*>(r.name))
            if (c->window() == w.get())  // the dialogs have widgets of the same names
                found.append(c);
        ASSERT_EQ(found.size(), 1) << r.name;
        EXPECT_STREQ(found[0]->metaObject()->className(), r.cls) << r.name;
        EXPECT_EQ(found[0]->parentWidget()->objectName(), r.parent) << r.name;
    }
    // The ribbon lies below everything of its screen, the caption above the preview.
    auto kids = w->form().frame->children();
    // Sibling widgets are painted in the order of children(), so a lower index lies underneath. A
    // ribbon created or raised after the buttons would cover them.
    EXPECT_LT(kids.indexOf(w->form().topBar), kids.indexOf(w->form().AddFilesBtnN));
    kids = w->form().frame2->children();
    EXPECT_LT(kids.indexOf(w->form().graphicsView), kids.indexOf(w->form().Preview_Label));
    EXPECT_TRUE(w->form().progressBar->format().isEmpty());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
}

TEST(MainWindowState, StartScreenAfterConstruction) {
    // A leftover Yes is planted first, so the check below proves that construction clears it
    // instead of finding it empty by luck.
    gState.clickedButtonName = "YesBtn";
    auto w = makeWindow();
    auto& f = w->form();
    EXPECT_TRUE(gState.clickedButtonName.isEmpty());
    EXPECT_EQ(gState.helpTopicStart, 1);
    EXPECT_EQ(gState.toolbarTimerInterval, 15);
    // The window is never shown here, so isVisible() would be false for everything. isHidden()
    // tells whether the widget itself was hidden, which is what the start screen decides.
    EXPECT_TRUE(f.frame2->isHidden());
    EXPECT_FALSE(w->addFileButton->isHidden());
    EXPECT_TRUE(f.AddFilesBtnN->isHidden());
    EXPECT_TRUE(f.RemovFileBtnN->isHidden());
    EXPECT_TRUE(f.StartRepairFilesBtnN->isHidden());
    EXPECT_TRUE(w->moreToolsButton2->isHidden());
    EXPECT_TRUE(f.checkBox1->isHidden());
    EXPECT_FALSE(f.checkBox1->isEnabled());
    EXPECT_TRUE(f.ThumbChkbx->isChecked());
    EXPECT_FALSE(f.ThumbChkbx->isEnabled());
    EXPECT_EQ(f.StartRepairFilesBtnN->text(), "Repair");
    EXPECT_EQ(f.SaveRepairBtn->text(), "Save Repaired Files");
    EXPECT_EQ(f.StopRepairProcessBtn->text(), "Stop");
    EXPECT_EQ(f.AbutBtn->toolTip(), "About");
    EXPECT_EQ(f.BackBtn->toolTip(), "Back");
    EXPECT_TRUE(f.MenuBtn->isChecked());
    EXPECT_TRUE(f.MenuBtn_2->isChecked());
    // The second start replaced the first: one running timer.
    ASSERT_NE(w->toolbarTimer, nullptr);
    EXPECT_TRUE(w->toolbarTimer->isActive());
    EXPECT_EQ(w->resultsTree->columnCount(), 7);
    EXPECT_EQ(w->resultsTree->geometry(), QRect(22, 160, 410, 310));
    // With these four hidden, columns 0, 1 and 3 are the ones the user sees.
    for (int c : {2, 4, 5, 6})
        EXPECT_TRUE(w->resultsTree->isColumnHidden(c)) << c;
    EXPECT_EQ(w->resultsTree->headerItem()->text(3), " Resolution");
    EXPECT_EQ(w->resultsTree->columnWidth(1), 140);
}

TEST(MainWindowState, ChineseStartChecksChineseAndDutchWidensTheResultsColumns) {
    auto cn = makeWindow(ui::Lang::CN);
    ASSERT_EQ(cn->languageActions.size(), 11);
    // These are positions in the language menu, not LanguageType settings: Chinese is entry 5
    // here.
    EXPECT_TRUE(cn->languageActions[5]->isChecked());
    EXPECT_FALSE(cn->languageActions[0]->isChecked());
    auto du = makeWindow(ui::Lang::DU);
    EXPECT_TRUE(du->languageActions[7]->isChecked());
    EXPECT_FALSE(du->languageActions[0]->isChecked());
    EXPECT_EQ(du->resultsTree->columnWidth(1), 180);
    EXPECT_EQ(du->resultsTree->columnWidth(3), 95);
}

// Drives the reveal tick by tick, so that its length and order are fixed without depending on real
// time.
TEST(MainWindowToolbar, FirstScreenRevealAndFold) {
    auto w = makeWindow();
    w->toolbarTimer->stop();
    auto& f = w->form();
    for (QWidget* item : {static_cast<QWidget*>(f.SeperateLbl), static_cast<QWidget*>(w->languageButton)})
        item->hide();
    // Starts as the opposite of what the reveal must leave, so a slot that does nothing cannot
    // pass.
    w->languageButton->setEnabled(false);
    f.MenuBtn->setChecked(true);
    w->OnMenuProduct();
    // OnMenuProduct replaces the timer, so the pointer has to be read from the window again after
    // each call; the one stopped above is gone.
    w->toolbarTimer->stop();  // ticks are driven by hand
    for (int i = 0; i < 4; ++i)
        w->OnToolBarTimerSlot();
    EXPECT_FALSE(f.SeperateLbl->isHidden());
    EXPECT_FALSE(w->languageButton->isHidden());
    EXPECT_TRUE(w->languageButton->isEnabled());
    // The loop needs an active timer because the slot ends the reveal by stopping it. No event
    // loop runs here, so the timer cannot add ticks of its own.
    w->toolbarTimer->start();
    int ticks = 4;
    // The limit of 40 ends the loop if the slot never stops the timer; the count check then fails
    // instead of the test hanging.
    while (w->toolbarTimer->isActive() && ticks < 40) {
        w->OnToolBarTimerSlot();
        ++ticks;
    }
    // Counts the four ticks above and the one that stopped the timer.
    EXPECT_EQ(ticks, 22);
    // Folding: the last item goes first (tick 6), the first last (tick 20).
    f.MenuBtn->setChecked(false);
    // The button's checked state picks the direction, unchecked meaning fold, so it has to be set
    // before this call.
    w->OnMenuProduct();
    w->toolbarTimer->stop();
    for (int i = 1; i <= 20; ++i) {
        w->OnToolBarTimerSlot();
        // Looking on both sides of a change, at ticks 5 and 6 and again at 19 and 20, pins the
        // exact tick and not merely the final state.
        if (i == 5) {
            EXPECT_FALSE(f.SeperateLbl_5->isHidden());
        }
        if (i == 6) {
            EXPECT_TRUE(f.SeperateLbl_5->isHidden());
        }
        if (i == 19) {
            EXPECT_FALSE(f.SeperateLbl->isHidden());
        }
    }
    EXPECT_TRUE(f.SeperateLbl->isHidden());
}

TEST(MainWindowToolbar, SecondScreenRevealStopsAfterElevenTicks) {
    auto w = makeWindow();
    auto& f = w->form();
    w->languageButton2->hide();
    // Enabled beforehand, because on this screen the reveal must leave the language button
    // disabled, the reverse of the first screen.
    w->languageButton2->setEnabled(true);
    f.MenuBtn_2->setChecked(true);
    w->OnSecondMenuProduct();
    w->OnToolBarTimerSlot2();
    EXPECT_TRUE(w->languageButton2->isHidden());
    w->OnToolBarTimerSlot2();
    EXPECT_FALSE(w->languageButton2->isHidden());
    EXPECT_FALSE(w->languageButton2->isEnabled());
    // Two ticks were already made by hand, so nine more must bring the reveal to its end.
    int ticks = 2;
    while (w->toolbarTimer->isActive() && ticks < 40) {
        w->OnToolBarTimerSlot2();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
}

TEST(MainWindowToolbar, RealTimerRevealsWithinADeadline) {
    auto w = makeWindow();
    w->OnMenuProduct();  // MenuBtn is checked after Init
    // Taken after OnMenuProduct, which deletes the earlier timer; a pointer fetched before it
    // would dangle.
    QTimer* timer = w->toolbarTimer;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, testsupport::kHangGuardMs));
    EXPECT_FALSE(w->form().SeperateLbl_5->isHidden());
}

// A plain QDialog is rejected by Escape, and Return presses its default button. Neither key may
// close this window.
TEST(MainWindowKeys, EscapeDoesNotCloseTheWindow) {
    auto w = makeWindow();
    w->show();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
}

TEST(MainWindowWiring, WindowButtonsReachTheirSlots) {
    auto w = makeWindow();
    auto& f = w->form();
    w->show();
    // Menu buttons restart the reveal: a new timer each click.
    QPointer<QTimer> before = w->toolbarTimer;
    f.MenuBtn->click();
    // No events run between the click and this check, so the old timer must be deleted at once;
    // deleteLater() would leave it alive here.
    EXPECT_TRUE(before.isNull());  // replaced, the old one deleted
    EXPECT_FALSE(f.MenuBtn->isChecked());  // the click toggled it
    before = w->toolbarTimer;
    f.MenuBtn_2->click();
    EXPECT_TRUE(before.isNull());  // replaced, the old one deleted
    // Close buttons ask the exit question, once per click.
    for (QPushButton* close : {f.CloseBtn, f.CloseBtn_2}) {
        // A new ExitAnswer for each button starts the count at zero, so the second button cannot
        // pass on the first one's question.
        ExitAnswer answer(w.get(), "NoBtn");
        close->click();
        EXPECT_EQ(answer.shown(), 1) << close->objectName().toStdString();
        EXPECT_TRUE(w->isVisible());
    }
    for (QPushButton* minimise : {f.MinimiseBtn, f.MinimiseBtn_2}) {
        // The previous button left the window minimised, so it is restored first; otherwise the
        // second button would pass without doing anything.
        w->showNormal();
        minimise->click();
        EXPECT_TRUE(w->windowState() & Qt::WindowMinimized) << minimise->objectName().toStdString();
    }
}

// The answer travels through a global that other dialogs write too, so closing must depend on what
// was pressed in the question just shown.
TEST(MainWindowClose, OnlyAYesInThisShowingCloses) {
    auto w = makeWindow();
    w->show();
    {
        ExitAnswer answer(w.get(), "NoBtn");
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(gState.clickedButtonName, "NoBtn");
    }
    {
        // An earlier Yes elsewhere, then Escape: not a Yes.
        gState.clickedButtonName = "YesBtn";
        ExitAnswer answer(w.get(), "");
        w->close();
        EXPECT_EQ(answer.shown(), 1);
        EXPECT_TRUE(w->isVisible());
        // The old Yes must also be wiped, or a later reader of the global would take it for a
        // fresh answer.
        EXPECT_NE(gState.clickedButtonName, "YesBtn");
    }
    {
        ExitAnswer answer(w.get(), "YesBtn");
        w->close();
        // Closing only hides the window; the unique_ptr still owns it, so reading it here is
        // valid. Deleting it on close would break that ownership.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(gState.thumbnailNamingMode, 2);
    }
}

// One set entry in launchedSibling is enough to skip the question. The prepared answer is No, so
// if the question did appear, the window would stay open and both checks would fail.
TEST(MainWindowClose, LaunchedSiblingClosesWithoutAsking) {
    auto w = makeWindow();
    w->show();
    gState.launchedSibling = {0, 0, 1, 0};
    ExitAnswer answer(w.get(), "NoBtn");
    w->close();
    // The flags are global, so they are reset before anything else can close a window without its
    // question.
    gState.launchedSibling = {0, 0, 0, 0};
    EXPECT_EQ(answer.shown(), 0);
    EXPECT_FALSE(w->isVisible());
}
