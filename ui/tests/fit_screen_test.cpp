#include "tests/support/qt_screens.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

// A 1280x720 screen (logical pixels) whatever Qt's scale: the window of 850x600 design units
// is drawn for a step that fits, and what Qt draws by itself (the application's fonts, tool
// tips, headers, check boxes, the file chooser) follows that step, not the screen's DPI.
TEST(FitScreen, QtsOwnPartsFollowTheStepThatFits) {
    const testsupport::QtScreen* screen = testsupport::qtScreenOrRunCopies("FitScreen.QtsOwnPartsFollowTheStepThatFits");
    if (!screen)
        return;
    const int qtDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    ASSERT_EQ(ui::screenDpi(), qtDpi);
    const QRect area(0, 0, 1280, 720);
    ui::ScopedScreenAreaOverride onScreen(area);
    const QFont platformFont = QApplication::font();
    QCheckBox before;
    const int indicatorBefore = before.style()->pixelMetric(QStyle::PM_IndicatorWidth);

    ui::fitDpiToScreen(QSize(850, 600));
    const float scale = ui::measureUiScale();
    EXPECT_LE(ui::S(850, scale), area.width());
    EXPECT_LE(ui::S(600, scale), area.height());
    const int ours = ui::screenDpi();
    ASSERT_LT(ours, qtDpi) << "no screen here fits the window at its DPI";

    const int asked = qRound(platformFont.pointSizeF() * ours / 72.0);
    EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), asked);
    EXPECT_EQ(QFontInfo(QToolTip::font()).pixelSize(), asked);
    QTreeWidget tree;
    tree.setHeaderLabels({QStringLiteral("Wijzigingsdatum"), QStringLiteral("Grootte (KB)")});
    EXPECT_EQ(QFontInfo(tree.header()->font()).pixelSize(), asked);
    // The header is as tall as its text at our step needs, as at a screen of our DPI.
    EXPECT_LE(tree.header()->sizeHint().height(), QFontMetrics(ui::uiFont(9)).height() * 2);
    QCheckBox box(QStringLiteral("Select All"));
    EXPECT_EQ(box.style()->pixelMetric(QStyle::PM_IndicatorWidth), qRound(double(indicatorBefore) * ours / qtDpi));

    // The file chooser and a resizable dialog opened off screen or too large come inside.
    QWidget parent;
    parent.setGeometry(900, 500, 400, 300);
    QFileDialog chooser(&parent, QStringLiteral("Add Videos"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QDialog large;
    large.resize(2000, 1500);
    large.move(-300, 400);
    for (QWidget* w : {static_cast<QWidget*>(&chooser), static_cast<QWidget*>(&large)}) {
        w->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << w->metaObject()->className();
        w->hide();
    }
}
