// HEIC files cut short and files whose items lie in several extents, of every maker's
// layout, repaired as the batch and the Advance Repair do and checked as a user would:
// libheif shows the output, and the rows it keeps are the original's.
#include "grid_heic.h"
#include "heic_repair_steps.h"
#include "tests/support/heic_state.h"
#include "tests/support/run_tool.h"
#include "photo/heic/heic_items.h"

#include "common/byte_reader.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace heictest;
using namespace testsupport;

namespace {

using HeicCut = HeicRepairSteps;

// The stored rows of the original a cut at `cut` bytes leaves whole: for a grid, the longest
// run of rows whose tiles all lie before the cut (first row and height); {-1, 0} for a
// picture that is no grid.
std::pair<int, int> survivingBand(const QString& original, int64_t cut) {
    ByteReader f(original);
    const heic::Box meta = heic::childBox(f, 0, f.size(), "meta");
    heic::Iloc loc;
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    heic::primaryItem(f, meta, tileWidth, tileHeight, tiles);
    heic::Grid grid;
    if (tiles.empty() || !heic::fileGrid(f, grid) || !gridheic::readIloc(original, loc))
        return {-1, 0};
    auto survives = [&](uint32_t id) {
        for (const heic::Item& item : loc.items)
            if (item.id == id)
                return item.base + item.extents.back().offset + item.extents.back().length <= uint64_t(cut);
        return false;
    };
    int best = 0, first = 0;
    for (int r = 0, run = 0; r < grid.rows; ++r) {
        const auto row = tiles.begin() + r * grid.columns;
        run = std::all_of(row, row + grid.columns, survives) ? run + 1 : 0;
        if (run > best)
            best = run, first = r - run + 1;
    }
    const int top = first * tileHeight;
    return {top, std::min<int>(int(grid.height), (first + best) * tileHeight) - top};
}

// Whether the cut takes some of the primary picture's data (any tile of a grid).
bool primaryCut(const QString& original, int64_t cut) {
    ByteReader f(original);
    const heic::Box meta = heic::childBox(f, 0, f.size(), "meta");
    heic::Iloc loc;
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    const uint32_t primary = heic::primaryItem(f, meta, tileWidth, tileHeight, tiles);
    if (tiles.empty())
        tiles.push_back(primary);
    if (!gridheic::readIloc(original, loc))
        return false;
    for (const heic::Item& item : loc.items)
        if (std::find(tiles.begin(), tiles.end(), item.id) != tiles.end() && item.method == 0 &&
            item.base + item.extents.back().offset + item.extents.back().length > uint64_t(cut))
            return true;
    return false;
}

}  // namespace

// Phone grids of three makers (one stores its first tile last), a single picture, libheif's
// own, a camera's 10-bit 4:2:2 one, a stereo pair and a picture with its depth map, cut at
// 50, 70 and 90 % (the pairs at 30 % too, inside their first picture): the batch brings each
// back, "Partly repaired" with the rows it lost counted where the cut reached the picture
// and the pictures it lost counted where the cut took the pair's second eye or the depth
// map, and the rows it keeps are the original's, pixel for pixel. A cut that takes only the
// thumbnail (the single pictures at 90 %) leaves the photo whole. Single pictures of 10 bits
// and of 4:2:2 are cut alike, and single pictures with flipped bits before the cut keep only
// the rows above where the flips show.
TEST_F(HeicCut, EveryLayoutCutShortKeepsWhatSurvives) {
    struct Case {
        QString file;
        std::vector<int> percents;
        int otherPictures;  // the photo's pictures besides its main one and thumbnail, all stored after it
        int flipsAt = 0;    // where 16 bits of the picture's data are flipped, in % of the file (0: none)
    };
    const Case cases[] = {{phoneFile(kIphone8), {50, 70, 90}, 0},
                          {phoneFile(kIphone11), {50, 70, 90}, 0},
                          {phoneFile("hmd-nokia-8.3-5g-hdr.heif"), {50, 70, 90}, 0},
                          {phoneFile("nokia-sample-cheers-1440x960.heic"), {50, 70, 90}, 0},
                          {media(QStringLiteral("heif_single.heic")), {50, 70, 90}, 0},
                          {media(QStringLiteral("camera-10bit-422.hif")), {50, 70, 90}, 0},
                          {media(QStringLiteral("stereo-pair.heic")), {30, 50, 70, 90}, 1},
                          {media(QStringLiteral("depth-pair.heic")), {30, 50, 70, 90}, 1},
                          {media(QStringLiteral("single_10bit.heic")), {50, 70, 90}, 0},
                          {media(QStringLiteral("single_422.heic")), {50, 70, 90}, 0},
                          {media(QStringLiteral("heif_single.heic")), {50, 70}, 0, 20},
                          {media(QStringLiteral("heif_single.heic")), {70}, 0, 45},
                          {media(QStringLiteral("heif_single.heic")), {70}, 0, 60},
                          {media(QStringLiteral("single_10bit.heic")), {50, 70}, 0, 30},
                          {media(QStringLiteral("single_10bit.heic")), {70}, 0, 45},
                          {media(QStringLiteral("single_422.heic")), {50, 70}, 0, 20},
                          {media(QStringLiteral("single_422.heic")), {70}, 0, 45},
                          {media(QStringLiteral("camera-10bit-422.hif")), {50, 70}, 0, 20},
                          {media(QStringLiteral("camera-10bit-422.hif")), {70}, 0, 45}};
    for (const Case& c : cases) {
        const QString& original = c.file;
        const QImage expected = gridheic::decode(original);
        ASSERT_FALSE(expected.isNull());
        {
            ByteReader f(original);
            ASSERT_FALSE(heic::shownQuarterTurned(f)) << "the stored rows are the rows shown";
        }
        QByteArray bytes = readAll(original);
        // Flipped bits before the cut: one in each of 16 bytes in a row.
        for (int i = 0; c.flipsAt > 0 && i < 16; ++i) {
            const int at = int(int64_t(bytes.size()) * c.flipsAt / 100) + i;
            bytes[at] = char(bytes[at] ^ char(1 << (i % 8)));
        }
        for (const int percent : c.percents) {
            SCOPED_TRACE(QFileInfo(original).fileName().toStdString() + " cut at " + std::to_string(percent) + " %" +
                         (c.flipsAt > 0 ? ", flipped bits at " + std::to_string(c.flipsAt) + " %" : std::string()));
            resetHeicState();
            QDir(outputDir()).removeRecursively();
            const int64_t cut = int64_t(bytes.size()) * percent / 100;
            const QString input = scratchDir() + QStringLiteral("/IMG_0042.") + QFileInfo(original).suffix();
            ASSERT_TRUE(writeAll(input, bytes.left(int(cut))));
            const QString name = batchRepair(input);
            ASSERT_FALSE(name.isEmpty()) << "no output";
            ASSERT_NE(name, QStringLiteral("taken whole"));
            QString errors;
            const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name, &errors);
            ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
            const int lost = gState.rowsLost.value(name);
            ASSERT_EQ(lost > 0, primaryCut(original, cut) || c.flipsAt > 0) << "listed as partly repaired";
            EXPECT_EQ(gState.picturesLost.value(name), c.otherPictures) << "pictures listed as lost";
            ASSERT_EQ(rebuilt.width(), expected.width());
            const auto [top, height] = survivingBand(original, cut);
            if (top >= 0) {
                // A grid shows only its whole rows.
                ASSERT_EQ(rebuilt.height(), height);
                EXPECT_EQ(lost, expected.height() - height);
                EXPECT_TRUE(rebuilt == expected.copy(0, top, expected.width(), height)) << "pixels differ";
            } else {
                // A single picture shows all its rows; those below what its data decodes are lost.
                ASSERT_EQ(rebuilt.height(), expected.height());
                const int kept = expected.height() - lost;
                ASSERT_GT(kept, 0);
                int same = 0;
                while (same < rebuilt.height() &&
                       rebuilt.copy(0, same, rebuilt.width(), 1) == expected.copy(0, same, expected.width(), 1))
                    ++same;
                EXPECT_GE(same, kept) << "rows kept that differ";
                // Blocks are told apart a band of 64 rows at a time, and the filters reach a few
                // rows past them: no more is counted lost of what shows as the original's.
                EXPECT_LE(same - kept, 64 + 16) << "rows counted lost that show as the original's";
            }
        }
    }
}

// A layout whose header follows its media data loses it with any cut: the Advance Repair
// with a sample of the phone (its own original here) brings back the whole rows of tiles,
// which a viewer shows turned a quarter: the stored top rows are its right-hand side.
TEST_F(HeicCut, AHeaderAfterTheTilesComesFromASample) {
    const QString original = phoneFile(kMdatFirst);
    const QImage expected = gridheic::decode(original);
    ASSERT_FALSE(expected.isNull());
    const QByteArray bytes = readAll(original);
    for (const int percent : {50, 70, 90}) {
        SCOPED_TRACE("cut at " + std::to_string(percent) + " %");
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const int64_t cut = int64_t(bytes.size()) * percent / 100;
        const QString input = scratchDir() + QStringLiteral("/IMG_0042.heic");
        ASSERT_TRUE(writeAll(input, bytes.left(int(cut))));
        ASSERT_TRUE(batchRepair(input).isEmpty()) << "no header to rebuild from";
        const QString name = sampleRepair(input, original);
        ASSERT_FALSE(name.isEmpty()) << "no output";
        const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
        const auto [top, height] = survivingBand(original, cut);
        ASSERT_EQ(top, 0);
        ASSERT_EQ(rebuilt.size(), QSize(height, expected.height()));
        EXPECT_TRUE(rebuilt == expected.copy(expected.width() - height, 0, height, expected.height())) << "pixels differ";
        EXPECT_EQ(gState.rowsLost.value(name), expected.width() - height);
    }
}

// A photo whose header boxes were zeroed, rebuilt with its own original as the sample, where
// the items lie in two extents each in the sample, in the damaged file or in both; and such
// a file cut at 70 %, which the batch rebuilds in its own layout. The picture is the
// original's.
TEST_F(HeicCut, ItemsInSeveralExtentsAreRebuilt) {
    for (const char* file : {kIphone8, "hmd-nokia-8.3-5g-hdr.heif"}) {
        const QString original = phoneFile(file);
        const QImage expected = gridheic::decode(original);
        ASSERT_FALSE(expected.isNull());
        const QString suffix = QFileInfo(original).suffix();
        const QString pieces = scratchDir() + QStringLiteral("/pieces.") + suffix;
        ASSERT_TRUE(writeAll(pieces, gridheic::withItemsInTwoExtents(original)));
        ASSERT_TRUE(gridheic::decode(pieces) == expected) << "the same photo";
        heic::Iloc loc;
        ASSERT_TRUE(gridheic::readIloc(pieces, loc));
        ASSERT_EQ(loc.items.front().extents.size(), 2u);
        auto headerZeroed = [](QByteArray b) {
            for (const char* type : {"ftyp", "meta"}) {
                const int64_t at = gridheic::findBox(b, type, false);
                if (at < 0)
                    continue;
                const uint32_t size = uint32_t(uint8_t(b[int(at)])) << 24 | uint8_t(b[int(at + 1)]) << 16 |
                                      uint8_t(b[int(at + 2)]) << 8 | uint8_t(b[int(at + 3)]);
                b.replace(int(at), int(size), QByteArray(int(size), '\0'));
            }
            return b;
        };
        struct Case {
            const char* what;
            QString damagedFrom, sample;
        };
        const Case cases[] = {{"sample in pieces", original, pieces},
                              {"damaged file in pieces", pieces, original},
                              {"both in pieces", pieces, pieces}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.what);
            resetHeicState();
            QDir(outputDir()).removeRecursively();
            const QString input = scratchDir() + QStringLiteral("/IMG_0042.") + suffix;
            ASSERT_TRUE(writeAll(input, headerZeroed(readAll(c.damagedFrom))));
            const QString name = sampleRepair(input, c.sample);
            ASSERT_FALSE(name.isEmpty()) << "no output";
            EXPECT_TRUE(gridheic::decode(outputDir() + QLatin1Char('/') + name) == expected) << "pixels differ";
            EXPECT_EQ(gState.rowsLost.value(name), 0);
        }
        SCOPED_TRACE(std::string(file) + ": cut in pieces");
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const QByteArray b = readAll(pieces);
        const QString input = scratchDir() + QStringLiteral("/IMG_0042.") + suffix;
        ASSERT_TRUE(writeAll(input, b.left(b.size() * 7 / 10)));
        const QString name = batchRepair(input);
        ASSERT_FALSE(name.isEmpty()) << "no output";
        const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
        const auto [top, height] = survivingBand(pieces, b.size() * 7 / 10);
        ASSERT_GT(height, 0);
        EXPECT_TRUE(rebuilt == expected.copy(0, top, expected.width(), height)) << "pixels differ";
        EXPECT_EQ(gState.rowsLost.value(name), expected.height() - height);
    }
}

// A stereo pair of grids ('ster' group of two grid items, the second eye's 25 tiles stored
// after the first eye's 48), cut where the second eye lost some tiles: the batch, and the
// Advance Repair with the original as the sample, keep the first eye whole and leave the
// second out with its references, counted as a picture lost, so that heif-convert reads
// every picture the output holds.
TEST_F(HeicCut, AStereoPairOfGridsKeepsNoBrokenEye) {
    gridheic::Spec spec;
    spec.secondEyeTiles = 25;
    const QByteArray bytes = gridheic::build(spec);
    const QString original = scratchDir() + QStringLiteral("/stereo-grid.heic");
    ASSERT_TRUE(writeAll(original, bytes));
    const QImage expected = gridheic::decode(original);
    ASSERT_FALSE(expected.isNull());
    const ToolResult info = runTool(QStringLiteral("heif-info"), {original}, 60000);
    ASSERT_EQ(info.out.count(QLatin1String("image: ")), 2) << info.out.toStdString();
    // The second eye's tiles lie in the last third of the media data.
    const int64_t eyeStart = gridheic::ilocExtents(bytes).at(gridheic::entryCount(spec) - 24).first;
    for (const int percent : {85, 95}) {
        for (const bool withSample : {false, true}) {
            SCOPED_TRACE("cut at " + std::to_string(percent) + (withSample ? " %, Advance Repair" : " %, batch"));
            const int64_t cut = int64_t(bytes.size()) * percent / 100;
            ASSERT_GT(cut, eyeStart);
            resetHeicState();
            QDir(outputDir()).removeRecursively();
            const QString input = scratchDir() + QStringLiteral("/IMG_0042.heic");
            ASSERT_TRUE(writeAll(input, bytes.left(int(cut))));
            const QString name = withSample ? sampleRepair(input, original) : batchRepair(input);
            ASSERT_FALSE(name.isEmpty()) << "no output";
            const QString output = outputDir() + QLatin1Char('/') + name;
            EXPECT_TRUE(gridheic::decode(output) == expected) << "the first eye is whole";
            EXPECT_EQ(gState.picturesLost.value(name), 1);
            const ToolResult shown = runTool(QStringLiteral("heif-info"), {output}, 60000);
            EXPECT_EQ(shown.out.count(QLatin1String("image: ")), 1) << shown.out.toStdString();
            const QString png = scratchDir() + QStringLiteral("/eye.png");
            const ToolResult converted = runTool(QStringLiteral("heif-convert"), {output, png}, 120000);
            EXPECT_EQ(converted.exitCode, 0) << converted.err.toStdString();
        }
    }
}
