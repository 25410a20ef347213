/*
 * Checks how windows are centred, masked and dragged, by sending mouse events to real top-level
 * windows and comparing their positions. A drag is set up on a window once, then presses, moves
 * and releases are played in order, so each step starts from the state the one before it left.
 * Whether a drag is running is read from a flag the test passes in, or from the drag object when
 * it passes none.
 */
#include "tests/support/gui_harness.h"
#include "ui/chrome.h"
#include "ui/scale.h"

#include <QApplication>
#include <QBitmap>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <gtest/gtest.h>

using testsupport::mouseMove;
using testsupport::mousePress;
using testsupport::mouseRelease;

namespace {

// A frameless top-level window with a label and a button filling known areas.
struct Window {
    // The dialog is the Qt parent of both children and deletes them, so these pointers hold as
    // long as the struct lives.
    QDialog dialog;
    QLabel* label;
    QPushButton* button;
    explicit Window(QSize size) {
        // Without a frame, pos() is also the corner of the client area, so window moves compare
        // directly with mouse offsets.
        dialog.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        dialog.resize(size);
        label = new QLabel("label", &dialog);
        label->setGeometry(0, 0, size.width(), size.height() / 2);
        button = new QPushButton("button", &dialog);
        button->setGeometry(0, size.height() / 2, size.width(), size.height() / 2);
        dialog.move(200, 100);
        dialog.show();
    }
};

}  // namespace

TEST(Chrome, CenterOnRectUsesTruncatingHalves) {
    QLabel w;
    w.resize(500, 275);
    ui::centerWidgetOnRect(&w, QRect(100, 50, 850, 600));
    // x is 100 + (850 - 500) / 2 = 275; y is 50 + 325 / 2 = 50 + 162, the half dropped.
    EXPECT_EQ(w.pos(), QPoint(275, 212));
    w.resize(855, 275);
    ui::centerWidgetOnRect(&w, QRect(100, 50, 850, 600));
    // Rounding down instead of towards zero would give 97 here.
    EXPECT_EQ(w.pos().x(), 98);  // -5 / 2 = -2
}

TEST(Chrome, MaskCoversWholeWindowAfterResize) {
    QDialog d;
    d.resize(300, 120);
    ui::setFullWindowMask(&d);
    d.resize(498, 174);
    // The mask has to be set again at the new size: one left from 300x120 would not reach the
    // corners tested below, whose last pixels are 497 and 173.
    ui::setFullWindowMask(&d);
    const QRegion mask = d.mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 498, 174));
    for (QPoint p : {QPoint(0, 0), QPoint(497, 0), QPoint(0, 173), QPoint(497, 173), QPoint(250, 90)})
        EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
}

TEST(Chrome, TitleStripDragFollowsTheStripEdgeAndButtons) {
    float scale = 1.25f;
    bool active = false;
    Window w(QSize(700, 300));
    QWidget* win = &w.dialog;
    auto* drag = ui::WindowDrag::titleStrip(win, 514, &active, [&] { return scale; }, true);
    // 514 * 1.25 = 642.5 and 30 * 1.25 = 37.5, both truncated, so column 641 is the last inside
    // and row 37 the first below.
    EXPECT_EQ(drag->titleStrip(), QRect(0, 0, 642, 37));

    // The last pixel of the strip starts a drag; one past it clears the flag.
    mousePress(win, QPoint(641, 0));
    EXPECT_TRUE(active);
    mousePress(win, QPoint(642, 0));
    EXPECT_FALSE(active);
    mousePress(win, QPoint(10, 37));
    EXPECT_FALSE(active);

    const QPoint start = win->pos();
    mousePress(win, QPoint(20, 10));
    ASSERT_TRUE(active);
    mouseMove(win, QPoint(50, 30), Qt::LeftButton);
    // The window moves by the pointer's distance from the press: (50, 30) - (20, 10).
    EXPECT_EQ(win->pos(), start + QPoint(30, 20));

    // A right press mid-drag keeps it going; its release ends it.
    mousePress(win, QPoint(20, 10), Qt::RightButton, Qt::LeftButton);
    EXPECT_TRUE(active);
    mouseRelease(win, QPoint(20, 10), Qt::RightButton, Qt::LeftButton);
    EXPECT_FALSE(active);

    // With the flag set but the left button up, a move never moves the window.
    const QPoint before = win->pos();
    // This press sets the flag again, so the unchanged position below can only come from the
    // button state of the move.
    mousePress(win, QPoint(20, 10));
    ASSERT_TRUE(active);
    mouseMove(win, QPoint(90, 60), Qt::NoButton);
    EXPECT_EQ(win->pos(), before);
    mouseRelease(win, QPoint(20, 10));
    EXPECT_FALSE(active);
}

TEST(Chrome, FlagIsSharedBetweenWindowsOfOneFamily) {
    bool active = false;
    Window a(QSize(600, 200)), b(QSize(600, 200));
    // Both windows get the address of the same bool, so a press handled by either one changes what
    // the other sees.
    ui::WindowDrag::titleStrip(&a.dialog, 498, &active, [] { return 1.0f; }, true);
    ui::WindowDrag::titleStrip(&b.dialog, 498, &active, [] { return 1.0f; }, true);
    mousePress(&a.dialog, QPoint(5, 5));
    EXPECT_TRUE(active);
    mousePress(&b.dialog, QPoint(5, 150));  // outside b's strip: clears the shared flag
    EXPECT_FALSE(active);
}

TEST(Chrome, BandDragStartsNothingAtItsHeight) {
    // A 602-unit band on a window narrower than the band, with the window's own flag:
    // any press in the top strip drags, a press at the band's height does not.
    const float scale = 1.5f;
    Window w(QSize(600, 300));
    QWidget* win = &w.dialog;
    auto* drag = ui::WindowDrag::titleStrip(win, 602, nullptr, [&] { return scale; }, false);
    const QPoint start = win->pos();
    // 30 * 1.5 = 45, the first row below the band; the move that follows must then leave the
    // window where it was.
    mousePress(win, QPoint(5, ui::S(30, scale)));
    EXPECT_FALSE(drag->dragging());
    mouseMove(win, QPoint(80, 120), Qt::LeftButton);
    EXPECT_EQ(win->pos(), start);
    // Row 44 is the last in the band. The band is 602 * 1.5 = 903 wide, so the window's last
    // column, 599, still lies in it.
    mousePress(win, QPoint(599, ui::S(30, scale) - 1));
    EXPECT_TRUE(drag->dragging());
    mouseMove(win, QPoint(609, 50), Qt::LeftButton);
    // From (599, 44) to (609, 50) is 10 across and 6 down.
    EXPECT_EQ(win->pos(), start + QPoint(10, 6));
    mouseRelease(win, QPoint(609, 50), Qt::RightButton);
    EXPECT_FALSE(drag->dragging()) << "any release ends it";
}

TEST(Chrome, WholeWindowDragMovesFromLabelsOnlyWithLeftButton) {
    // Both settings must pass the same checks, including that the drag has ended after the
    // release.
    for (bool handleRelease : {true, false}) {
        SCOPED_TRACE(handleRelease ? "with release" : "default release");
        Window w(QSize(400, 200));
        QWidget* win = &w.dialog;
        auto* drag = ui::WindowDrag::wholeWindow(win, handleRelease);
        const QPoint start = win->pos();

        testsupport::drag(w.label, QPoint(10, 10), QPoint(60, 40));
        EXPECT_EQ(win->pos(), start + QPoint(50, 30));
        EXPECT_FALSE(drag->dragging());

        // The first drag has already moved the window, so the next two are measured from here and
        // not from start.
        const QPoint afterLabel = win->pos();
        testsupport::drag(w.button, QPoint(10, 10), QPoint(80, 40));
        EXPECT_EQ(win->pos(), afterLabel) << "a press on a button belongs to the button";

        testsupport::drag(w.label, QPoint(10, 10), QPoint(80, 40), Qt::RightButton);
        EXPECT_EQ(win->pos(), afterLabel) << "the right button never drags";
    }
}
