// Quorrin's main window: the form's widget tree, the per-language layout at each scale,
// centring, the fade-in and the title-band drag, on real widgets offscreen.
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "ui/scale.h"
#include "video/app/main_window_layout.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"

#include "ui/my_tree_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stores the language code in the settings key that the window reads, so it has to run before the
// window is built or before SetLayout is called again. An invalid QVariant removes the value
// instead of storing one, which gives the case of a program that has no language chosen yet.
void setLanguageType(const QVariant& value) {
    const auto s = platform::openSettings(platform::kQuorrinKey);
    if (value.isValid())
        s->setValue(QStringLiteral("LanguageType"), value);
    else
        s->remove(QStringLiteral("LanguageType"));
    // Writes the change out at once, because the window reads the language right after this
    // returns and may do so through a settings object of its own.
    s->sync();
}

// Builds the window at a DPI and language; the DPI override stays for the test.
struct WindowAt {
    // The order matters: the override in dpi_ takes effect first, then the language is stored, and
    // the window is built last, since it lays itself out for both while it is constructed.
    explicit WindowAt(int dpi, const QVariant& languageType = QVariant()) : dpi_(dpi) {
        setLanguageType(languageType);
        win = std::make_unique<VideoRepairWin>();
    }
    // Removes the stored language so that the next test starts without one. This body runs before
    // the members are destroyed, so the window still exists here.
    ~WindowAt() { setLanguageType(QVariant()); }
    VideoRepairWin* operator->() { return win.get(); }
    // Declared before win, so it is destroyed after it: the window never outlives the DPI it was
    // laid out for.
    ui::ScopedDpiOverride dpi_;
    std::unique_ptr<VideoRepairWin> win;
};

// Looks a widget up by its object name, except the More Tools button, which is taken from its
// member. An unknown name gives a rectangle of -1 values, which matches no table entry, so the
// comparison fails instead of a null pointer being followed.
QRect geometryOf(VideoRepairWin* w, const char* name) {
    if (QLatin1String(name) == QLatin1String("moreToolsButton"))
        return w->moreToolsButton->geometry();
    QWidget* child = w->findChild<QWidget*>(QString::fromLatin1(name));
    return child ? child->geometry() : QRect(-1, -1, -1, -1);
}

}  // namespace

// Where an entry of the table stands at 96 DPI: as the table says, but the Save button,
// whose rectangles end past the results list (x 22, 805 wide), lines up with its edge.
static QRect placed(const char* name, const ui::LayoutRect& entry) {
    const QRect r = entry.rect();
    // How far the right edge passes 827. An entry at x 680, 152 wide, ends at 832, so it moves 5
    // to the left and stands at 675; one at x 670 ends at 822 and stays where it is. The width is
    // kept in both cases.
    const int over = r.x() + r.width() - (22 + 805);
    return QString(name) == "saveBtn" && over > 0 ? r.translated(-over, 0) : r;
}

// For both pages, finds every listed widget by name, checks its exact class and direct parent, and
// then compares the stacking order with the order of the table. Adding, removing or reordering a
// form widget means changing the table here too.
TEST(MainWindowForm, WidgetTreeHasEveryNameClassAndParent) {
    WindowAt w(96);
    struct Page {
        const char* frame;
        const char* bottom;  // raised first, so it lies under the band's buttons
        std::vector<std::pair<const char*, const char*>> children;  // creation order
    };
    const Page pages[] = {
        {"AddFile_frame", "label_3",
         {{"AddFileBtn", "QPushButton"}, {"RemoveBtn", "QPushButton"}, {"RepairBtn", "QPushButton"},
          {"MainString_labl", "QLabel"}, {"chnageLoc_Labl", "QLabel"}, {"ChnageLoc_Btn", "QPushButton"},
          {"Frame1_ListLabl_2", "QLabel"}, {"label", "QLabel"}, {"logolabl", "QLabel"}, {"label_3", "QLabel"},
          {"MenuBtn_1", "QPushButton"}, {"HelpBtn_1", "QPushButton"}, {"closeBtn", "QPushButton"},
          {"maximaBtn", "QPushButton"}, {"MiniMaBtn", "QPushButton"}, {"SelectAllBtn", "QCheckBox"},
          {"UpdateBtn_1", "QPushButton"}, {"SeperateLbl_1", "QLabel"}, {"SeperateLbl_10", "QLabel"},
          {"AbutBtn_1", "QPushButton"}, {"SeperateLbl_3", "QLabel"}, {"SeperateLbl_4", "QLabel"},
          {"SeperateLbl_5", "QLabel"}, {"comapany_logo", "QLabel"}, {"label_5", "QLabel"},
          {"pushButton", "QPushButton"}, {"add_filebtn", "QPushButton"}, {"label_6", "QLabel"},
          {"label_7", "QLabel"}}},
        {"frame_2", "label_4",
         {{"Frame2_ListLabl", "QLabel"}, {"stopBtn", "QPushButton"}, {"FileProgress", "QProgressBar"},
          {"overAllProgess_2", "QProgressBar"}, {"FileNameLabl", "QLabel"}, {"OverAllProgessLabl", "QLabel"},
          {"referenceLinkBtn", "QPushButton"}, {"PreviewBtn", "QPushButton"}, {"comapany_logo_2", "QLabel"},
          {"logolabl_2", "QLabel"}, {"label_2", "QLabel"}, {"label_4", "QLabel"}, {"MenuBtn_2", "QPushButton"},
          {"AbutBtn_2", "QPushButton"}, {"HelpBtn_2", "QPushButton"}, {"MiniMiseBtn2", "QPushButton"},
          {"MaximiazeBtn_2", "QPushButton"}, {"closeBtn_2", "QPushButton"}, {"ChnageLoc_Btn_2", "QPushButton"},
          {"MainString_labl_2", "QLabel"}, {"chnageLoc_Labl_2", "QLabel"}, {"PercentLabl", "QLabel"},
          {"BackBtn", "QPushButton"}, {"UpdateBtn_2", "QPushButton"}, {"SeperateLbl_2", "QLabel"},
          {"saveBtn", "QPushButton"}, {"Select_All", "QCheckBox"}, {"stringLabl", "QLabel"},
          {"stringLabl_2", "QLabel"}, {"SeperateLbl_8", "QLabel"}, {"SeperateLbl_6", "QLabel"},
          {"SeperateLbl_7", "QLabel"}}},
    };
    size_t total = 0;
    for (const Page& page : pages) {
        auto* frame = w->findChild<QFrame*>(QString::fromLatin1(page.frame));
        ASSERT_TRUE(frame) << page.frame;
        EXPECT_EQ(frame->parentWidget(), w.win.get()) << page.frame;
        // Stacking order: the ribbon first, then every other form child in creation order.
        QStringList stacked;
        // Qt keeps child widgets in stacking order in children(), and raise() and lower() move
        // them within it. The two language buttons and the link are left out because they do not
        // follow the creation order compared below.
        for (QObject* o : frame->children())
            if (o->isWidgetType() && !o->objectName().isEmpty() && o->objectName() != QLatin1String("languageButton") &&
                o->objectName() != QLatin1String("languageButton2") && o->objectName() != QLatin1String("referenceLinkBtn"))
                stacked << o->objectName();
        QStringList expected{QString::fromLatin1(page.bottom)};
        for (const auto& [name, cls] : page.children) {
            QWidget* child = w->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_TRUE(child) << name;
            EXPECT_EQ(child->parentWidget(), frame) << name;
            // Compares the class name itself rather than asking for inheritance, so a subclass
            // with its own meta-object, put in place of a plain QPushButton, fails here.
            EXPECT_STREQ(child->metaObject()->className(), cls) << name;
            // The link is raised above the status sentence whose rectangle covers it.
            if (QLatin1String(name) != QLatin1String(page.bottom) && QLatin1String(name) != QLatin1String("referenceLinkBtn"))
                expected << QString::fromLatin1(name);
        }
        // Compares just the first names, as many as the table gives, so widgets that were added
        // after the form's own may follow them. A missing widget still fails, because the lists
        // then differ.
        EXPECT_EQ(stacked.mid(0, expected.size()), expected) << page.frame;
        if (frame == w->frame_2) {
            // The last child is the topmost one. Below the status label, the link would be covered
            // and could not be clicked.
            EXPECT_EQ(frame->children().last(), w->referenceLinkBtn);
        }
        total += page.children.size();
    }
    // 29 widgets on the first page and 32 on the second. The sum catches an entry dropped from the
    // table, which the loop above would not notice by itself if the widget were dropped as well.
    EXPECT_EQ(total, 61u);
    // The pages must be siblings: hiding a widget hides everything inside it, so a page nested in
    // the other could not be shown alone.
    EXPECT_FALSE(w->frame_2->isAncestorOf(w->AddFile_frame));
    EXPECT_FALSE(w->AddFile_frame->isAncestorOf(w->frame_2));
}

TEST(MainWindowForm, FormTextsAndPropertiesAfterRetranslate) {
    WindowAt w(96);
    // Called again on the finished window, so the texts checked below are those this call sets,
    // whatever the window did with them while it was built.
    w->retranslateUi(w.win.get());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorrin"));
    EXPECT_EQ(w->SelectAllBtn->text(), QStringLiteral("Select All"));
    EXPECT_EQ(w->Select_All->text(), QStringLiteral("Select All"));
    EXPECT_EQ(w->ChnageLoc_Btn->text(), QStringLiteral("Click here"));
    EXPECT_EQ(w->ChnageLoc_Btn_2->text(), QStringLiteral("Click here"));
    EXPECT_EQ(w->OverAllProgessLabl->text(), QStringLiteral("Overall Progress"));
    EXPECT_EQ(w->referenceLinkBtn->text(), QStringLiteral("What is a reference file?"));
    EXPECT_TRUE(w->Frame2_ListLabl->text().contains(QStringLiteral("List of video files")));
    EXPECT_EQ(w->label->text(), QStringLiteral("Quorrin"));
    for (QLabel* empty : {w->PercentLabl, w->FileNameLabl, w->MainString_labl, w->stringLabl, w->label_5})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    // Busy indicators until the window gives them a range; no text in the bars.
    for (QProgressBar* bar : {w->FileProgress, w->overAllProgess_2}) {
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_TRUE(bar->format().isEmpty());
    }
    // The file list's box can also show the partly checked state; the one on the results page has
    // just on and off.
    EXPECT_TRUE(w->SelectAllBtn->isTristate());
    EXPECT_FALSE(w->Select_All->isTristate());
    // Link buttons: flat, pointing hand, blue text that greys out when disabled.
    for (QPushButton* link : {w->ChnageLoc_Btn, w->ChnageLoc_Btn_2, w->referenceLinkBtn}) {
        EXPECT_TRUE(link->isFlat());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(link->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
        EXPECT_EQ(link->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(120, 120, 120));
    }
    EXPECT_TRUE(w->ChnageLoc_Btn->font().underline());
    EXPECT_TRUE(w->stringLabl_2->wordWrap());
    EXPECT_FALSE(w->windowIcon().isNull());
}

TEST(MainWindowLayout, LanguageTypeChoosesTableAndFlag) {
    struct Case {
        QVariant type;
        ui::Lang table;
        ui::Lang flag;
    };
    // Table and flag are separate expectations because they part for codes out of range: 11 and -1
    // take the Korean table but set no flag. A missing value and text that is not a number both
    // count as English.
    const Case cases[] = {
        {QVariant(), ui::Lang::EN, ui::Lang::EN},
        {1, ui::Lang::DE, ui::Lang::DE},
        {5, ui::Lang::JA, ui::Lang::JA},
        {7, ui::Lang::KO, ui::Lang::KO},
        {10, ui::Lang::HI, ui::Lang::HI},
        {11, ui::Lang::KO, ui::Lang::None},
        {-1, ui::Lang::KO, ui::Lang::None},
        {QStringLiteral("x"), ui::Lang::EN, ui::Lang::EN},
    };
    for (const Case& c : cases) {
        WindowAt w(96, c.type);
        const auto& rects = kMainWindowLayout_rects[static_cast<int>(c.table)];
        for (int i = 0; i < kMainWindowLayout_count; ++i) {
            // Two stages are checked: the window's copy of the table must equal the generated one
            // unchanged, while the widget's real geometry may differ from it for the Save button,
            // as placed() works out.
            EXPECT_EQ(w->layout()[i].rect(), rects[i].rect()) << c.type.toString().toStdString() << " " << i;
            EXPECT_EQ(geometryOf(w.win.get(), kMainWindowLayout_names[i]), placed(kMainWindowLayout_names[i], rects[i]))
                << c.type.toString().toStdString() << " " << kMainWindowLayout_names[i];
        }
        EXPECT_EQ(ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder), c.flag) << c.type.toString().toStdString();
        // The flags are shared by the whole process and outlive each window of this loop. Finding
        // the first one set would miss a second flag left over from the case before, so they are
        // counted too.
        EXPECT_EQ(std::count(languageFlags.begin(), languageFlags.end(), true), c.flag == ui::Lang::None ? 0 : 1);
    }
}

TEST(MainWindowLayout, ScalesTruncateEachValueAndKeepSeparatorsThin) {
    struct Case {
        int dpi;
        QSize window;
        QRect repair;
        int separatorWidth;
    };
    // The factor is the DPI divided by 96, and fractions are dropped, not rounded. At 120 the
    // button's x is 710 * 1.25 = 887.5, giving 887, and its width 117 * 1.25 = 146.25, giving 146.
    // A separator 1 wide stays 1 at factor 1.5 and becomes 2 at 192 DPI.
    const Case cases[] = {
        {96, {850, 600}, {710, 545, 117, 32}, 1},
        {120, {1062, 750}, {887, 681, 146, 40}, 1},
        {144, {1275, 900}, {1065, 817, 175, 48}, 1},
        {192, {1700, 1200}, {1420, 1090, 234, 64}, 2},
    };
    for (const Case& c : cases) {
        WindowAt w(c.dpi);
        // Size, minimum and maximum are all the same, which fixes the window's size: the user
        // cannot pull it to one the layout has no rectangles for.
        EXPECT_EQ(w->size(), c.window) << c.dpi;
        EXPECT_EQ(w->minimumSize(), c.window) << c.dpi;
        EXPECT_EQ(w->maximumSize(), c.window) << c.dpi;
        EXPECT_EQ(w->RepairBtn->geometry(), c.repair) << c.dpi;
        EXPECT_EQ(w->RepairBtn->minimumSize(), c.repair.size()) << c.dpi;
        for (const char* name : {"SeperateLbl_1", "SeperateLbl_10", "SeperateLbl_3", "SeperateLbl_4",
                                 "SeperateLbl_5", "SeperateLbl_2", "SeperateLbl_6", "SeperateLbl_7", "SeperateLbl_8"})
            EXPECT_EQ(w->findChild<QWidget*>(QString::fromLatin1(name))->width(), c.separatorWidth) << name;
        // Both pages cover the window; the More Tools button made in code is placed too.
        EXPECT_EQ(w->AddFile_frame->geometry(), QRect(QPoint(0, 0), c.window));
        EXPECT_EQ(w->frame_2->geometry(), QRect(QPoint(0, 0), c.window));
        // The expected value comes from the scaling helper, so this checks that the button is
        // placed at all: at 120 DPI it stands at 900, 50 and is 25 by 25.
        EXPECT_EQ(w->moreToolsButton->geometry(), ui::scaledRect(QRect(720, 40, 20, 20), uiScale));
    }
}

TEST(MainWindowLayout, GermanThenEnglishRestoresEveryEntry) {
    WindowAt w(96, 1);
    EXPECT_EQ(w->saveBtn->geometry(), QRect(617, 545, 210, 32));
    // The same window is laid out again, so whatever German changed has to be written back from
    // the English table. The wide German button and the narrow English one both end at 827: 617 +
    // 210 and 675 + 152.
    setLanguageType(0);
    w->SetLayout();
    EXPECT_EQ(w->saveBtn->geometry(), QRect(675, 545, 152, 32));
    for (int i = 0; i < kMainWindowLayout_count; ++i)
        EXPECT_EQ(geometryOf(w.win.get(), kMainWindowLayout_names[i]),
                  placed(kMainWindowLayout_names[i], kMainWindowLayout_rects[0][i]))
            << kMainWindowLayout_names[i];
    // A second run with the same code and scale changes nothing.
    const QRect before = w->label_7->geometry();
    // Positions must be worked out from the table and not from where a widget stands now, or a
    // correction would add up with each call.
    w->SetLayout();
    EXPECT_EQ(w->label_7->geometry(), before);
    // The table functions only fill the table; SetLayout reads the language itself.
    w->SetJapaneseGeometry();
    // The widget keeps its English rectangle, although the Japanese table has 57, 37, 1, 28 for
    // it.
    EXPECT_EQ(w->SeperateLbl_1->geometry(), QRect(57, 42, 1, 16));
}

TEST(MainWindowLayout, GeneratedTablesHoldTheLanguageOverrides) {
    struct Case {
        ui::Lang lang;
        const char* name;
        QRect rect;
    };
    const Case cases[] = {
        {ui::Lang::JA, "SeperateLbl_1", {57, 37, 1, 28}},  {ui::Lang::JA, "stringLabl_2", {22, 101, 790, 50}},
        {ui::Lang::CN, "logolabl", {22, 5, 24, 24}},       {ui::Lang::CN, "logolabl_2", {12, 5, 24, 24}},
        {ui::Lang::HI, "saveBtn", {670, 545, 152, 32}},    {ui::Lang::DU, "Select_All", {20, 145, 150, 30}},
        {ui::Lang::KO, "label_2", {332, 1, 200, 25}},      {ui::Lang::BR, "saveBtn", {660, 545, 165, 32}},
        {ui::Lang::EN, "moreToolsButton", {720, 40, 20, 20}}, {ui::Lang::IT, "saveBtn", {680, 545, 152, 32}},
    };
    for (const Case& c : cases) {
        // A name that is not found gives the count itself as index, and the assertion below stops
        // the test before the table is read past its end.
        const int i = int(std::find_if(kMainWindowLayout_names, kMainWindowLayout_names + kMainWindowLayout_count,
                                       [&](const char* n) { return QLatin1String(n) == QLatin1String(c.name); }) -
                          kMainWindowLayout_names);
        ASSERT_LT(i, kMainWindowLayout_count) << c.name;
        // These are the raw entries, before the Save button is lined up: the Italian one ends at
        // 680 + 152 = 832, past the list's edge, and is still expected as it stands.
        EXPECT_EQ(kMainWindowLayout_rects[static_cast<int>(c.lang)][i].rect(), c.rect) << c.name;
    }
    // Names and rectangles are paired by index alone, so an entry inserted in one of them without
    // the other would give widgets their neighbour's place.
    EXPECT_STREQ(kMainWindowLayout_names[0], "AddFile_frame");
    EXPECT_STREQ(kMainWindowLayout_names[29], "frame_2");
}

TEST(MainWindowPresentation, CentresAboveTheMiddle) {
    // Half the free space, with 25 taken off the height: (1080 - 600) / 2 - 25 = 215. The function
    // itself limits nothing, so a window larger than the screen gets negative values;
    // CenterOnScreen brings those into the free area.
    EXPECT_EQ(VideoRepairWin::centeredPosition({1920, 1080}, {850, 600}), QPoint(535, 215));
    EXPECT_EQ(VideoRepairWin::centeredPosition({1366, 768}, {1062, 750}), QPoint(152, -16));
    EXPECT_EQ(VideoRepairWin::centeredPosition({800, 500}, {850, 600}), QPoint(-25, -75));
    // The free area moves it in: a panel above, a window wider than the area.
    WindowAt w(96);
    {
        ui::ScopedScreenAreaOverride area(QRect(0, 0, 1920, 1040));
        w->CenterOnScreen();
        EXPECT_EQ(w->pos(), QPoint(535, 195));
    }
    {
        // Half the free space is negative both ways here, so the plain result lies left of and
        // above the area. The window goes to the area's corner instead, which keeps its title band
        // in reach.
        ui::ScopedScreenAreaOverride area(QRect(0, 40, 800, 560));
        w->CenterOnScreen();
        EXPECT_EQ(w->pos(), QPoint(0, 40));
    }
}

TEST(MainWindowPresentation, FadeInTakesTenTicks) {
    WindowAt w(96);
    w->StartFadeIn();
    ASSERT_TRUE(w->fadeTimer);
    EXPECT_EQ(w->fadeTimer->interval(), 30);
    EXPECT_EQ(w->windowOpacity(), 0.0);
    std::vector<double> applied;
    for (int tick = 0; tick < 10; ++tick) {
        // The ticks are made by hand and no event loop runs between them, so the real timer cannot
        // add one of its own and the count stays exact.
        w->OnTimerSlot();
        applied.push_back(w->windowOpacity());
    }
    // The first tick still shows 0.0 and the ninth 0.8; the tenth then goes straight to 1.0. The
    // tolerance allows for tenths added up as floats, but the final value has to be exact, or the
    // window would stay slightly transparent.
    for (int tick = 0; tick < 9; ++tick)
        EXPECT_NEAR(applied[tick], tick / 10.0, 0.01) << tick;
    EXPECT_EQ(applied[9], 1.0);
    EXPECT_EQ(w->fadeTimer, nullptr);
    EXPECT_EQ(w->fadeOpacity, 1.0f);

    // The real timer ends the fade by itself and leaves no timer behind.
    w->StartFadeIn();
    QElapsedTimer clock;
    clock.start();
    // Ten ticks of 30 ms take about 300 ms, so the limit leaves plenty of room on a slow machine.
    // The pointer turning null is the sign that the fade has ended.
    while (w->fadeTimer && clock.elapsed() < 3000)
        QTest::qWait(10);
    EXPECT_EQ(w->fadeTimer, nullptr);
    EXPECT_EQ(w->windowOpacity(), 1.0);
    QTest::qWait(0);
    // A timer released with deleteLater() goes only when its deferred delete event is delivered,
    // so these are sent now; otherwise a timer already on its way out would be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

TEST(MainWindowPresentation, ResizeStoresGeometryThatShowRestores) {
    WindowAt w(96);
    w->move(40, 30);
    w->show();
    w->resize(851, 601);  // any resize event writes the geometry
    const auto s = platform::openSettings(platform::kQuorrinKey);
    EXPECT_FALSE(s->value(QStringLiteral("Vantrel/geometry")).toByteArray().isEmpty());
    w->hide();
    // The window is moved away and the list gets a row, so that the position and the empty list
    // found afterwards must come from ShowWithFadeIn and are not just left over.
    w->move(300, 200);
    w->fileListTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("a.mp4")}));
    w->ShowWithFadeIn(false);
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 0);
    EXPECT_EQ(w->pos(), QPoint(40, 30));
    EXPECT_TRUE(w->fadeTimer);
}

TEST(MainWindowDrag, OnlyALeftPressInTheTitleBandMovesTheWindow) {
    struct Case {
        QPoint press;
        Qt::MouseButton button;
        bool moves;
        bool maximised = false;  // filling the screen, the window stays put
    };
    // At 120 DPI the band ends after column 751 and row 36. The presses at 752 and at 37 lie one
    // pixel outside, so they pin both limits.
    const Case cases[] = {
        {{10, 10}, Qt::LeftButton, true},   {{751, 36}, Qt::LeftButton, true},
        {{752, 10}, Qt::LeftButton, false}, {{10, 37}, Qt::LeftButton, false},
        {{10, 10}, Qt::RightButton, false}, {{10, 10}, Qt::LeftButton, false, true},
    };
    for (const Case& c : cases) {
        // The free area starts at 100, 100, where the window is put as well. A maximised window
        // therefore has the same position as one that was never moved, and a single expected point
        // serves all the cases that must not move.
        ui::ScopedScreenAreaOverride screen(QRect(100, 100, 1920, 1040));
        WindowAt w(120);
        w->move(100, 100);
        if (c.maximised)
            w->maximaBtn->click();
        w->show();
        // The press lands on the page frame under the cursor, as a real click would.
        QWidget* target = w->childAt(c.press);
        ASSERT_TRUE(target);
        // childAt() works in the window's coordinates, while the drag is sent to the child it
        // found, so the point has to be converted to the child's own.
        const QPoint local = target->mapFrom(w.win.get(), c.press);
        testsupport::drag(target, local, local + QPoint(60, 40), c.button);
        EXPECT_EQ(w->pos(), c.moves ? QPoint(160, 140) : QPoint(100, 100))
            << c.press.x() << "," << c.press.y() << " button " << int(c.button);
        // Holds after a refused press as well as after a finished drag: a drag still active once
        // the button is up would let later mouse moves pull the window along.
        EXPECT_FALSE(w->isDragActive());
    }
}

TEST(MainWindowLayout, LongTextsFitTheirRectanglesAtEveryScale) {
    for (int dpi : {96, 120, 144}) {
        for (int type = 0; type < ui::kLanguageCount; ++type) {
            WindowAt w(dpi, type);
            SCOPED_TRACE(QStringLiteral("dpi %1 language %2").arg(dpi).arg(type).toStdString());
            // These texts stand on one line, so a hint wider than the widget means that the end of
            // the text is cut off in that language.
            for (QWidget* widget : std::initializer_list<QWidget*>{w->label_5, w->label_6, w->referenceLinkBtn,
                                                                   w->Select_All})
                EXPECT_LE(widget->sizeHint().width(), widget->width()) << widget->objectName().toStdString();
            // The list page's hint wraps to its second line and Select All has the room of its
            // row: both keep the size asked for.
            for (QWidget* widget : std::initializer_list<QWidget*>{w->label_7, w->SelectAllBtn})
                EXPECT_EQ(widget->font().pixelSize(), widget->property("askedPixelSize").toInt())
                    << widget->objectName().toStdString() << " set smaller";
            // The headline's text stands centred over the add button.
            const QRect headline = w->label_5->style()->itemTextRect(
                w->label_5->fontMetrics(), w->label_5->contentsRect(), int(w->label_5->alignment()), true,
                w->label_5->text());
            // The text rectangle is relative to the label, so the label's x is added to compare it
            // with the button beside it in the same frame. The integer division allows 2 pixels at
            // 96 and 120 DPI and 3 at 144.
            EXPECT_NEAR(w->label_5->x() + headline.center().x(), w->add_filebtn->geometry().center().x(), dpi / 48);
            // Shrinking stays modest: the headline keeps at least three quarters of its size.
            EXPECT_GE(w->label_5->font().pixelSize() * 4, qRound(14 * dpi / 72.0) * 3);
        }
    }
}
