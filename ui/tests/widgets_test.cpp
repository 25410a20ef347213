#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "ui/style.h"

#include "tests/support/gui_harness.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/file_picker.h"
#include "ui/list_columns.h"

#include <QApplication>
#include <QImage>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QProxyStyle>
#include <QFontInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(CustomButton, EveryMouseButtonReportsItsIdOnceAtThePress) {
    CustomButton button;
    button.ID = 10007;
    button.resize(40, 20);
    button.show();
    QSignalSpy spy(&button, &CustomButton::MousePressed);
    int n = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        testsupport::mousePress(&button, QPoint(5, 5), b);
        ASSERT_EQ(spy.count(), ++n) << "at the press";
        EXPECT_EQ(spy.last().at(0).toUInt(), 10007u);
        testsupport::mouseRelease(&button, QPoint(5, 5), b);
        EXPECT_EQ(spy.count(), n) << "nothing at the release";
    }
    EXPECT_TRUE(button.isFlat());
}

TEST(MyTreeWidget, SpaceTogglesNothingArrowsMoveNoContextMenu) {
    MyTreeWidget tree;
    for (int i = 0; i < 3; ++i) {
        auto* item = new QTreeWidgetItem(&tree, QStringList{QString("row %1").arg(i)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    tree.resize(300, 200);
    tree.show();
    tree.setFocus();
    tree.setCurrentItem(tree.topLevelItem(0));

    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(tree.topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(1));

    // A plain tree would toggle on Space: the fixture really can toggle.
    QTreeWidget plain;
    auto* item = new QTreeWidgetItem(&plain, QStringList{"row"});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    plain.show();
    plain.setFocus();
    plain.setCurrentItem(item);
    QTest::keyClick(&plain, Qt::Key_Space);
    ASSERT_EQ(item->checkState(0), Qt::Checked);

    // The right-click goes nowhere: not a menu, and not on to the parent, which a plain
    // tree would hand it to.
    struct Parent : QWidget {
        int menus = 0;
        void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
    };
    for (bool mine : {true, false}) {
        Parent parent;
        QTreeWidget* t = mine ? new MyTreeWidget(&parent) : new QTreeWidget(&parent);
        parent.show();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10), t->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(t->viewport(), &menu);
        EXPECT_EQ(parent.menus, mine ? 0 : 1) << (mine ? "MyTreeWidget" : "plain tree");
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A cut cell tells its whole text in its tool tip, with the cell's own tip under it; a
// whole one keeps only its own tip.
TEST(MyTreeWidget, ACutCellShowsItsWholeTextAsItsToolTip) {
    MyTreeWidget tree;
    tree.setColumnCount(2);
    tree.setTextElideMode(Qt::ElideMiddle);
    const QString longName = "Family holiday at the lake house, second week, evening fireworks.jpg";
    auto* cut = new QTreeWidgetItem(&tree, QStringList{longName, "x"});
    cut->setToolTip(0, "2 rows of the photo could not be recovered.");
    auto* whole = new QTreeWidgetItem(&tree, QStringList{"a.jpg", "x"});
    whole->setToolTip(0, "own tip");
    tree.setColumnWidth(0, 120);
    tree.resize(300, 200);
    tree.show();
    const struct {
        QTreeWidgetItem* row;
        QString tip;
    } cases[] = {{cut, longName + "\n2 rows of the photo could not be recovered."}, {whole, "own tip"}};
    for (const auto& c : cases)
        EXPECT_EQ(tree.cellToolTip(tree.model()->index(tree.indexOfTopLevelItem(c.row), 0)), c.tip);
}

// A style whose small icons are larger (as at a high DPI) draws a cell's icon larger: the
// fit makes room for the icon as drawn, so the text beside it stays whole.
// A list held still takes a burst of rows without placing its row widgets or painting:
// letting go places every widget and paints once.
TEST(MyTreeWidget, HeldStillPlacesAndPaintsOnceWhenLetGo) {
    MyTreeWidget tree;
    tree.setColumnCount(2);
    tree.resize(300, 400);
    tree.show();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    tree.viewport()->installEventFilter(&counter);
    auto* first = new QTreeWidgetItem(&tree, QStringList{"first"});
    auto* link = new QPushButton("link");
    tree.setItemWidget(first, 1, link);
    QApplication::processEvents();
    const QRect placed = link->geometry();
    counter.paints = 0;

    tree.holdStill(true);
    for (int i = 0; i < 5; ++i)
        tree.insertTopLevelItem(0, new QTreeWidgetItem(QStringList{QString("row %1").arg(i)}));
    QApplication::processEvents();
    EXPECT_EQ(link->geometry(), placed) << "placed while held";
    EXPECT_EQ(counter.paints, 0);

    tree.holdStill(false);
    EXPECT_GT(link->geometry().top(), placed.top()) << "the link follows its row, five rows down";
    EXPECT_EQ(link->geometry().top(), tree.visualItemRect(first).top());
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}

TEST(ListFit, RoomForAnIconAsTheStyleDrawsIt) {
    struct LargeIcons : QProxyStyle {
        int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
            return m == PM_SmallIconSize ? 24 : QProxyStyle::pixelMetric(m, o, w);
        }
    };
    LargeIcons style;
    MyTreeWidget tree;
    tree.setStyle(&style);
    tree.setColumnCount(3);
    tree.setTextElideMode(Qt::ElideMiddle);
    QPixmap mark(36, 36);
    mark.fill(Qt::darkYellow);
    auto* row = new QTreeWidgetItem(&tree, QStringList{"a.jpg", "Partly repaired", "2448x3264"});
    row->setIcon(1, QIcon(mark));
    tree.resize(500, 200);
    tree.show();
    ui::ListColumns roles;
    roles.name = 0;
    roles.whole = {1, 2};
    ui::fitListColumns(&tree, roles);
    EXPECT_EQ(testsupport::shownText(&tree, row, 1), "Partly repaired");
    EXPECT_EQ(testsupport::shownText(&tree, row, 2), "2448x3264");
}

// A name or a path too long for its column takes more lines of a taller row: every letter
// shows, a path without a space breaks inside its word, a short row keeps its height, a
// link stands in the middle of its row, and a wider list takes the lines back.
TEST(ListFit, ALongNameAndPathWrapInsideTheirCells) {
    MyTreeWidget tree;
    tree.setColumnCount(4);
    tree.setTextElideMode(Qt::ElideMiddle);
    tree.setRootIsDecorated(false);
    const QString name = "Beach at sunset with the family on our summer holiday.MOV";
    const QString path = "/home/anna/Videos/Repaired/" + name;
    const QString bare = "/home/anna/Videos/Repaired/BeachAtSunsetWithTheFamilyOnOurSummerHoliday.MOV";
    auto* longRow = new QTreeWidgetItem(&tree, QStringList{name, path, "1.21", "Completed"});
    auto* spaceless = new QTreeWidgetItem(&tree, QStringList{"a.mp4", bare, "0.17", "Completed"});
    auto* shortRow = new QTreeWidgetItem(&tree, QStringList{"b.mp4", "/tmp/b.mp4", "0.17", "Completed"});
    for (QTreeWidgetItem* r : {longRow, spaceless, shortRow})
        r->setCheckState(0, Qt::Checked);
    auto* link = new QPushButton("Preview");
    link->setFlat(true);
    link->setFixedSize(70, 18);
    tree.setItemWidget(longRow, 3, link);
    auto* nothingToOpen = new QPushButton("Preview");
    nothingToOpen->setFixedSize(70, 18);
    tree.setItemWidget(shortRow, 3, nothingToOpen);
    tree.resize(420, 400);
    tree.show();
    QCoreApplication::processEvents();
    const int oneLine = tree.visualItemRect(shortRow).height();
    nothingToOpen->hide();
    ui::ListColumns roles;
    roles.name = 0;
    roles.path = 1;
    roles.whole = {2, 3};
    ui::fitListColumns(&tree, roles);
    QCoreApplication::processEvents();
    for (QTreeWidgetItem* r : {longRow, spaceless, shortRow})
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(testsupport::shownText(&tree, r, c), r->text(c)) << r->text(c).toStdString();
    EXPECT_GT(tree.visualItemRect(longRow).height(), 2 * oneLine);
    EXPECT_GT(tree.visualItemRect(spaceless).height(), oneLine);
    EXPECT_EQ(tree.visualItemRect(shortRow).height(), oneLine);
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "every column in view";
    const QRect row = tree.visualItemRect(longRow);
    EXPECT_NEAR(link->geometry().center().y(), row.center().y(), 1);
    EXPECT_TRUE(nothingToOpen->isHidden()) << "a link the program hid stays hidden as the rows grow";
    // The name's last line is painted at the foot of its cell, not one line in the middle.
    const QImage image = tree.viewport()->grab().toImage();
    const QRect nameCell = tree.visualRect(ui::cellIndex(&tree, longRow, 0));
    int inked = 0;
    for (int y = nameCell.bottom() - nameCell.height() / 4; y < nameCell.bottom(); ++y)
        for (int x = nameCell.left() + nameCell.width() / 3; x < nameCell.right(); ++x)
            inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 0);

    tree.resize(1600, 400);
    ui::fitListColumns(&tree, roles);
    QCoreApplication::processEvents();
    for (QTreeWidgetItem* r : {longRow, spaceless, shortRow})
        EXPECT_EQ(tree.visualItemRect(r).height(), oneLine) << r->text(0).toStdString();
}

// Rows grown past the list's height bring the scroll bar; its width comes from the names,
// so the last column still ends inside the list.
TEST(ListFit, RowsGrownPastTheListLeaveRoomForTheScrollBar) {
    MyTreeWidget tree;
    tree.setColumnCount(3);
    tree.setRootIsDecorated(false);
    for (int i = 0; i < 6; ++i)
        new QTreeWidgetItem(&tree, QStringList{QString("Beach at sunset with the family on our holiday %1.MOV").arg(i),
                                               "1.21", "Awaiting Action"});
    tree.header()->setStretchLastSection(false);
    tree.resize(360, 200);  // the rows' single lines fit in its height
    tree.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(tree.verticalScrollBar()->isVisible());
    ui::ListColumns roles;
    roles.name = 0;
    roles.whole = {1, 2};
    ui::fitListColumns(&tree, roles);
    QCoreApplication::processEvents();
    ASSERT_TRUE(tree.verticalScrollBar()->isVisible());
    EXPECT_LE(tree.columnWidth(0) + tree.columnWidth(1) + tree.columnWidth(2), tree.viewport()->width());
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
}

// The date columns' headers keep the face of every other header where the name and the
// path can wrap to make the room (their cells may still shrink); only in a list too narrow
// for the least of every column do the headers shrink, all of them alike.
TEST(ListFit, HeadersShareOneFaceWhetherTheDatesShrinkOrNot) {
    MyTreeWidget tree;
    tree.setColumnCount(7);
    tree.setRootIsDecorated(false);
    tree.setHeaderLabels({"File Name", "Path", "Size (MB)", "Modified Date", "Created Date", "Status", "Action"});
    const QString name = "Beach at sunset with the whole family, summer holiday.MOV";
    for (const QString& n : {name, QString("Birthday party.mp4")}) {
        auto* row = new QTreeWidgetItem(&tree, QStringList{n, "/tmp/videos/Repaired/" + n, "1.21",
                                                            "12/16/26 1:07 PM", "12/16/26 1:07 PM", "Awaiting Action",
                                                            "Advance Repair"});
        row->setCheckState(0, Qt::Checked);
    }
    ui::ListColumns roles;
    roles.name = 0;
    roles.path = 1;
    roles.whole = {2, 5, 6};
    roles.dates = {3, 4};
    const int asked = QFontInfo(tree.header()->font()).pixelSize();
    struct Case {
        int width;
        bool shrunk;
    };
    for (const Case c : {Case{800, false}, Case{380, true}, Case{800, false}}) {
        SCOPED_TRACE(c.width);
        tree.resize(c.width, 300);
        tree.show();
        ui::fitListColumns(&tree, roles);
        QCoreApplication::processEvents();
        for (int column = 0; column < tree.columnCount(); ++column) {
            const int px = QFontInfo(ui::headerPaintFont(&tree, column)).pixelSize();
            if (c.shrunk)
                EXPECT_EQ(px, QFontInfo(ui::headerPaintFont(&tree, 0)).pixelSize()) << column;
            else
                EXPECT_EQ(px, asked) << column;
        }
        EXPECT_EQ(c.shrunk, QFontInfo(ui::headerPaintFont(&tree, 3)).pixelSize() < asked);
        if (!c.shrunk) {
            for (int column : roles.dates)
                EXPECT_EQ(testsupport::shownHeader(&tree, column), tree.headerItem()->text(column));
        }
    }
}

TEST(PopupMenu, OpensBelowQtsPlaceWithRightEdgeInsideMainWindow) {
    QWidget main;
    main.setWindowFlags(Qt::FramelessWindowHint);
    main.setGeometry(100, 40, 850, 600);
    main.show();
    float scale = 1.0f;
    struct HintMenu : PopupMenu {
        using PopupMenu::PopupMenu;
        QSize sizeHint() const override { return {200, 60}; }
    };
    HintMenu menu(nullptr, true, &main, [&] { return scale; }, [&] { return &main; });
    menu.addAction("Monitor Drive");
    menu.addAction("Recover Data");

    menu.popup(QPoint(700, 100));
    EXPECT_EQ(menu.pos(), QPoint(732, 112));
    menu.hide();

    // Left-aligned: Qt's x, 12 * scale lower. Main window hidden: Qt's place.
    scale = 1.5f;
    menu.alignRight = false;
    menu.hide();
    menu.popup(QPoint(300, 100));
    EXPECT_EQ(menu.pos(), QPoint(300, 118));
    menu.hide();
    menu.alignRight = true;
    main.hide();
    menu.popup(QPoint(300, 100));
    EXPECT_EQ(menu.pos(), QPoint(300, 100));
    menu.hide();
}

TEST(ModalAutoCloser, AnswersInOrderAndClosesWhatNothingFits) {
    testsupport::ModalAutoCloser closer(300);
    closer.clickStandard(QMessageBox::No).clickButton("YesBtn");

    QMessageBox box(QMessageBox::Question, "Title", "Overwrite?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.exec(), QMessageBox::No);

    QDialog dialog;
    dialog.setObjectName("CloseDlg");
    auto* yes = new QPushButton("Yes", &dialog);
    yes->setObjectName("YesBtn");
    QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    new QLabel("Close the program?", &dialog);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    // No answer left: the deadline closes it instead of hanging the test.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    ASSERT_EQ(closer.seen().size(), 3u);
    EXPECT_EQ(closer.seen()[0].text, "Overwrite?");
    EXPECT_EQ(closer.seen()[1].objectName, "CloseDlg");
    EXPECT_EQ(closer.seen()[1].text, "Close the program?");
    EXPECT_TRUE(closer.seen()[1].answered);
    EXPECT_FALSE(closer.seen()[2].answered);
}

TEST(ModalAutoCloser, AnswersASplashDialogInsideItsExecAndNestedModalsToo) {
    // Tests never run QApplication::exec(), so showing a splash-screen window spins the
    // event loop inside show(): a closer whose poll is due by then must still wait for
    // exec()'s own loop (and for the dialog's default button, which Return presses).
    struct Case {
        const char* how;
    } cases[] = {{"click"}, {"return"}, {"nested"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QDialog dialog;
        dialog.setWindowFlags(Qt::SplashScreen);
        auto* no = new QPushButton("No", &dialog);
        no->setObjectName("NoBtn");
        QObject::connect(no, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(7); });
        QDialog inner(&dialog);
        inner.setWindowFlags(Qt::SplashScreen);
        auto* ok = new QPushButton("OK", &inner);
        ok->setObjectName("OkBtn");
        QObject::connect(ok, &QPushButton::clicked, &inner, &QDialog::accept);
        testsupport::ModalAutoCloser closer(3000);
        const QString how = c.how;
        if (how == "click")
            closer.clickButton("NoBtn");
        else if (how == "return")
            closer.act([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        else
            closer.act([&](QWidget*) { EXPECT_EQ(inner.exec(), QDialog::Accepted); }).clickButton("OkBtn").clickButton("NoBtn");
        QTest::qSleep(30);  // the closer's first poll is overdue before exec() starts
        bool stuck = false;
        QTimer::singleShot(5000, &dialog, [&] {
            // A dialog hidden behind exec()'s back is shown again so exec() can end.
            stuck = true;
            inner.show();
            inner.reject();
            dialog.show();
            dialog.done(0);
        });
        EXPECT_EQ(dialog.exec(), 7);
        EXPECT_FALSE(stuck);
        EXPECT_EQ(closer.pending(), 0);
    }
}

TEST(TagTranslator, TagsOnlyWhatTheCatalogueHolds) {
    testsupport::TagTranslator tagger(testsupport::Catalogue::Photo, "de");
    QCoreApplication::installTranslator(&tagger);
    EXPECT_EQ(QCoreApplication::translate("CloseApplicationDlg", "Yes"), "[de]Yes");
    // A text asked for under a context the catalogue does not file it in stays English.
    EXPECT_EQ(QCoreApplication::translate("Ui_Dialog", "Rename"), "Rename");
    EXPECT_EQ(QCoreApplication::translate("CloseApplicationDlg", "Never filed"), "Never filed");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(tagger.misses(), QStringList({"CloseApplicationDlg: Never filed", "Ui_Dialog: Rename"}));
    QCoreApplication::removeTranslator(&tagger);
    EXPECT_EQ(QCoreApplication::translate("CloseApplicationDlg", "Yes"), "Yes");
    testsupport::TagTranslator video(testsupport::Catalogue::Video, "ja");
    EXPECT_EQ(video.translate("VideoRepairWin", "Hindi"), "[ja]Hindi");
}

TEST(FilePicker, ScriptedAnswersReplaceTheDialogsWhileInstalled) {
    ui::FilePicker* real = &ui::filePicker();
    {
        testsupport::ScriptedFilePicker picker;
        picker.answer({"/tmp/a.jpg", "/tmp/b.jpg"});
        picker.cancel();
        EXPECT_EQ(&ui::filePicker(), &picker);
        EXPECT_EQ(ui::filePicker().openFiles(nullptr, "Add Files", "/tmp", "*.jpg"),
                  (QStringList{"/tmp/a.jpg", "/tmp/b.jpg"}));
        EXPECT_TRUE(ui::filePicker().pickFolder(nullptr, "Save", "/tmp").isEmpty()) << "scripted cancel";
        EXPECT_TRUE(ui::filePicker().openFile(nullptr, "Sample", "/tmp", "*.mp4").isEmpty()) << "nothing left: cancel";
        EXPECT_EQ(picker.captions, (QStringList{"Add Files", "Save", "Sample"}));
    }
    EXPECT_EQ(&ui::filePicker(), real);
}

namespace {
// The rows of a cell holding ink (pixels darker than mid grey), as [top, bottom].
std::pair<int, int> inkRows(const QImage& image, const QRect& cell) {
    int top = -1, bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return {top, bottom};
}
}  // namespace

TEST(MyTreeWidget, TextOfEveryScriptSitsInTheMiddleOfItsRow) {
    // Rows as Brimlow's lists make them, in Hindi with its own words. The last one's vowel
    // signs hang below the letters, as a Latin descender does: it is not centred by its ink,
    // but must not be cut off at the row's foot.
    const struct {
        const char* text;
        bool devanagari;
        bool centred;
    } texts[] = {{"Repaired", false, true},       {"Repariert", false, true},  {"修復済み", false, true},
                 {"복구됨", false, true},           {"已修复", false, true},       {"IMG_0412.jpg", false, true},
                 {"मरम्मत की गई", true, true},    {"थंबनेल", true, true},       {"विफल", true, true},
                 {"शुरू करें पुनः", true, false}};
    for (int dpi : {96, 120, 144}) {
        ui::ScopedDpiOverride override(dpi);
        const float s = ui::measureUiScale();
        auto shoot = [&](QTreeWidget& tree) {
            tree.setColumnCount(2);
            tree.setHeaderHidden(true);
            tree.setFont(ui::uiFont(10));
            tree.setColumnWidth(0, ui::S(30, s));
            tree.setColumnWidth(1, ui::S(200, s));
            for (const auto& t : texts) {
                auto* item = new QTreeWidgetItem(&tree, QStringList{QString(), QString::fromUtf8(t.text)});
                item->setSizeHint(0, QSize(ui::S(20, s), ui::S(20, s)));
                item->setFont(1, ui::uiFont(10));
            }
            tree.resize(ui::S(300, s), ui::S(300, s));
            tree.show();
            return tree.viewport()->grab().toImage();
        };
        MyTreeWidget mine;
        QTreeWidget plain;
        const QImage image = shoot(mine);
        const QImage styleOnly = shoot(plain);
        for (int i = 0; i < mine.topLevelItemCount(); ++i) {
            SCOPED_TRACE(QString("%1 dpi, %2").arg(dpi).arg(QString::fromUtf8(texts[i].text)).toStdString());
            const QRect cell = mine.visualRect(mine.model()->index(i, 1));
            ASSERT_EQ(cell, plain.visualRect(plain.model()->index(i, 1)));
            const auto [top, bottom] = inkRows(image, cell);
            ASSERT_GE(top, 0);
            if (texts[i].centred) {  // within a pixel and a half
                EXPECT_LE(std::abs((top + bottom) - (cell.top() + cell.bottom())), 3) << "ink " << top << ".." << bottom;
            }
            const auto [styleTop, styleBottom] = inkRows(styleOnly, cell);
            if (texts[i].devanagari)
                EXPECT_EQ(bottom - top, styleBottom - styleTop) << "cut off";
            else
                EXPECT_EQ(image.copy(cell), styleOnly.copy(cell)) << "moved";
        }
    }
}
