// HEIC files whose media data is laid out otherwise than the phones lay theirs: items in
// several media data boxes, tiles stored in another order than the grid's. The repairs read
// where each item lies from the file, so the output shows the original's picture.
#include "grid_heic.h"
#include "heic_repair_steps.h"
#include "tests/support/heic_state.h"
#include "photo/heic/heic_items.h"

#include "common/byte_reader.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace heictest;
using namespace testsupport;

namespace {

class HeicLayout : public HeicRepairSteps {
protected:
    QString damaged(const QString& suffix, const QByteArray& bytes) {
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const QString input = scratchDir() + QStringLiteral("/IMG_0042.") + suffix;
        EXPECT_TRUE(writeAll(input, bytes));
        return input;
    }
};

// The grid's tiles, in the grid's order.
std::vector<uint32_t> gridTiles(const QString& path) {
    ByteReader f(path);
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    heic::primaryItem(f, heic::childBox(f, 0, f.size(), "meta"), tileWidth, tileHeight, tiles);
    return tiles;
}

// The box zeroed, or its payload alone (`keepHeader`).
QByteArray zeroed(QByteArray b, const char* type, bool inMeta, bool keepHeader = false) {
    const int64_t at = gridheic::findBox(b, type, inMeta);
    if (at < 0)
        return {};
    const int size = int(uint8_t(b[int(at)])) << 24 | uint8_t(b[int(at + 1)]) << 16 | uint8_t(b[int(at + 2)]) << 8 |
                     uint8_t(b[int(at + 3)]);
    const int from = keepHeader ? 8 : 0;
    b.replace(int(at) + from, size - from, QByteArray(size - from, '\0'));
    return b;
}

}  // namespace

// Two phones' grids with each item kind in a media data box of its own (the Exif block, the
// thumbnail or XMP packet, the tiles): with their item locations zeroed, cut at 70 %, and
// with the head zeroed and the file's own original as the sample, each is brought back as
// the file of one media data box is.
TEST_F(HeicLayout, ItemsInSeveralMediaDataBoxes) {
    struct File {
        const char* name;
        std::vector<uint32_t> newBox;  // items that begin a box of their own
    };
    const File files[] = {{kIphone8, {51, 1}}, {kIphone11, {51, 1}}};
    for (const File& file : files) {
        const QString original = phoneFile(file.name);
        const QImage expected = gridheic::decode(original);
        ASSERT_FALSE(expected.isNull());
        const QString suffix = QFileInfo(original).suffix();
        const QString split = scratchDir() + QStringLiteral("/split.") + suffix;
        const QByteArray bytes = gridheic::withItemsRearranged(original, {}, file.newBox);
        ASSERT_TRUE(writeAll(split, bytes));
        ASSERT_TRUE(gridheic::decode(split) == expected) << "the same photo";
        const int64_t cut = bytes.size() * 7 / 10;
        struct Case {
            const char* what;
            QByteArray input;
            bool withSample;
        };
        const Case cases[] = {{"item locations zeroed", zeroed(bytes, "iloc", true, true), false},
                              {"cut at 70 %", bytes.left(int(cut)), false},
                              {"head zeroed", zeroed(zeroed(bytes, "meta", false), "ftyp", false), true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ": " + c.what);
            ASSERT_FALSE(c.input.isEmpty());
            const QString input = damaged(suffix, c.input);
            const QString name = c.withSample ? sampleRepair(input, split) : batchRepair(input);
            ASSERT_FALSE(name.isEmpty()) << "no output";
            ASSERT_NE(name, QStringLiteral("taken whole"));
            QString errors;
            const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name, &errors);
            ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
            if (std::string(c.what) != "cut at 70 %") {
                EXPECT_TRUE(rebuilt == expected) << "pixels differ";
                EXPECT_EQ(gState.rowsLost.value(name), 0);
                continue;
            }
            // A grid keeps its whole rows before the cut; a single picture those its data decode.
            ASSERT_EQ(rebuilt.width(), expected.width());
            const int lost = gState.rowsLost.value(name);
            ASSERT_GT(lost, 0);
            if (rebuilt.height() < expected.height()) {
                EXPECT_EQ(lost, expected.height() - rebuilt.height());
                EXPECT_TRUE(rebuilt == expected.copy(0, 0, expected.width(), rebuilt.height())) << "pixels differ";
            } else {
                const int kept = expected.height() - lost;
                EXPECT_TRUE(rebuilt.copy(0, 0, rebuilt.width(), kept) == expected.copy(0, 0, expected.width(), kept))
                    << "rows kept that differ";
            }
        }
    }
}

// A phone's grid whose tiles lie in the media data in reverse order, cut at 70 %: the batch
// places each tile by the grid's references and its item location, so every tile it keeps
// is the original's own (the cut takes the grid's top rows, stored last).
TEST_F(HeicLayout, TilesStoredInAnotherOrderKeepTheirPlaces) {
    const QString original = phoneFile(kIphone8);
    const QImage expected = gridheic::decode(original);
    ASSERT_FALSE(expected.isNull());
    std::vector<uint32_t> tiles = gridTiles(original);
    ASSERT_EQ(tiles.size(), 48u);
    // The Exif block and the thumbnail first, as the phone stores them, then the tiles.
    std::vector<uint32_t> order = {50, 51};
    order.insert(order.end(), tiles.rbegin(), tiles.rend());
    const QByteArray bytes = gridheic::withItemsRearranged(original, order, {});
    const QString stored = scratchDir() + QStringLiteral("/reversed.heic");
    ASSERT_TRUE(writeAll(stored, bytes));
    ASSERT_TRUE(gridheic::decode(stored) == expected) << "the same photo";
    const QString input = damaged(QStringLiteral("heic"), bytes.left(bytes.size() * 7 / 10));
    const QString name = batchRepair(input);
    ASSERT_FALSE(name.isEmpty()) << "no output";
    ASSERT_NE(name, QStringLiteral("taken whole"));
    QString errors;
    const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name, &errors);
    ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
    ASSERT_EQ(rebuilt.width(), expected.width());
    ASSERT_LT(rebuilt.height(), expected.height());
    // The rows that survive are the grid's last ones.
    const int top = expected.height() - rebuilt.height();
    EXPECT_TRUE(rebuilt == expected.copy(0, top, expected.width(), rebuilt.height())) << "tiles out of place";
    EXPECT_EQ(gState.rowsLost.value(name), top);
}
