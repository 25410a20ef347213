// What a HEIC's row says of it: "No damage found" only when every tile of the photo is
// whole, and the tiles that flipped bits or a hole reached marked as lost, also when
// libheif shows the photo without a word.
#include "grid_heic.h"
#include "tests/support/heic_state.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_tile_check.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace heictest;
using namespace testsupport;

namespace {

class HeicVerdict : public HeicWorkFolderTest {};

struct Damage {
    enum Kind { None, Flips, Hole } kind;
    int seed;
};

// Item ID -> (offset, length) of each item stored in one piece in the file.
std::map<int, std::pair<uint32_t, uint32_t>> extentsOf(const QString& path) {
    std::map<int, std::pair<uint32_t, uint32_t>> out;
    heic::Iloc loc;
    if (!gridheic::readIloc(path, loc))
        return out;
    for (const heic::Item& item : loc.items)
        if (item.method == 0 && item.extents.size() == 1)
            out[int(item.id)] = {uint32_t(item.base + item.extents[0].offset), uint32_t(item.extents[0].length)};
    return out;
}

// The damaged bytes; `touched` receives the items (by ID) whose bytes the damage changed.
QByteArray damage(const QString& path, const Damage& d, std::set<int>& touched) {
    const QByteArray original = readAll(path);
    QByteArray b = original;
    const auto extents = extentsOf(path);
    std::mt19937 rng(uint32_t(d.seed));
    auto inTile = [&](int64_t at) {
        for (const auto& [id, e] : extents)
            if (at >= int64_t(e.first) && at < int64_t(e.first) + e.second)
                return id;
        return 0;
    };
    // The coded pictures: every item whose extent is not the idat's grid description.
    std::vector<std::pair<uint32_t, uint32_t>> pictures;
    for (const auto& [id, e] : extents)
        if (e.second > 64 && id != 0)
            pictures.push_back(e);
    // Damage is placed within the pictures and the middle third of the file: a file without
    // either is no phone file to damage (and would leave nothing to draw a place from).
    if (d.kind != Damage::None && (pictures.empty() || b.size() < 3 * 8 * 1024)) {
        ADD_FAILURE() << "no coded pictures to damage in " << path.toStdString();
        return b;
    }
    if (d.kind == Damage::Flips) {
        for (int i = 0; i < 16; ++i) {
            const auto& e = pictures[rng() % pictures.size()];
            const int64_t at = int64_t(e.first) + 8 + int64_t(rng() % (e.second - 8));
            b[int(at)] = char(b[int(at)] ^ char(1 << (rng() % 8)));
            touched.insert(inTile(at));
        }
    } else if (d.kind == Damage::Hole) {
        const int hole = 8 * 1024;
        const int64_t at = b.size() / 3 + int64_t(rng() % uint32_t(b.size() / 3));
        b.replace(int(at), hole, QByteArray(hole, '\0'));
        for (int64_t p = at; p < at + hole; ++p)
            touched.insert(inTile(p));
    }
    touched.erase(0);
    return b;
}

}  // namespace

// Phone files whole, with 16 flipped bits in their pictures and with an 8 KiB hole, each
// damage placed by a seed. A file libheif still shows is taken as it is; only a whole one
// reads "No damage found", and a damaged one has the rows of the tiles the damage reached
// lost, never those of a tile it did not reach.
TEST_F(HeicVerdict, OnlyAWholePhotoReadsNoDamageFound) {
    const char* files[] = {kIphone8, kIphone11, kMdatFirst, "hmd-nokia-8.3-5g-hdr.heif",
                           "nokia-sample-cheers-1440x960.heic"};
    const Damage damages[] = {{Damage::None, 0},  {Damage::Flips, 1}, {Damage::Flips, 2}, {Damage::Flips, 3},
                              {Damage::Hole, 1},  {Damage::Hole, 2},  {Damage::Hole, 3}};
    for (const char* file : files) {
        const QString original = phoneFile(file);
        int silent = 0;  // damaged copies libheif showed
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(file) + " damage " + std::to_string(int(d.kind)) + " seed " +
                         std::to_string(d.seed));
            resetHeicState();
            QDir(outputDir()).removeRecursively();
            std::set<int> touched;
            const QByteArray b = damage(original, d, touched);
            const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
            ASSERT_TRUE(writeAll(input, b));
            jpg_repair engine;
            if (!engine.TakeWholeHeic(input)) {
                EXPECT_NE(d.kind, Damage::None) << "a healthy file is taken";
                continue;
            }
            EXPECT_EQ(readAll(outputDir() + QStringLiteral("/IMG_0042.HEIC")), b);
            ASSERT_EQ(gState.repairedFiles, QStringList{QStringLiteral("IMG_0042.HEIC")});
            if (d.kind == Damage::None) {
                EXPECT_TRUE(engine.heicTakenWhole);
                EXPECT_FALSE(gState.rowsLost.contains(QStringLiteral("IMG_0042.HEIC")));
                continue;
            }
            ++silent;
            const heic::TileHealth health = heic::checkTiles(input);
            ASSERT_TRUE(health.read);
            if (touched.empty()) {  // the hole fell on no picture
                EXPECT_TRUE(health.whole());
                continue;
            }
            EXPECT_FALSE(engine.heicTakenWhole);
            EXPECT_GT(gState.rowsLost.value(QStringLiteral("IMG_0042.HEIC")), 0);
            for (const uint32_t id : health.hurt)
                EXPECT_TRUE(touched.count(int(id))) << "tile " << id << " was not reached";
        }
        EXPECT_GT(silent, 0) << file << ": no damage libheif shows was tried";
    }
}

namespace {

// What a user's tools show of a HEIC: exiftool's camera, date, turn and place, and the
// items heif-info lists.
struct Shown {
    QString tags;  // "Model=…;DateTimeOriginal=…;…", empty when there is no Exif
    bool exif = false, xmp = false, thumbnail = false, depth = false;
};

Shown shownBy(const QString& path) {
    Shown s;
    const ToolResult tags = runTool(QStringLiteral("exiftool"),
                                    {QStringLiteral("-s"), QStringLiteral("-Model"), QStringLiteral("-DateTimeOriginal"),
                                     QStringLiteral("-Orientation"), QStringLiteral("-GPSLatitude"), path},
                                    60000);
    for (const QString& line : tags.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        s.tags += line.section(QLatin1Char(':'), 0, 0).trimmed() + QLatin1Char('=') +
                  line.section(QLatin1Char(':'), 1).trimmed() + QLatin1Char(';');
    const QString info = runTool(QStringLiteral("heif-info"), {path}, 60000).out;
    s.exif = info.contains(QLatin1String("Exif:"));
    s.xmp = info.contains(QLatin1String("XMP:"));
    s.thumbnail = info.contains(QLatin1String("thumbnail:"));
    s.depth = info.contains(QLatin1String("depth channel: yes"));
    return s;
}

}  // namespace

// Phone files cut at 70 %, with their item locations zeroed, with their item locations and
// primary item zeroed (the header is rebuilt around the tiles where the file's own layout
// cannot be read back), and with their first 4 KiB zeroed (repaired with their own
// original as the sample): the output carries every item that survives whole in the
// damaged file, as exiftool and heif-info show it, and none that did not; a sample never
// lends its camera or date. Rows lost to the damage are marked, and so are the photo's
// pictures besides its main one that the output lacks (a lost thumbnail alone leaves the
// photo whole).
TEST_F(HeicVerdict, EveryItemThatSurvivesIsKept) {
    enum Kind { Cut, ZeroedLocations, ZeroedHead, ZeroedLocationsAndPrimary, CutWithoutHeader };
    struct Case {
        const char* file;
        Kind kind;
        bool exif, xmp, thumbnail, partly;
        int picturesLost = 0;
        bool refused = false;  // the sample is not used
    };
    // Grids laid out as phones lay theirs out, with an iPhone's own Exif and XMP and a
    // depth map or a second view besides: header first, or media data first with a thumbnail.
    const QByteArray iphone11 = readAll(phoneFile(kIphone11));
    const auto extents = gridheic::ilocExtents(iphone11);
    ASSERT_TRUE(extents.count(50) && extents.count(51));
    std::map<std::string, QString> crafted;
    auto craft = [&](const std::string& name, gridheic::Order order, gridheic::Spec::Other other) {
        gridheic::Spec spec;
        spec.order = order;
        spec.thumbnail = order == gridheic::Order::B;
        spec.other = other;
        spec.exif = iphone11.mid(int(extents.at(50).first), int(extents.at(50).second));
        spec.xmp = iphone11.mid(int(extents.at(51).first), int(extents.at(51).second));
        crafted[name] = scratchDir() + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".heic");
        ASSERT_TRUE(writeAll(crafted[name], gridheic::build(spec)));
    };
    craft("grid+depth", gridheic::Order::A, gridheic::Spec::Other::Auxiliary);
    craft("grid+view", gridheic::Order::A, gridheic::Spec::Other::View);
    craft("grid+thumbnail+depth", gridheic::Order::B, gridheic::Spec::Other::Auxiliary);
    const Case cases[] = {
        {kIphone8, Cut, true, false, true, true},
        {kIphone8, ZeroedLocations, true, false, true, false},
        {kIphone8, ZeroedHead, true, false, false, false},  // the thumbnail lay in the zeroed head
        {kIphone11, Cut, true, true, false, true},
        {kIphone11, ZeroedLocations, true, true, false, false},
        {kIphone11, ZeroedHead, false, true, false, false},  // so did the Exif block
        {kMdatFirst, Cut, false, false, false, true},       // Exif and thumbnail lie after the tiles
        {kMdatFirst, ZeroedLocations, true, false, true, false},
        {kMdatFirst, ZeroedHead, true, false, true, true},  // the first tile lay in the head
        // Its first tile stored last, its Exif block before it: the head took the start of
        // the second tile.
        {"hmd-nokia-8.3-5g-hdr.heif", ZeroedLocations, true, false, false, false},
        {"hmd-nokia-8.3-5g-hdr.heif", ZeroedHead, true, false, false, true},
        // The grid is the primary item its references leave: the file's own layout keeps
        // its thumbnail too.
        {kIphone8, ZeroedLocationsAndPrimary, true, false, true, false},
        {kMdatFirst, ZeroedLocationsAndPrimary, true, false, true, false},
        {kIphone11, ZeroedLocationsAndPrimary, true, true, false, false},
        {"hmd-nokia-8.3-5g-hdr.heif", ZeroedLocationsAndPrimary, true, false, false, false},
        // The header rebuilt around the tiles names the Exif and XMP its media data holds;
        // of the other pictures it keeps none.
        // (The crafted grids' tiles are frames of a moving picture that do not join: their
        // rows are marked whatever the damage.)
        {"grid+depth", ZeroedLocationsAndPrimary, true, true, false, true, 1},
        {"grid+view", ZeroedLocationsAndPrimary, true, true, false, true, 1},
        {"grid+thumbnail+depth", ZeroedLocationsAndPrimary, true, true, false, true, 1},
        // Cut, and its ftyp and meta boxes zeroed: the sample's grid keeps the rows that
        // survive. The crafted depth map does not say what kind it is (it has no auxC),
        // which libheif refuses: it is left out. Media data first, the cut took the Exif
        // and XMP that lay after the tiles, and with them all that could tell the sample's
        // 8 x 6 grid from the grid turned: the tiles join in no layout, so it is refused.
        {"grid+depth", CutWithoutHeader, true, true, false, true, 1},
        {"grid+thumbnail+depth", CutWithoutHeader, false, false, false, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " damage " + std::to_string(int(c.kind)));
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const QString original = crafted.count(c.file) ? crafted.at(c.file) : phoneFile(c.file);
        QByteArray b = readAll(original);
        auto zeroPayload = [&b](const char* type) {
            const int at = b.indexOf(type);
            ASSERT_GT(at, 4);
            const uint32_t size = uint32_t(uint8_t(b[at - 4])) << 24 | uint8_t(b[at - 3]) << 16 |
                                  uint8_t(b[at - 2]) << 8 | uint8_t(b[at - 1]);
            b.replace(at + 4, int(size) - 8, QByteArray(int(size) - 8, '\0'));
        };
        if (c.kind == Cut || c.kind == CutWithoutHeader) {
            b.truncate(b.size() * 7 / 10);
            for (const char* type : {"ftyp", "meta"}) {
                const int at = int(gridheic::findBox(b, type, false));
                if (c.kind != CutWithoutHeader || at < 0)
                    continue;
                const int size = int(uint8_t(b[at])) << 24 | uint8_t(b[at + 1]) << 16 | uint8_t(b[at + 2]) << 8 |
                                 uint8_t(b[at + 3]);
                b.replace(at, size, QByteArray(size, '\0'));
            }
        } else if (c.kind == ZeroedLocations || c.kind == ZeroedLocationsAndPrimary) {
            zeroPayload("iloc");
            if (c.kind == ZeroedLocationsAndPrimary)
                zeroPayload("pitm");
        } else {
            b.replace(0, 4096, QByteArray(4096, '\0'));
        }
        const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
        ASSERT_TRUE(writeAll(input, b));
        QString name;
        jpg_repair batch;
        ASSERT_FALSE(batch.TakeWholeHeic(input));
        if (c.kind != ZeroedHead && c.kind != CutWithoutHeader && batch.AnalyseHeic(input) == 1) {
            name = batch.RebuildHeicFromTemplate(input);
            name = batch.CopyHeicTiles(name) ? name : QString();
        }
        if (c.kind == ZeroedLocationsAndPrimary) {
            ASSERT_FALSE(name.isEmpty()) << "the batch rebuilds the header around the tiles";
        }
        if (name.isEmpty()) {
            resetHeicState();
            jpg_repair prompt;
            prompt.CountSampleTiles(input);
            jpg_repair job;
            name = job.RebuildHeicFromSample(input, original);
            name = job.CopyHeicTiles(name) ? name : QString();
            if (c.refused) {
                EXPECT_TRUE(name.isEmpty());
                EXPECT_EQ(job.sampleMisfit, jpg_repair::SampleMisfit::Size);
                gState.heicSourceFile.close();
                continue;
            }
        }
        ASSERT_FALSE(c.refused);
        ASSERT_FALSE(name.isEmpty());
        const QString output = outputDir() + QLatin1Char('/') + name;
        ASSERT_FALSE(gridheic::decode(output).isNull());
        EXPECT_EQ(gState.rowsLost.value(name) > 0, c.partly);
        EXPECT_EQ(gState.picturesLost.value(name), c.picturesLost);
        const Shown got = shownBy(output), had = shownBy(original);
        EXPECT_EQ(got.exif, c.exif);
        EXPECT_EQ(got.xmp, c.xmp);
        EXPECT_EQ(got.thumbnail, c.thumbnail);
        // The photo's own camera, date, turn and place, or none: never the sample's.
        EXPECT_EQ(got.tags, c.exif ? had.tags : QString());
        gState.heicSourceFile.close();
    }
}

// Slices padded after their stop bit with zero words, as some encoders pad them: each tile is
// whole, and the photo reads "No damage found" with no row lost. Their data zeroed from its
// middle on, they are hurt still.
TEST_F(HeicVerdict, ZeroWordsAfterASliceAreNoDamage) {
    gridheic::Spec spec;
    spec.tiles = 4;
    spec.sliceTail = QByteArray("\x00\x00\x03\x00\x00\x03", 6);
    const QByteArray padded = gridheic::build(spec);
    ASSERT_FALSE(padded.isEmpty());
    const QString input = scratchDir() + QStringLiteral("/IMG_0043.HEIC");
    ASSERT_TRUE(writeAll(input, padded));
    ASSERT_FALSE(gridheic::decode(input).isNull()) << "libheif does not show the padded file";
    const heic::TileHealth health = heic::checkTiles(input);
    ASSERT_TRUE(health.read);
    EXPECT_TRUE(health.whole()) << health.hurt.size() << " tiles hurt";
    jpg_repair engine;
    ASSERT_TRUE(engine.TakeWholeHeic(input));
    EXPECT_TRUE(engine.heicTakenWhole);
    EXPECT_FALSE(gState.rowsLost.contains(QStringLiteral("IMG_0043.HEIC")));
    gState.heicSourceFile.close();

    // The first tile's slice zeroed from its middle to its padding.
    const auto extents = gridheic::ilocExtents(padded);
    ASSERT_TRUE(extents.count(1));
    const auto [at, length] = extents.at(1);
    QByteArray holed = padded;
    holed.replace(int(at + length / 2), int(length / 2 - 6), QByteArray(int(length / 2 - 6), '\0'));
    ASSERT_TRUE(writeAll(input, holed));
    const heic::TileHealth hurt = heic::checkTiles(input);
    EXPECT_EQ(hurt.hurt, std::vector<uint32_t>{1});
}

// A portrait's HEIC (an iPhone 8's with a depth map after its tiles) whose item locations
// were zeroed: the batch reads its own layout back and keeps every item, the Exif block with
// the photo's camera, date and turn, the thumbnail and the depth map.
TEST_F(HeicVerdict, APortraitKeepsItsExifAndDepthMap) {
    const QByteArray portrait = gridheic::withDepthMap(phoneFile(kIphone8));
    ASSERT_FALSE(portrait.isEmpty());
    const QString original = scratchDir() + QStringLiteral("/portrait.heic");
    ASSERT_TRUE(writeAll(original, portrait));
    QString errors;
    const QImage expected = gridheic::decode(original, &errors);
    ASSERT_FALSE(expected.isNull()) << errors.toStdString();
    const Shown had = shownBy(original);
    ASSERT_TRUE(had.exif && had.thumbnail && had.depth) << "the portrait holds them";
    QByteArray b = portrait;
    const int64_t iloc = gridheic::findBox(b, "iloc");
    ASSERT_GT(iloc, 0);
    const int size = int(uint8_t(b[int(iloc)])) << 24 | uint8_t(b[int(iloc + 1)]) << 16 |
                     uint8_t(b[int(iloc + 2)]) << 8 | uint8_t(b[int(iloc + 3)]);
    b.replace(int(iloc) + 8, size - 8, QByteArray(size - 8, '\0'));
    const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
    ASSERT_TRUE(writeAll(input, b));
    jpg_repair engine;
    ASSERT_FALSE(engine.TakeWholeHeic(input));
    ASSERT_EQ(engine.AnalyseHeic(input), 1);
    const QString name = engine.RebuildHeicFromTemplate(input);
    ASSERT_TRUE(engine.CopyHeicTiles(name));
    gState.heicSourceFile.close();
    const QString output = outputDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(gridheic::decode(output) == expected) << "pixels differ";
    const Shown got = shownBy(output);
    EXPECT_EQ(got.tags, had.tags);
    EXPECT_TRUE(got.exif && got.thumbnail && got.depth);
    EXPECT_EQ(gState.rowsLost.value(name), 0);
    EXPECT_EQ(gState.picturesLost.value(name), 0);
}

// Tiles that each decode whole but stand in another's place (their item locations swapped)
// do not join their neighbours: both are marked, and no other.
TEST_F(HeicVerdict, TilesThatDoNotJoinTheirNeighboursAreMarked) {
    const QString original = phoneFile(kIphone8);
    QByteArray b = readAll(original);
    heic::Iloc loc;
    ASSERT_TRUE(gridheic::readIloc(original, loc));
    const uint32_t swapped[2] = {10, 27};  // inner tiles of the 8 x 6 grid, apart
    const heic::Extent* x[2] = {nullptr, nullptr};
    for (const heic::Item& item : loc.items)
        for (int k = 0; k < 2; ++k)
            if (item.id == swapped[k])
                x[k] = &item.extents.front();
    ASSERT_TRUE(x[0] && x[1] && loc.offsetSize == 4 && loc.lengthSize == 4);
    const QByteArray o = b;
    for (int k = 0; k < 2; ++k) {
        b.replace(int(x[k]->offsetField), 4, o.mid(int(x[1 - k]->offsetField), 4));
        b.replace(int(x[k]->lengthField), 4, o.mid(int(x[1 - k]->lengthField), 4));
    }
    const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
    ASSERT_TRUE(writeAll(input, b));
    ASSERT_FALSE(gridheic::decode(input).isNull()) << "libheif shows the file";
    heic::TileHealth health = heic::checkTiles(input);
    std::sort(health.hurt.begin(), health.hurt.end());
    EXPECT_EQ(health.hurt, std::vector<uint32_t>(std::begin(swapped), std::end(swapped)));
    EXPECT_EQ(health.lostRows, 2 * 512);
    jpg_repair engine;
    ASSERT_TRUE(engine.TakeWholeHeic(input));
    EXPECT_FALSE(engine.heicTakenWhole);
}

namespace {

// The phone file rewritten with each row of its grid's tiles stored from right to left:
// tiles no longer lie in the order of their item IDs. Every other byte stays where it was.
QByteArray rowsStoredBackwards(const QString& path, int columns) {
    QByteArray b = readAll(path);
    const QByteArray o = b;
    heic::Iloc loc;
    if (!gridheic::readIloc(path, loc) || loc.offsetSize != 4)
        return {};
    std::map<uint32_t, const heic::Extent*> tiles;
    for (const heic::Item& item : loc.items)
        if (item.id >= 1 && item.id <= 48 && item.extents.size() == 1)
            tiles[item.id] = &item.extents.front();
    if (tiles.size() != 48)
        return {};
    int64_t at = int64_t(tiles.at(1)->offset);
    for (int row = 0; row < 48 / columns; ++row)
        for (int c = columns - 1; c >= 0; --c) {
            const heic::Extent* x = tiles.at(uint32_t(row * columns + c + 1));
            b.replace(int(at), int(x->length), o.mid(int(x->offset), int(x->length)));
            for (int i = 0; i < 4; ++i)
                b[int(x->offsetField) + i] = char(uint64_t(at) >> (24 - 8 * i));
            at += int64_t(x->length);
        }
    return b;
}

}  // namespace

// A layout whose tiles do not lie in the order of their item IDs: the repairs read the
// order from the file. Whole, it reads "No damage found"; cut at 70 % it keeps its whole
// rows and its Exif; with its head zeroed its own original as the sample brings it back.
TEST_F(HeicVerdict, TilesStoredInAnotherOrderAreReadFromTheFile) {
    const QByteArray crafted = rowsStoredBackwards(phoneFile(kIphone8), 8);
    ASSERT_FALSE(crafted.isEmpty());
    const QString original = scratchDir() + QStringLiteral("/backwards.heic");
    ASSERT_TRUE(writeAll(original, crafted));
    const QImage expected = gridheic::decode(original);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(expected == gridheic::decode(phoneFile(kIphone8))) << "the same photo";
    {
        jpg_repair engine;
        ASSERT_TRUE(engine.TakeWholeHeic(original));
        EXPECT_TRUE(engine.heicTakenWhole);
    }
    struct Case {
        const char* what;
        QByteArray damaged;
        bool sample;
        int keptRows;  // of 512 pixels
    };
    QByteArray head = crafted;
    head.replace(0, 4096, QByteArray(4096, '\0'));
    const Case cases[] = {{"cut at 70 %", crafted.left(crafted.size() * 7 / 10), false, 4},
                          {"head zeroed", head, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const QString input = scratchDir() + QStringLiteral("/IMG_0042.HEIC");
        ASSERT_TRUE(writeAll(input, c.damaged));
        QString name;
        if (!c.sample) {
            jpg_repair engine;
            ASSERT_EQ(engine.AnalyseHeic(input), 1);
            name = engine.RebuildHeicFromTemplate(input);
            ASSERT_TRUE(engine.CopyHeicTiles(name));
        } else {
            jpg_repair prompt;
            prompt.CountSampleTiles(input);
            jpg_repair job;
            name = job.RebuildHeicFromSample(input, original);
            ASSERT_TRUE(job.CopyHeicTiles(name));
        }
        const QString output = outputDir() + QLatin1Char('/') + name;
        const QImage rebuilt = gridheic::decode(output);
        const int height = std::min(expected.height(), c.keptRows * 512);
        ASSERT_EQ(rebuilt.size(), QSize(expected.width(), height));
        EXPECT_TRUE(rebuilt == expected.copy(0, 0, expected.width(), height)) << "pixels differ";
        EXPECT_EQ(gState.rowsLost.value(name), expected.height() - height);
        EXPECT_TRUE(shownBy(output).exif);
        gState.heicSourceFile.close();
    }
}
