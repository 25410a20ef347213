// Tile scan, camera layout and box order of damaged and healthy HEIC files.
#include "grid_heic.h"
#include "tests/support/heic_state.h"
#include "photo/heic/heic_layouts.h"
#include "tests/support/builders.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace heictest;
using namespace testsupport;

namespace {

// Runs the HEIC analysis of jpg_repair on phone files, generated grids and hand-made chains of
// units, and checks what it leaves behind: the return value, the lengths in the engine's
// tileOffsets, and the global gState. That state outlives an engine, so the fixture resets it
// around each test, and loops that analyse several files reset it again before each case.
// Generated bytes are first written to the scratch directory because the analysis takes a path. A
// separate test at the end decodes generated grids with libheif, so the layouts the other tests
// rely on are known to be valid pictures.
class HeicAnalysis : public ::testing::Test {
protected:
    void SetUp() override { resetHeicState(); }
    void TearDown() override { resetHeicState(); }

    // Calls that keep the default name overwrite the same file, so a test has one case on disk at
    // a time. A failed write is reported but does not stop the test, and the path is returned all
    // the same.
    QString write(const QByteArray& bytes, const char* name = "case.heic") {
        const QString path = scratchDir() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(writeAll(path, bytes));
        return path;
    }
};

TEST_F(HeicAnalysis, PhoneFiles) {
    struct Case {
        const char* file;
        int answer, count;
        // Indexes of the layout flags expected to be set, as setFlags() lists them; an empty list
        // means the tile count matched no layout.
        std::vector<int> flags;
        int orderA, orderB;
    };
    const Case cases[] = {
        {kIphone8, 1, 48, {1}, 1, 0},
        {kMdatFirst, 1, 49, {6}, 0, 1},
        {kIphone11, 0, 0, {}, 0, 0},  // its slices begin 26 01 AD 88: no tile signature
        {kMalformed[0], 0, 0, {}, 0, 0},
        {kMalformed[1], 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Needed before each file: the third case expects zeros, and the one before it leaves a
        // count of 49 and flag 6.
        resetHeicState();
        jpg_repair engine;
        EXPECT_EQ(engine.AnalyseHeic(phoneFile(c.file)), c.answer);
        EXPECT_EQ(gState.heicTileCount, c.count);
        EXPECT_EQ(setFlags(), c.flags);
        EXPECT_EQ(gState.heicBoxOrderA, c.orderA);
        EXPECT_EQ(gState.heicBoxOrderB, c.orderB);
        EXPECT_EQ(engine.fileName, QString::fromLatin1(c.file));
        // The damaged file stays open for the rebuild.
        EXPECT_TRUE(gState.heicSourceFile.isOpen());
    }
}

TEST_F(HeicAnalysis, MetaFirstPhoneFileKeepsItsOwnTileLengths) {
    const QString path = phoneFile(kIphone8);
    jpg_repair engine;
    ASSERT_EQ(engine.AnalyseHeic(path), 1);
    EXPECT_EQ(gState.heicIinfOffset, 100);  // 34-byte hdlr
    EXPECT_EQ(heic::layoutNameForCount(gState.heicTileCount), QStringLiteral("standard"));
    const auto extents = gridheic::ilocExtents(readAll(path));
    // Despite its name, tileOffsets holds lengths: it is compared with the second half of each
    // iloc extent. Item IDs start at 1 and the array at 0, so tile k is entry k - 1.
    for (int k = 1; k <= 48; ++k)
        EXPECT_EQ(uint32_t(engine.tileOffsets[size_t(k - 1)]), extents.at(k).second) << "tile " << k;
    // The entry after the last tile stays zero, so nothing beyond the 48 tiles was recorded.
    EXPECT_EQ(engine.tileOffsets[48], 0);
}

// The steps share one engine and are not separated by a reset: each checks what the previous one
// left in gState, so their order matters.
TEST_F(HeicAnalysis, CountSampleTilesClosesAndSampleWalkTakesOnlyTheOrder) {
    jpg_repair engine;
    EXPECT_EQ(engine.CountSampleTiles(phoneFile(kMdatFirst)), 49);
    EXPECT_EQ(setFlags(), std::vector<int>{6});
    EXPECT_FALSE(gState.heicSourceFile.isOpen());
    EXPECT_EQ(gState.heicBoxOrderB, 0);  // no box walk here

    // A marker that no scan of this file would give (it has 48 tiles), so a box walk that also
    // counted tiles would show.
    gState.heicTileCount = 7;
    // The return value is 0 even though order A is found; the result is in gState, with the
    // sample's offset in a field apart from the damaged file's heicIinfOffset.
    EXPECT_EQ(engine.ScanSampleHeicBoxes(phoneFile(kIphone8)), 0);
    EXPECT_EQ(gState.heicBoxOrderA, 1);
    EXPECT_EQ(gState.heicSampleIinfOffset, 100);
    EXPECT_EQ(gState.heicTileCount, 7);
    EXPECT_EQ(setFlags(), std::vector<int>{6});

    // Tile count of the damaged file without a new classification.
    engine.CountHeicTiles(phoneFile(kIphone8));
    // The count is replaced, but flag 6 from the earlier sample remains, although 48 tiles would
    // classify as flag 1.
    EXPECT_EQ(gState.heicTileCount, 48);
    EXPECT_EQ(setFlags(), std::vector<int>{6});
    EXPECT_TRUE(gState.heicSourceFile.isOpen());

    // A file that cannot be opened gives 0 and also clears the flag left by the last sample.
    EXPECT_EQ(engine.CountSampleTiles(QStringLiteral("/nonexistent/x.heic")), 0);
    EXPECT_TRUE(setFlags().empty());
}

TEST_F(HeicAnalysis, LayoutNames) {
    const std::pair<int, const char*> cases[] = {
        {6, "standard_selfie"}, {35, "standard_selfie"}, {48, "standard"},
        {36, "square_Iphone_OR_selfieThreeRatioFour_Android"}, {25, "square_selfieIphone_OR_FullPhotoAndroid"},
        {71, "Three_RatioFour"}, {433, "High_MP_Camera"}, {43, "selfie_four_ratio_five"}, {47, ""}, {0, ""},
    };
    // Counts must match exactly: 47, one short of "standard", gives an empty name and not the
    // nearest layout.
    for (auto [count, name] : cases)
        EXPECT_EQ(heic::layoutNameForCount(count), QString::fromLatin1(name)) << count;
}

// The item count chooses the template's row entry: a count the row names, or the nearest
// one below a larger count (phones add metadata items), as far as the item box holds them.
TEST_F(HeicAnalysis, ItemCountsChooseTheTemplate) {
    using heic::BoxOrder;
    // `entries` is the file's item count and `fitting` the number its item box has room for. With
    // 52 entries and room for 60 the row for 51 is taken; with room for only 51 there is no
    // template. An exact match, as in the first case, is accepted even with `fitting` 0.
    struct Case {
        const char* what;
        BoxOrder order;
        int flag, entries, tiles, fitting;
        int itemCount, tileEntries;  // 0, 0: no template
    };
    const Case cases[] = {
        {"order B 4:3, 51 as named", BoxOrder::B, 6, 51, 49, 0, 49, 48},
        {"order B 4:3, a Samsung S22's 52", BoxOrder::B, 6, 52, 49, 60, 49, 48},
        {"order B 4:3, 74 above the 71-tile row", BoxOrder::B, 6, 74, 71, 100, 71, 70},
        {"below every named count", BoxOrder::B, 6, 50, 49, 60, 0, 0},
        {"more than the item box holds", BoxOrder::B, 6, 52, 49, 51, 0, 0},
        {"order A standard, 58", BoxOrder::A, 1, 58, 48, 60, 49, 48},
        {"order A selfie, 10 takes 9's", BoxOrder::A, 0, 10, 6, 20, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int, heic::kLayoutCount> flags{};
        flags[size_t(c.flag)] = 1;
        const heic::TemplateChoice choice = heic::chooseTemplate(c.order, flags, c.entries, c.tiles, c.fitting);
        EXPECT_EQ(choice.itemCount, c.itemCount);
        EXPECT_EQ(choice.tileEntries, c.tileEntries);
    }
    // Room for exactly 52 of the smallest entries gives 52; a huge box size is capped at the item
    // limit before it becomes an int.
    EXPECT_EQ(heic::entriesThatFit(16 + 52 * heic::kSmallestItemEntry), 52);
    EXPECT_EQ(heic::entriesThatFit(int64_t(1) << 40), int(PhotoLimits::kHeicItems));
}

TEST_F(HeicAnalysis, GeneratedGrids) {
    using gridheic::Order;
    // Count and flags are checked even where the answer is 0, since tiles can be counted and
    // classified while the box order or the item count is refused.
    struct Case {
        const char* what;
        gridheic::Spec spec;
        int answer, count;
        std::vector<int> flags;
        int orderA, orderB, iinfOffset;
    };
    // With the default two extra items the entry count is tiles + grid + 2, so 48 tiles give 51.
    auto spec = [](int tiles, Order order, int hdlr = 34) {
        gridheic::Spec s;
        s.tiles = tiles;
        s.order = order;
        s.hdlrSize = hdlr;
        return s;
    };
    // Order B as the phones write it: the thumbnail's picture follows the tiles and is
    // counted with them, and one Exif item.
    auto phoneB = [&](int tiles, int hdlr = 34) {
        // 48 tiles make 51 entries here too (tiles, grid, thumbnail, one Exif), but the scan
        // counts 49 pictures.
        gridheic::Spec s = spec(tiles, Order::B, hdlr);
        s.thumbnail = true;
        s.extraItems = 1;
        return s;
    };
    gridheic::Spec ilocFirst = spec(48, Order::A);
    ilocFirst.ilocBeforeIdat = true;
    gridheic::Spec idatThenIref = phoneB(48);
    idatThenIref.irefAfterIdat = true;
    gridheic::Spec wrongE = spec(48, Order::A);
    wrongE.extraItems = 1;  // E = 50: fewer items than the layout's tiles and grid need
    gridheic::Spec withExtras = spec(48, Order::A);
    withExtras.extraItems = 8;  // E = 57
    const Case cases[] = {
        {"6 tiles, hdlr 34", spec(6, Order::A), 1, 6, {0}, 1, 0, 100},
        {"25 tiles, hdlr 33", spec(25, Order::A, 33), 1, 25, {3, 12}, 1, 0, 99},
        {"36 tiles", spec(36, Order::A), 1, 36, {2, 9}, 1, 0, 100},
        {"48 tiles", spec(48, Order::A), 1, 48, {1}, 1, 0, 100},
        {"48 tiles, entry count below the template's", wrongE, 0, 48, {1}, 1, 0, 100},
        {"48 tiles, 57 entries (metadata items beyond the template's)", withExtras, 1, 48, {1}, 1, 0, 100},
        {"iloc before idat", ilocFirst, 0, 48, {1}, 0, 0, 100},
        {"order B, iref then idat", phoneB(48), 1, 49, {6}, 0, 1, 0},
        {"order B, idat then iref", idatThenIref, 1, 49, {6}, 0, 1, 0},
        {"order B, 33-byte hdlr", phoneB(48, 33), 0, 49, {6}, 0, 0, 0},
        // The order is recognised, but "standard" has no order-B template.
        {"order-A layout with order B boxes", spec(48, Order::B), 0, 48, {1}, 0, 1, 0},
        {"433 tiles", phoneB(432), 1, 433, {14}, 0, 1, 0},
        {"436 tiles", spec(436, Order::B), 0, 436, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        const QByteArray file = gridheic::build(c.spec);
        ASSERT_FALSE(file.isEmpty());
        jpg_repair engine;
        EXPECT_EQ(engine.AnalyseHeic(write(file)), c.answer);
        EXPECT_EQ(gState.heicTileCount, c.count);
        EXPECT_EQ(setFlags(), c.flags);
        EXPECT_EQ(gState.heicBoxOrderA, c.orderA);
        EXPECT_EQ(gState.heicBoxOrderB, c.orderB);
        EXPECT_EQ(gState.heicIinfOffset, c.iinfOffset);
        // Lengths in file order, the first 435 only.
        const auto extents = gridheic::ilocExtents(file);
        // Bounded by the tiles built and not by the count found: in order B the count includes the
        // thumbnail, while item 49 of a 48-tile file is the grid.
        for (int k = 1; k <= std::min(c.spec.tiles, 435); ++k)
            ASSERT_EQ(uint32_t(engine.tileOffsets[size_t(k - 1)]), extents.at(k).second) << "tile " << k;
    }
}

// A chain of length-prefixed units after some header bytes: tiles, other units, and one
// damaged length field.
QByteArray chain(const std::vector<std::pair<uint32_t, QByteArray>>& units) {
    // The explicit size keeps the zero bytes inside the literal, which would otherwise end the
    // string early.
    QByteArray b = make_box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    for (const auto& [length, body] : units) {
        // The length is written as given and not taken from the body, so a case can make the two
        // disagree.
        put_u32_be(b, length);
        b.append(body);
    }
    return b;
}
// `size` includes the four signature bytes, so it must be at least 4. The filler cannot form
// another signature.
QByteArray tileBody(int size) { return bytes({0x26, 0x01, 0xAF, 0xB0}) + QByteArray(size - 4, '\x11'); }

TEST_F(HeicAnalysis, LengthChain) {
    const QByteArray other = bytes({0x40, 0x01, 0x0C, 0x01}) + QByteArray(12, '\x22');
    struct Case {
        const char* what;
        QByteArray file;
        int count;
        // Expected entries are the length field plus its own four bytes: 20 gives 24. For
        // 0xFFFFFFFC that sum wraps to 0 in 32 bits, and 0x7FFFFFFF is recorded instead.
        std::vector<int32_t> lengths;
    };
    const Case cases[] = {
        {"tiles between other units", chain({{20, tileBody(20)}, {16, other}, {30, tileBody(30)}, {16, other}}), 2,
         {24, 34}},
        // The unit with the wrapping length is counted; the walk ends after it.
        {"length 0xFFFFFFFC", chain({{20, tileBody(20)}, {0xFFFFFFFC, tileBody(20)}, {20, tileBody(20)}}), 2,
         {24, int32_t(0x7FFFFFFF)}},
        {"length past the end", chain({{20, tileBody(20)}, {5000, tileBody(20)}}), 2, {24, 5004}},
        // A zero length steps onto the unit's own first bytes, which are not a length.
        {"length 0", chain({{0, tileBody(20)}}), 1, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        jpg_repair engine;
        // The answer is ignored: these files have no meta box, and only the count and lengths
        // matter.
        engine.AnalyseHeic(write(c.file));
        EXPECT_EQ(gState.heicTileCount, c.count);
        for (size_t k = 0; k < c.lengths.size(); ++k)
            EXPECT_EQ(engine.tileOffsets[k], c.lengths[k]) << k;
    }
}

TEST_F(HeicAnalysis, StopDuringFirstTileSearch) {
    // Tiles far in: the search stops before reaching them.
    const QString path = phoneFile(kIphone8);
    // Must come after the fixture's reset and before the analysis, which is meant to find the
    // request already set.
    gState.stopRequested = 1;
    jpg_repair engine;
    EXPECT_EQ(engine.AnalyseHeic(path), 0);
    EXPECT_EQ(gState.heicTileCount, 0);
    EXPECT_TRUE(setFlags().empty());
    EXPECT_EQ(gState.heicBoxOrderA, 0);
}

}  // namespace

namespace {

// The generated files are what a phone would write: libheif decodes them whole.
TEST(GeneratedGridHeic, HealthyFilesDecode) {
    using gridheic::Order;
    // Each tile covers 64 x 64 pixels, so the sizes follow from the grid: 48 tiles as 8 x 6 give
    // 512 x 384, and 6 as 3 x 2 give 192 x 128.
    struct Case {
        int tiles;
        Order order;
        bool thumbnail;
        int hdlr;
        int width, height;
    };
    const Case cases[] = {
        {6, Order::A, false, 34, 192, 128}, {25, Order::A, false, 33, 320, 320},
        {48, Order::B, true, 34, 512, 384}, {24, Order::B, true, 34, 384, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        gridheic::Spec spec;
        spec.tiles = c.tiles;
        spec.order = c.order;
        spec.thumbnail = c.thumbnail;
        spec.hdlrSize = c.hdlr;
        const QString path = scratchDir() + QStringLiteral("/healthy.heic");
        ASSERT_TRUE(writeAll(path, gridheic::build(spec)));
        QString errors;
        const QImage image = gridheic::decode(path, &errors);
        ASSERT_FALSE(image.isNull()) << errors.toStdString();
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
    }
}

}  // namespace
