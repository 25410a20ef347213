#include "ui/scale.h"
#include "ui/stretch.h"
#include "ui/style.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTreeWidget>
#include <array>
#include <set>
#include <gtest/gtest.h>

TEST(Scale, DpiSnapsUpBetweenSteps) {
    const struct { int dpi; float scale; } cases[] = {
        {72, 0.75f}, {96, 1.0f}, {100, 1.25f}, {110, 1.25f}, {120, 1.25f},
        {130, 1.5f}, {144, 1.5f}, {168, 1.75f}, {192, 2.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ui::snapUiScale(c.dpi), c.scale) << c.dpi << " DPI";
}

TEST(Scale, FolderPerScaleStep) {
    const struct { float scale; const char* brimlow; const char* quorrin; } cases[] = {
        {0.75f, "", ""},
        {1.0f, "96-DPI", "96-DPI"},
        {1.25f, "120-DPI", "125-DPI"},
        {1.2500001f, "120-DPI", "125-DPI"},  // rounds to 1.25 at six digits
        {1.4f, "", ""},
        {1.5f, "144-DPI", "144-DPI"},
        {2.0f, "144-DPI", "144-DPI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::imageScaleFolder(c.scale, ui::kBrimlowFolders), QString(c.brimlow)) << c.scale;
        EXPECT_EQ(ui::imageScaleFolder(c.scale, ui::kQuorrinFolders), QString(c.quorrin)) << c.scale;
    }
    EXPECT_EQ(ui::imagePath(1.0f, ui::kBrimlowFolders, "OK- Normal.png"), ":/images/96-DPI/OK- Normal.png");
    EXPECT_TRUE(ui::imagePath(0.75f, ui::kBrimlowFolders, "16.png").isEmpty());
}

TEST(Scale, ValuesAreTruncatedNotRounded) {
    EXPECT_EQ(ui::S(514, 1.25f), 642);
    EXPECT_EQ(ui::S(30, 1.25f), 37);
    EXPECT_EQ(ui::S(510, 1.25f), 637);
    EXPECT_EQ(ui::S(321, 1.25f), 401);
    EXPECT_EQ(ui::S(497, 1.25f), 621);
    const struct { float scale; int w, h; } sizes[] = {
        {0.75f, 373, 130}, {1.25f, 622, 217}, {1.5f, 747, 261}, {2.0f, 996, 348}};
    for (const auto& c : sizes) {
        QLabel widget;
        ui::applyRect(&widget, QRect(10, 7, 498, 174), c.scale);
        EXPECT_EQ(widget.size(), QSize(c.w, c.h)) << c.scale;
        EXPECT_EQ(widget.minimumSize(), widget.maximumSize()) << "applyRect fixes the size";
        EXPECT_EQ(widget.pos(), QPoint(ui::S(10, c.scale), ui::S(7, c.scale)));
    }
}

TEST(Scale, DpiOverrideDrivesScaleAndFont) {
    const int natural = ui::screenDpi();
    {
        ui::ScopedDpiOverride dpi(144);
        EXPECT_EQ(ui::screenDpi(), 144);
        EXPECT_FLOAT_EQ(ui::measureUiScale(), 1.5f);
        EXPECT_EQ(ui::uiFont(10, QFont::Bold).pixelSize(), 20);
    }
    EXPECT_EQ(ui::screenDpi(), natural);
    ui::ScopedDpiOverride dpi(96);
    const QFont font = ui::uiFont(10, QFont::Bold);
    EXPECT_EQ(font.pixelSize(), 13);
    // The family must really be installed, or every layout would be measured with a fallback.
    EXPECT_EQ(QFontInfo(font).family(), ui::kUiFontFamily);
}

TEST(Style, EveryScriptRendersFromTheFamilyList) {
    EXPECT_EQ(ui::kUiFontFamily, QStringLiteral("DejaVu Sans"));
    const QFont font = ui::uiFont(10);
    // German, Japanese, Chinese, Korean and Hindi words for "repair" and "file".
    for (const QString& text : {QStringLiteral("Reparatur \u00fc\u00df"), QStringLiteral("\u4fee\u5fa9\u30d5\u30a1\u30a4\u30eb"),
                               QStringLiteral("\u4fee\u590d\u6587\u4ef6"), QStringLiteral("\ubcf5\uad6c \ud30c\uc77c"),
                               QStringLiteral("\u092e\u0930\u092e\u094d\u092e\u0924 \u092b\u093c\u093e\u0907\u0932")}) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // A run set by the first family carries the whole list's name.
            const QString family = run.rawFont().familyName().section(QLatin1Char(','), 0, 0);
            EXPECT_TRUE(ui::kUiFontFamilies.contains(family)) << family.toStdString() << " for " << text.toStdString();
            for (quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "a box in " << text.toStdString();
        }
    }
}

// A window laid out for 200x100 and shown at 300x160: lists and spanning strips grow, what
// stands right or below the middle follows those edges, what is centred stays centred, and a
// panel's own widgets do the same; rectangles the layout sets anew while stretched, and the
// way back to the design size, give the same places as the first time.
TEST(Stretch, ListsGrowEdgeWidgetsFollowAndItHoldsWhenTheLayoutRunsAgain) {
    QWidget window;
    window.resize(200, 100);
    auto* strip = new QLabel(&window);
    auto* list = new QTreeWidget(&window);
    auto* corner = new QPushButton(&window);
    auto* centred = new QPushButton(&window);
    auto* left = new QPushButton(&window);
    auto* panel = new QWidget(&window);
    auto* panelCorner = new QPushButton(panel);
    const QRect stripAt(0, 0, 200, 10), listAt(10, 20, 80, 40), cornerAt(170, 80, 20, 10),
        centredAt(90, 45, 20, 10), leftAt(10, 80, 20, 10), panelAt(0, 0, 200, 100), panelCornerAt(180, 0, 20, 10);
    const auto layOut = [&] {
        strip->setGeometry(stripAt);
        list->setGeometry(listAt);
        ui::applyRect(corner, cornerAt, 1.0f);  // fixed size, as the layout tables set it
        centred->setGeometry(centredAt);
        left->setGeometry(leftAt);
        panel->setGeometry(panelAt);
        panelCorner->setGeometry(panelCornerAt);
    };
    const auto expectStretched = [&] {
        EXPECT_EQ(strip->geometry(), QRect(0, 0, 300, 10));
        EXPECT_EQ(list->geometry(), QRect(10, 20, 180, 100));
        EXPECT_EQ(corner->geometry(), QRect(270, 140, 20, 10));
        EXPECT_EQ(corner->maximumSize(), QSize(20, 10));
        EXPECT_EQ(centred->geometry(), QRect(140, 75, 20, 10));
        EXPECT_EQ(left->geometry(), QRect(10, 140, 20, 10));
        EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 160));
        EXPECT_EQ(panelCorner->geometry(), QRect(280, 0, 20, 10));
    };
    layOut();
    window.setFixedSize(300, 160);
    ui::stretchLayout(&window, QSize(200, 100));
    expectStretched();
    ui::stretchLayout(&window, QSize(200, 100));
    expectStretched();
    // The layout runs again (another language) and moves some widgets back; a link's text
    // changes its width only.
    layOut();
    corner->setFixedWidth(30);
    ui::stretchLayout(&window, QSize(200, 100));
    EXPECT_EQ(corner->geometry(), QRect(270, 140, 30, 10));
    corner->setFixedWidth(20);
    ui::stretchLayout(&window, QSize(200, 100));
    expectStretched();
    window.setFixedSize(200, 100);
    ui::stretchLayout(&window, QSize(200, 100));
    EXPECT_EQ(list->geometry(), listAt);
    EXPECT_EQ(corner->geometry(), cornerAt);
    EXPECT_EQ(centred->geometry(), centredAt);
    EXPECT_EQ(panelCorner->geometry(), panelCornerAt);
}
