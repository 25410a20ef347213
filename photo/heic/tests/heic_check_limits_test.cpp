// The tile check under what a phone's file or the system may throw at it: threads that do
// not start, pictures that claim more than their bytes fill, layouts it cannot read, and an
// iloc box too short to hold its own header. It never ends the program, never takes memory
// by a size the file states, and never calls a photo it did not read whole.
#include "grid_heic.h"
#include "tests/support/heic_state.h"
#include "photo/engine/thread_start.h"
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_scan.h"
#include "photo/heic/heic_tile_check.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace heictest;
using namespace testsupport;

namespace {

class HeicCheckLimits : public HeicWorkFolderTest {
protected:
    void TearDown() override {
        threadstart::refuseStarts(0);
        HeicWorkFolderTest::TearDown();
    }
};

// A field of /proc/self/status, in kB; -1 when it cannot be read.
int64_t statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').front().toLongLong();
    return -1;
}

// The most memory the process held at once while `run` ran, beyond what it held before.
template <typename Run>
int64_t peakGrowthMiB(const Run& run) {
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    const bool cleared = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    EXPECT_TRUE(cleared) << "the peak of resident memory cannot be reset";
    const int64_t before = statusKb("VmRSS:");
    run();
    return (statusKb("VmHWM:") - before) / 1024;
}

std::vector<uint32_t> sorted(std::vector<uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// A phone photo with a tile the damage reached reads the same whether its tiles are decoded
// on several threads or, the system refusing some or all of them, on fewer.
TEST_F(HeicCheckLimits, ThreadsTheSystemRefusesLeaveTheirTilesToTheOthers) {
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: the check starts no thread";
    const QString original = phoneFile(kIphone8);
    QByteArray b = readAll(original);
    heic::Iloc loc;
    ASSERT_TRUE(gridheic::readIloc(original, loc));
    const auto tile = std::find_if(loc.items.begin(), loc.items.end(), [](const heic::Item& i) { return i.id == 10; });
    ASSERT_TRUE(tile != loc.items.end() && tile->extents.size() == 1);
    const int middle = int(tile->base + tile->extents[0].offset + tile->extents[0].length / 2);
    for (int k = 0; k < 16; ++k)
        b[middle + k] = char(b[middle + k] ^ 0x5A);
    const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
    ASSERT_TRUE(writeAll(input, b));
    const heic::TileHealth threaded = heic::checkTiles(input);
    ASSERT_TRUE(threaded.read);
    ASSERT_FALSE(threaded.hurt.empty()) << "the flipped bytes must hurt a tile";
    for (const int refused : {1, 1000}) {
        SCOPED_TRACE("starts refused: " + std::to_string(refused));
        threadstart::refuseStarts(refused);
        const heic::TileHealth alone = heic::checkTiles(input);
        EXPECT_GE(threadstart::refusals(), 1) << "the check asked for no thread";
        threadstart::refuseStarts(0);
        EXPECT_TRUE(alone.read);
        EXPECT_EQ(sorted(alone.hurt), sorted(threaded.hurt));
        EXPECT_TRUE(alone.unread.empty());
        EXPECT_EQ(alone.lostRows, threaded.lostRows);
    }
}

// Tiles whose parameter sets claim 16384 x 16384 samples in a file of a few kilobytes are
// not read (neither whole nor hurt), and the check takes little memory for them: whether
// the tiles' stated size (64 x 64) or the memory budget refuses them.
TEST_F(HeicCheckLimits, TilesClaimingMoreThanTheirItemsAreNotRead) {
    struct Case {
        const char* name;
        bool ispeClaimsToo;  // the tiles' ispe states the claimed size as well
    };
    for (const Case& c : {Case{"tile ispe 64 x 64", false}, Case{"tile ispe 16384 x 16384", true}}) {
        SCOPED_TRACE(c.name);
        gridheic::Spec spec;
        spec.tiles = 4;
        spec.sps = gridheic::spsClaiming(16384, 16384);
        QByteArray b = gridheic::build(spec);
        ASSERT_FALSE(b.isEmpty());
        ASSERT_LT(b.size(), 64 * 1024);
        if (c.ispeClaimsToo) {
            const int ispe = b.indexOf("ispe");  // the tiles' own comes first
            ASSERT_GT(ispe, 0);
            for (const int at : {ispe + 8, ispe + 12}) {
                b[at] = 0;
                b[at + 1] = 0;
                b[at + 2] = char(0x40);
                b[at + 3] = 0;
            }
        }
        const QString input = scratchDir() + QStringLiteral("/IMG_0043.HEIC");
        ASSERT_TRUE(writeAll(input, b));
        heic::TileHealth health;
        const int64_t grown = peakGrowthMiB([&] { health = heic::checkTiles(input); });
        EXPECT_LT(grown, 64) << "MiB taken for pictures their file cannot fill";
        EXPECT_TRUE(health.read);
        EXPECT_TRUE(health.hurt.empty());
        EXPECT_EQ(sorted(health.unread), (std::vector<uint32_t>{1, 2, 3, 4}));
        EXPECT_FALSE(health.whole());
    }
}

// libheif shows both photos; the tile check reads the phone's whole and cannot read the
// layout of a grid of 440 tiles (more than a grid of the check holds). Only the one it read
// is called undamaged.
TEST_F(HeicCheckLimits, APhotoTheCheckCouldNotReadIsNotCalledUndamaged) {
    gridheic::Spec spec;
    spec.tiles = 440;
    struct Case {
        const char* name;
        QByteArray file;
        bool read;
    };
    const Case cases[] = {{"phone photo", readAll(phoneFile(kIphone8)), true},
                          {"grid of 440 tiles", gridheic::build(spec), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetHeicState();
        const QString input = scratchDir() + QStringLiteral("/IMG_0044.HEIC");
        ASSERT_TRUE(writeAll(input, c.file));
        ASSERT_FALSE(gridheic::decode(input).isNull()) << "libheif shows the photo";
        const heic::TileHealth health = heic::checkTiles(input);
        EXPECT_EQ(health.read, c.read);
        jpg_repair engine;
        ASSERT_TRUE(engine.TakeWholeHeic(input));
        EXPECT_EQ(engine.heicTakenWhole, c.read);
        EXPECT_EQ(engine.heicNotChecked, !c.read);
        EXPECT_FALSE(gState.rowsLost.contains(QStringLiteral("IMG_0044.HEIC")));
    }
}

// Dropping the entries of cut items from an iloc box reads nothing outside the box, however
// short it is (an 8-byte box is all header), and drops them from a whole one.
TEST_F(HeicCheckLimits, DroppingLocationsStaysInsideTheBox) {
    // An iloc box of 4-byte offsets and lengths: items 1 and 2, one extent each. Version 2
    // has 4-byte IDs and count; versions from 1 on a construction method.
    auto idSize = [](int version) { return version == 2 ? 4 : 2; };
    auto entrySize = [&](int version) { return idSize(version) + (version >= 1 ? 2 : 0) + 2 + 2 + 8; };
    auto ilocBox = [&](int version, int entries) {
        std::vector<uint8_t> b = {0, 0, 0, 0, 'i', 'l', 'o', 'c', uint8_t(version), 0, 0, 0, 0x44, 0x00};
        b.resize(b.size() + size_t(idSize(version)) - 1, 0);
        b.push_back(uint8_t(entries));
        for (int id = 1; id <= entries; ++id) {
            b.resize(b.size() + size_t(idSize(version)) - 1, 0);
            b.push_back(uint8_t(id));
            if (version >= 1)
                b.insert(b.end(), {0, 0});
            b.insert(b.end(), {0, 0, 0, 1, 0, 0, 0x10, 0, 0, 0, 0, 0x20});
        }
        b[3] = uint8_t(b.size());
        return b;
    };
    auto locOf = [&](int version, int entries) {
        heic::Iloc loc;
        loc.offsetSize = loc.lengthSize = 4;
        const int64_t first = 14 + idSize(version);
        for (int id = 1; id <= entries; ++id) {
            heic::Item item;
            item.id = uint32_t(id);
            heic::Extent x;
            x.offsetField = first + (id - 1) * entrySize(version) + idSize(version) + (version >= 1 ? 2 : 0) + 4;
            x.lengthField = x.offsetField + 4;
            item.extents.push_back(x);
            loc.items.push_back(item);
        }
        return loc;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> box;
        int version;
    };
    const std::vector<uint8_t> whole0 = ilocBox(0, 2), whole2 = ilocBox(2, 2);
    const Case cut[] = {
        {"8 bytes: the box header alone", std::vector<uint8_t>(whole0.begin(), whole0.begin() + 8), 0},
        {"12 bytes: version and flags", std::vector<uint8_t>(whole0.begin(), whole0.begin() + 12), 0},
        {"15 bytes: half the count", std::vector<uint8_t>(whole0.begin(), whole0.begin() + 15), 0},
        {"17 bytes of version 2: part of the count", std::vector<uint8_t>(whole2.begin(), whole2.begin() + 17), 2},
    };
    for (const Case& c : cut) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> head = c.box, tail;
        head[3] = uint8_t(head.size());
        const std::vector<uint8_t> before = head;
        const heic::Box box{0, int64_t(head.size()), 8};
        const heic::Box mdat{int64_t(head.size()), 8, 8};
        EXPECT_FALSE(heic::dropLocations(box, locOf(c.version, 2), {1}, mdat, head, tail));
        EXPECT_EQ(head, before);
    }
    for (const int version : {0, 2}) {
        SCOPED_TRACE("whole box of version " + std::to_string(version));
        std::vector<uint8_t> head = version == 2 ? whole2 : whole0, tail;
        const size_t size = head.size();
        const heic::Box box{0, int64_t(size), 8};
        const heic::Box mdat{int64_t(size), 8, 8};
        ASSERT_TRUE(heic::dropLocations(box, locOf(version, 2), {1}, mdat, head, tail));
        ASSERT_EQ(head.size(), size);
        const size_t kept = size - size_t(entrySize(version));
        EXPECT_EQ(head[3], kept);
        EXPECT_EQ(head[version == 2 ? 17 : 15], 1) << "one entry left";
        EXPECT_EQ(head[kept + 3], size - kept);
        EXPECT_EQ(std::string(head.begin() + std::ptrdiff_t(kept) + 4, head.begin() + std::ptrdiff_t(kept) + 8),
                  "free");
    }
}
