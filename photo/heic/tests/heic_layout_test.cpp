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
#include <QImage>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>
#include <malloc.h>
#include <set>
#include <string>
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

// The grid's tiles, in the grid's order, and their size.
std::vector<uint32_t> gridTiles(const QString& path, int* width = nullptr, int* height = nullptr) {
    ByteReader f(path);
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    heic::primaryItem(f, heic::childBox(f, 0, f.size(), "meta"), tileWidth, tileHeight, tiles);
    if (width && height) {
        *width = tileWidth;
        *height = tileHeight;
    }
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

// A hole in the media data leaves tiles the decoder reads only part of: libheif shows the
// rest of each as whatever its memory held, which another run (another load, other threads
// first) finds otherwise. glibc's perturbation fills that memory with a byte of our choice;
// the Advance Repair, with the file's own original as the sample, must give the same output
// and the same rows lost whatever the byte.
TEST_F(HeicLayout, HoleRepairIsTheSameWhateverTheDecoderMemoryHeld) {
    const QString original = phoneFile(kIphone8);
    const QByteArray bytes = gridheic::withEntriesReversed(readAll(original), "iinf");
    ASSERT_FALSE(bytes.isEmpty());
    const QString sample = scratchDir() + QStringLiteral("/variant.heic");
    ASSERT_TRUE(writeAll(sample, bytes));
    const int64_t mdat = gridheic::findBox(bytes, "mdat", false);
    ASSERT_GT(mdat, 0);
    const int holeAt = int(mdat + (bytes.size() - mdat) / 2), hole = 64 * 1024;
    QByteArray holed = bytes;
    holed.replace(holeAt, hole, QByteArray(hole, '\0'));
    // Planes below 32 MiB come from the heap, where the perturbation reaches them. Both are
    // put back however the test ends.
    struct Heap {
        Heap() { mallopt(M_MMAP_THRESHOLD, 32 << 20); }
        ~Heap() {
            mallopt(M_PERTURB, 0);
            mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        }
    } heap;
    std::set<int> rowsLost;
    for (const int fill : {0x01, 0x80, 0xC0, 0xFF}) {
        SCOPED_TRACE("memory filled with " + std::to_string(fill ^ 0xFF));
        mallopt(M_PERTURB, fill);
        const QString name = sampleRepair(damaged(QStringLiteral("heic"), holed), sample);
        mallopt(M_PERTURB, 0);
        ASSERT_FALSE(name.isEmpty()) << "no output";
        rowsLost.insert(gState.rowsLost.value(name));
    }
    EXPECT_EQ(rowsLost.size(), 1u) << "rows lost differ";
    EXPECT_GT(*rowsLost.begin(), 0);
}

// The same grid as other writers number and list it: its tiles numbered in the order they
// lie while the grid's references run backwards, its item locations or its item list in
// another order than the IDs, its tiles stored backwards. Each is damaged as users' files
// are, and both the batch and the Advance Repair (with the file's own original as the
// sample, and with one stored as the phone stores its photos) place every tile by the
// grid's references: a tile kept is the original's own in its own place, and the rows
// counted lost are those that differ. One test per layout, so that they run side by side.
class HeicLayoutOrder : public HeicLayout, public ::testing::WithParamInterface<int> {};

TEST_P(HeicLayoutOrder, TilesKeepTheirPlacesHoweverTheFileNumbersAndListsThem) {
    const QString original = phoneFile(kIphone8);
    const QImage expected = gridheic::decode(original);
    ASSERT_FALSE(expected.isNull());
    const std::vector<uint32_t> phoneTiles = gridTiles(original);
    ASSERT_EQ(phoneTiles.size(), 48u);
    std::vector<uint32_t> backwards = {50, 51};
    backwards.insert(backwards.end(), phoneTiles.rbegin(), phoneTiles.rend());
    const QByteArray stored = gridheic::withItemsRearranged(original, backwards, {});
    const QByteArray phone = readAll(original);
    struct Variant {
        const char* what;
        QByteArray bytes;
        bool storedAsThePhone;  // its tiles lie in the media data as the phone's do
    };
    const Variant variants[] = {
        {"numbered as they lie, the grid's references backwards", gridheic::withTilesNumberedBackwards(stored), false},
        {"item locations listed backwards", gridheic::withEntriesReversed(phone, "iloc"), true},
        {"item list backwards", gridheic::withEntriesReversed(phone, "iinf"), true},
        {"tiles stored backwards", stored, false},
    };
    const Variant& v = variants[size_t(GetParam())];
    SCOPED_TRACE(v.what);
    ASSERT_FALSE(v.bytes.isEmpty());
    const QString sample = scratchDir() + QStringLiteral("/variant.heic");
    ASSERT_TRUE(writeAll(sample, v.bytes));
    ASSERT_TRUE(gridheic::decode(sample) == expected) << "the same photo";
    int tileWidth = 0, tileHeight = 0;
    const std::vector<uint32_t> tiles = gridTiles(sample, &tileWidth, &tileHeight);
    ASSERT_EQ(tiles.size(), 48u);
    ASSERT_GT(tileWidth, 0);
    const int columns = (expected.width() + tileWidth - 1) / tileWidth;
    const auto extents = gridheic::ilocExtents(v.bytes);
    const int64_t mdat = gridheic::findBox(v.bytes, "mdat", false);
    ASSERT_GT(mdat, 0);
    const int holeAt = int(mdat + (v.bytes.size() - mdat) / 2), hole = 64 * 1024;
    // The grid's places whose tile the hole reaches: only they may differ.
    std::set<size_t> holed;
    for (size_t s = 0; s < tiles.size(); ++s) {
        const auto& x = extents.at(int(tiles[s]));
        if (int64_t(x.first) < holeAt + hole && int64_t(x.first) + x.second > holeAt)
            holed.insert(s);
    }
    ASSERT_FALSE(holed.empty());
    QByteArray holedBytes = v.bytes;
    holedBytes.replace(holeAt, hole, QByteArray(hole, '\0'));
    struct Damage {
        const char* what;
        QByteArray input;
        std::set<size_t> mayDiffer;
    };
    const Damage damages[] = {{"cut at 70 %", v.bytes.left(v.bytes.size() * 7 / 10), {}},
                              {"64 KiB zeroed in the media data", holedBytes, holed},
                              {"item locations zeroed", zeroed(v.bytes, "iloc", true, true), {}},
                              {"primary item zeroed", zeroed(v.bytes, "pitm", true, true), {}}};
    for (const Damage& d : damages) {
        // The batch, then the Advance Repair with the file's own original and, for a file
        // stored otherwise, with a photo stored as the phone stores its photos.
        for (const QString& withSample : {QString(), sample, original}) {
            if (withSample == original && v.storedAsThePhone)
                continue;
            SCOPED_TRACE(std::string(d.what) + (withSample.isEmpty()   ? ", batch"
                                                : withSample == sample ? ", Advance Repair"
                                                                       : ", Advance Repair, the phone's sample"));
            ASSERT_FALSE(d.input.isEmpty());
            const QString input = damaged(QStringLiteral("heic"), d.input);
            const QString name = withSample.isEmpty() ? batchRepair(input) : sampleRepair(input, withSample);
            ASSERT_FALSE(name.isEmpty()) << "no output";
            ASSERT_NE(name, QStringLiteral("taken whole"));
            QString errors;
            const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name, &errors);
            ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
            ASSERT_EQ(rebuilt.width(), expected.width());
            ASSERT_LE(rebuilt.height(), expected.height());
            // A cut grid keeps a band of whole rows of tiles: the band of the original
            // it shows.
            int top = -1;
            for (int t = 0; t + rebuilt.height() <= expected.height() && top < 0; t += tileHeight)
                if (rebuilt == expected.copy(0, t, expected.width(), rebuilt.height()))
                    top = t;
            if (top < 0 && rebuilt.height() == expected.height())
                top = 0;
            if (top < 0) {
                ADD_FAILURE() << "tiles out of place";
                continue;
            }
            int differing = 0;
            std::string misplaced;
            for (int y = 0; y < rebuilt.height(); y += tileHeight) {
                bool rowDiffers = false;
                for (int c = 0; c < columns; ++c) {
                    const QRect r(c * tileWidth, y, tileWidth, tileHeight);
                    if (rebuilt.copy(r) == expected.copy(r.translated(0, top)))
                        continue;
                    const size_t place = size_t((y + top) / tileHeight * columns + c);
                    if (!d.mayDiffer.count(place))
                        misplaced += ' ' + std::to_string(place);
                    rowDiffers = true;
                }
                if (rowDiffers)
                    differing += std::min(tileHeight, rebuilt.height() - y);
            }
            EXPECT_TRUE(misplaced.empty()) << "tiles that differ at places" << misplaced;
            EXPECT_EQ(gState.rowsLost.value(name), expected.height() - rebuilt.height() + differing);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HeicLayoutOrder, ::testing::Range(0, 4));
