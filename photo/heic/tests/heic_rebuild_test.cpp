// Rebuilt HEIC files, checked as a user would: libheif decodes them and the picture is
// the original's, pixel for pixel.
#include "grid_heic.h"
#include "tests/support/heic_state.h"
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"
#include "tests/support/builders.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace heictest;
using namespace testsupport;

namespace {

uint32_t be32(const QByteArray& b, int64_t pos) {
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData()) + pos;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
int be16(const QByteArray& b, int64_t pos) { return uint8_t(b[int(pos)]) << 8 | uint8_t(b[int(pos + 1)]); }

// Damage kinds: zero the payload of boxes (size and type kept), or zero whole boxes.
enum Damage { IlocPayload = 1, DescriptivePayloads = 2, HeaderBoxes = 4 };

void zeroPayload(QByteArray& b, int64_t box) {
    if (box < 0)
        return;
    const int64_t end = std::min<int64_t>(box + be32(b, box), b.size());
    for (int64_t i = box + 8; i < end; ++i)
        b[int(i)] = 0;
}
void zeroBox(QByteArray& b, int64_t box) {
    if (box < 0)
        return;
    const int64_t end = std::min<int64_t>(box + be32(b, box), b.size());
    for (int64_t i = box; i < end; ++i)
        b[int(i)] = 0;
}

QByteArray damaged(QByteArray b, int damage) {
    if (damage & IlocPayload)
        zeroPayload(b, gridheic::findBox(b, "iloc"));
    if (damage & DescriptivePayloads) {
        zeroPayload(b, gridheic::findBox(b, "ftyp", false));
        for (const char* type : {"hdlr", "dinf", "pitm"})
            zeroPayload(b, gridheic::findBox(b, type));
    }
    if (damage & HeaderBoxes) {
        const int64_t meta = gridheic::findBox(b, "meta", false);
        zeroBox(b, gridheic::findBox(b, "ftyp", false));
        zeroBox(b, meta);
    }
    return b;
}

// heif-convert is slow on 12-megapixel pictures: each original is decoded once.
QImage originalPicture(const QString& path) {
    static std::map<QString, QImage> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.emplace(path, gridheic::decode(path)).first;
    return it->second;
}

class HeicRebuild : public ::testing::Test {
protected:
    void SetUp() override {
        resetHeicState();
        gState.workFolderPath = scratchDir() + QStringLiteral("/RepairedFiles");
        QDir().mkpath(gState.workFolderPath);
    }
    void TearDown() override { resetHeicState(); }

    QString outputDir() const { return gState.workFolderPath + QStringLiteral("/HEIC_Repaired"); }
    QString write(const QByteArray& bytes, const QString& name) {
        const QString dir = scratchDir();
        const QString path = dir + QLatin1Char('/') + name;
        EXPECT_TRUE(writeAll(path, bytes));
        return path;
    }
    // The batch's repair of the file: analysed, rebuilt from the templates and its tiles
    // copied. The output's name; empty when a step failed.
    QString batchRepair(const QByteArray& bytes) {
        const QString input = write(bytes, QStringLiteral("IMG_0042.HEIC"));
        jpg_repair engine;
        if (engine.AnalyseHeic(input) != 1)
            return QString();
        const QString name = engine.RebuildHeicFromTemplate(input);
        return engine.CopyHeicTiles(name) ? name : QString();
    }
    // The output decodes and shows the original's picture.
    void expectSamePicture(const QString& output, const QString& original) {
        ASSERT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
        QString errors;
        const QImage rebuilt = gridheic::decode(output, &errors);
        ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
        const QImage expected = originalPicture(original);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(rebuilt.size(), expected.size());
        EXPECT_TRUE(rebuilt == expected) << "pixels differ";
    }
    void expectNoOutput() {
        EXPECT_TRUE(gState.repairedFiles.isEmpty());
        EXPECT_TRUE(QDir(outputDir()).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(gState.heicSourceFile.isOpen());
        EXPECT_FALSE(gState.heicOutputFile.isOpen());
    }
};

// The items the property associations (ipma) of `out` name.
std::set<int> itemsWithProperties(const QByteArray& out) {
    std::set<int> items;
    const int at = out.indexOf("ipma");
    if (at < 4)
        return items;
    const int version = uchar(out[at + 4]);
    const bool wide = uchar(out[at + 7]) & 1;
    int p = at + 8;
    const int64_t count = be32(out, p);
    p += 4;
    for (int64_t e = 0; e < count && p + 6 <= out.size(); ++e) {
        items.insert(version < 1 ? int(be16(out, p)) : int(be32(out, p)));
        p += version < 1 ? 2 : 4;
        p += 1 + uchar(out[p]) * (wide ? 2 : 1);
    }
    return items;
}

// The header the rebuild wrote: the grid is primary, and every item iinf lists has a
// location (tiles 1..n with the damaged file's lengths, the grid in idat, the damaged file's
// Exif and XMP ahead of the tiles in the media data).
void expectConsistentHeader(const QByteArray& out, int itemCount, int tileEntries, int metadataItems,
                            const jpg_repair& engine) {
    const int64_t meta = gridheic::findBox(out, "meta", false);
    ASSERT_EQ(meta, 24);
    EXPECT_EQ(out.left(24), QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24));
    EXPECT_EQ(out.mid(int(meta + be32(out, meta)) + 4, 4), QByteArray("mdat"));
    const int64_t pitm = gridheic::findBox(out, "pitm");
    EXPECT_EQ(be16(out, pitm + 12), itemCount);
    const int64_t iinf = gridheic::findBox(out, "iinf");
    const int items = tileEntries + 1 + metadataItems;
    EXPECT_EQ(be16(out, iinf + 12), items);
    const int64_t iloc = gridheic::findBox(out, "iloc");
    EXPECT_EQ(int64_t(be32(out, iloc)), 16 + 16 * int64_t(items));
    EXPECT_EQ(be16(out, iloc + 14), items);
    const auto extents = gridheic::ilocExtents(out);
    ASSERT_EQ(int(extents.size()), items);
    EXPECT_EQ(extents.at(itemCount), std::make_pair(0u, 8u));
    for (int k = 1; k <= tileEntries; ++k)
        EXPECT_EQ(extents.at(k).second, uint32_t(engine.tileOffsets[size_t(k - 1)]));
    // The first tile follows the item locations, the mdat header and the metadata, whose
    // items are numbered past every item the damaged file's list holds.
    int64_t metadataBytes = 0;
    const std::set<int> described = itemsWithProperties(out);
    for (const auto& [id, extent] : extents) {
        if (id > tileEntries && id != itemCount) {
            EXPECT_EQ(described.count(id), 0u) << "metadata item " << id << " took a dropped picture's properties";
            metadataBytes += extent.second;
        }
    }
    EXPECT_EQ(int64_t(extents.at(1).first), iloc + be32(out, iloc) + 8 + metadataBytes);
}

TEST_F(HeicRebuild, TemplateRebuildShowsTheOriginalPicture) {
    using gridheic::Order;
    struct Case {
        const char* what;
        QString original;
        int damage;
        int itemCount, tileEntries;
        int metadataItems = 0;  // whole Exif and XMP blocks of its media data
        // The file lost only its item locations: they come back in its own layout, every
        // item kept, where a template would keep only the picture.
        bool ownLayout = false;
    };
    auto generated = [&](const char* name, int tiles, Order order, int hdlr, bool thumbnail, int extra,
                         bool irefAfterIdat = false) {
        gridheic::Spec s;
        s.tiles = tiles;
        s.order = order;
        s.hdlrSize = hdlr;
        s.thumbnail = thumbnail;
        s.extraItems = extra;
        s.irefAfterIdat = irefAfterIdat;
        return write(gridheic::build(s), QString::fromLatin1(name));
    };
    const Case cases[] = {
        {"meta-first phone", phoneFile(kIphone8), IlocPayload | DescriptivePayloads, 49, 48, 1},
        {"mdat-first phone", phoneFile(kMdatFirst), IlocPayload, 49, 48, 0, true},
        {"6 tiles, E 9", generated("g6.heic", 6, Order::A, 34, false, 2), IlocPayload | DescriptivePayloads, 7, 6},
        {"25 tiles, hdlr 33", generated("g25.heic", 25, Order::A, 33, false, 2), IlocPayload | DescriptivePayloads,
         26, 25},
        {"36 tiles", generated("g36.heic", 36, Order::A, 34, false, 2), IlocPayload, 37, 36},
        {"48 tiles, E 55", generated("g48.heic", 48, Order::A, 34, false, 6), IlocPayload | DescriptivePayloads, 49,
         48},
        {"order B, E 73, 71 counted", generated("b70.heic", 70, Order::B, 34, true, 1), IlocPayload, 71, 70},
        {"order B, idat then iref", generated("b48.heic", 48, Order::B, 34, true, 1, true), IlocPayload, 49, 48},
        // A Samsung S22 lists 52 items for its 48 tiles: one more metadata item.
        {"order B, E 52", generated("b48e52.heic", 48, Order::B, 34, true, 2), IlocPayload, 49, 48},
        {"order B, E 60", generated("b48e60.heic", 48, Order::B, 34, true, 10), IlocPayload, 49, 48},
        {"48 tiles, E 58", generated("g48e58.heic", 48, Order::A, 34, false, 9), IlocPayload, 49, 48},
        {"order B, 25 counted", generated("b24.heic", 24, Order::B, 34, true, 1), IlocPayload, 25, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        const QString input = write(damaged(readAll(c.original), c.damage), QStringLiteral("IMG_0042.HEIC"));
        ASSERT_TRUE(gridheic::decode(input).isNull()) << "the damage must break the file";
        jpg_repair engine;
        ASSERT_EQ(engine.AnalyseHeic(input), 1);
        const QString name = engine.RebuildHeicFromTemplate(input);
        EXPECT_EQ(name, QStringLiteral("IMG_0042.heic"));
        ASSERT_TRUE(engine.CopyHeicTiles(name));
        EXPECT_EQ(gState.repairedFiles, QStringList{name});
        EXPECT_EQ(gState.heicBoxOrderA + gState.heicBoxOrderB, 0);
        EXPECT_EQ(gState.heicTileCount, 0);
        const QString output = outputDir() + QLatin1Char('/') + name;
        if (c.ownLayout)
            EXPECT_EQ(gridheic::ilocExtents(readAll(output)).size(), gridheic::ilocExtents(readAll(c.original)).size());
        else
            expectConsistentHeader(readAll(output), c.itemCount, c.tileEntries, c.metadataItems, engine);
        expectSamePicture(output, c.original);
        QFile::remove(output);
        gState.repairedFiles.clear();
    }
}

// A phone file cut short keeps its header: the batch's own steps bring back the whole rows
// of tiles that survive, and the picture is the original's top rows, pixel for pixel.
TEST_F(HeicRebuild, CutFilesComeBackWithTheirWholeRows) {
    struct Phone {
        const char* name;
        int columns, rows, tileSide;
    };
    // (The other meta-first phone's tiles carry no signature the tile scan knows.)
    for (const Phone& phone : {Phone{kIphone8, 8, 6, 512}}) {
        const QString original = phoneFile(phone.name);
        const QByteArray bytes = readAll(original);
        const auto extents = gridheic::ilocExtents(bytes);
        for (int percent : {50, 75, 90, 99}) {
            SCOPED_TRACE(std::string(phone.name) + " cut at " + std::to_string(percent) + " %");
            resetHeicState();
            const int cut = int(int64_t(bytes.size()) * percent / 100);
            // Tiles 1.. that lie wholly before the cut.
            int whole = 0;
            while (whole < phone.columns * phone.rows && extents.count(whole + 1) &&
                   extents.at(whole + 1).first + extents.at(whole + 1).second <= uint32_t(cut))
                ++whole;
            const int rows = whole / phone.columns;
            ASSERT_GE(rows, 1);
            const QString name = batchRepair(bytes.left(cut));
            ASSERT_FALSE(name.isEmpty());
            const QString output = outputDir() + QLatin1Char('/') + name;
            QString errors;
            const QImage rebuilt = gridheic::decode(output, &errors);
            ASSERT_FALSE(rebuilt.isNull()) << errors.toStdString();
            const QImage expected = originalPicture(original);
            const int height = rows == phone.rows ? expected.height() : rows * phone.tileSide;
            EXPECT_EQ(rebuilt.size(), QSize(expected.width(), height));
            EXPECT_TRUE(rebuilt == expected.copy(0, 0, expected.width(), height)) << "pixels differ";
            // The kept tiles and the grid are items of the output, and so are the thumbnail
            // and the Exif block that lie before the tiles.
            EXPECT_EQ(int(gridheic::ilocExtents(readAll(output)).size()), rows * phone.columns + 3);
            QFile::remove(output);
            gState.repairedFiles.clear();
        }
    }
    // A cut file whose header is lost too: a sample of the phone gives the grid.
    {
        resetHeicState();
        const QString original = phoneFile(kIphone8);
        const QByteArray bytes = readAll(original);
        const QString input =
            write(damaged(bytes.left(bytes.size() * 9 / 10), HeaderBoxes), QStringLiteral("IMG_0043.HEIC"));
        jpg_repair prompt;
        prompt.CountSampleTiles(input);
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, original);
        ASSERT_TRUE(job.CopyHeicTiles(name));
        const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
        const QImage expected = originalPicture(original);
        ASSERT_EQ(rebuilt.size(), QSize(expected.width(), 5 * 512));
        EXPECT_TRUE(rebuilt == expected.copy(0, 0, expected.width(), 5 * 512)) << "pixels differ";
        QFile::remove(outputDir() + QLatin1Char('/') + name);
    }
    // A file whose header comes after its tiles loses it with the cut: a sample gives it.
    {
        resetHeicState();
        const QString original = phoneFile(kMdatFirst);
        const QByteArray bytes = readAll(original);
        const QString input = write(bytes.left(bytes.size() * 9 / 10), QStringLiteral("IMG_0044.HEIC"));
        jpg_repair prompt;
        prompt.CountSampleTiles(input);
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, original);
        ASSERT_TRUE(job.CopyHeicTiles(name));
        const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
        const QImage expected = originalPicture(original);
        // The picture is shown turned a quarter: the stored top rows are its right-hand side.
        ASSERT_EQ(rebuilt.size(), QSize(5 * 512, expected.height()));
        EXPECT_TRUE(rebuilt == expected.copy(expected.width() - 5 * 512, 0, 5 * 512, expected.height()))
            << "pixels differ";
        QFile::remove(outputDir() + QLatin1Char('/') + name);
    }
    // Without a sample nothing is written.
    resetHeicState();
    const QByteArray mdatFirst = readAll(phoneFile(kMdatFirst));
    const QString input = write(mdatFirst.left(mdatFirst.size() * 9 / 10), QStringLiteral("IMG_7.HEIC"));
    jpg_repair engine;
    EXPECT_EQ(engine.AnalyseHeic(input), 0);
    EXPECT_FALSE(engine.CopyHeicTiles(engine.RebuildHeicFromTemplate(input)));
    expectNoOutput();
}

TEST_F(HeicRebuild, SampleRebuildOfAFileWithoutHeader) {
    for (const char* phone : {kIphone8, kMdatFirst}) {
        SCOPED_TRACE(phone);
        resetHeicState();
        const QString original = phoneFile(phone);
        const QString input = write(damaged(readAll(original), HeaderBoxes), QStringLiteral("IMG_0042.HEIC"));
        jpg_repair batch;
        EXPECT_EQ(batch.AnalyseHeic(input), 0);
        gState.heicSourceFile.close();

        // The Advance Repair: the prompt's count, then the sample job.
        jpg_repair prompt;
        EXPECT_FALSE(heic::layoutNameForCount(prompt.CountSampleTiles(input)).isEmpty());
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, original);
        EXPECT_EQ(name, QStringLiteral("IMG_0042.HEIC"));
        ASSERT_TRUE(job.CopyHeicTiles(name));
        EXPECT_EQ(gState.repairedFiles, QStringList{name});
        expectSamePicture(outputDir() + QLatin1Char('/') + name, original);
        QFile::remove(outputDir() + QLatin1Char('/') + name);
        gState.repairedFiles.clear();
    }
}

// A file whose header boxes were wiped still shows its media data to the sample rebuild,
// also where that box states its size in 64 bits, as the iPhone's does.
TEST_F(HeicRebuild, MediaDataOfAFileWithoutHeader) {
    const QByteArray bytes = damaged(readAll(phoneFile(kIphone8)), HeaderBoxes);
    const int mdat = bytes.indexOf("mdat") - 4;
    ASSERT_EQ(bytes.mid(mdat, 4), QByteArray("\0\0\0\1", 4)) << "the fixture's mdat has a 64-bit size";
    ByteReader f;
    ASSERT_TRUE(f.open(write(bytes, QStringLiteral("IMG_0044.HEIC"))));
    const heic::Box box = heic::mediaData(f);
    EXPECT_EQ(box.start, mdat);
    EXPECT_EQ(box.header, 16);
    EXPECT_EQ(box.end(), f.size());
}

// The original with its primary picture turned a quarter (its irot angle byte set): the
// header a phone of the same model writes for a photo held the other way.
QByteArray heldTheOtherWay(QByteArray b, char angle) {
    const int irot = b.indexOf("irot");
    EXPECT_GT(irot, 0);
    b[irot + 4] = angle;
    return b;
}

// The original whose grid lays its 48 tiles out 6 across and 8 down, 3024 by 4032: a
// phone that stores a turned photo turned.
QByteArray turnedGrid(QByteArray b) {
    const int grid = int(gridheic::findBox(b, "idat")) + 8;  // version, flags, rows - 1, columns - 1, sizes
    b[grid + 2] = char(7), b[grid + 3] = char(5);
    b.replace(grid + 4, 4, QByteArray("\x0B\xD0\x0F\xC0", 4));
    const int ispe = b.indexOf(QByteArray("ispe\0\0\0\0\0\0\x0F\xC0\0\0\x0B\xD0", 16));
    EXPECT_GT(ispe, 0);
    b.replace(ispe + 8, 8, QByteArray("\0\0\x0B\xD0\0\0\x0F\xC0", 8));
    return b;
}

// The original whose Exif block lost its Orientation tag (its number changed to one no
// reader knows): Exif's default, the picture as stored, is what the block then says.
QByteArray withoutOrientationTag(QByteArray b) {
    const int tiff = b.indexOf(QByteArray("Exif\0\0MM\0*", 10));
    EXPECT_GT(tiff, 0);
    const int tag = b.indexOf(QByteArray("\x01\x12\0\x03\0\0\0\x01", 8), tiff);
    EXPECT_GT(tag, tiff);
    EXPECT_LT(tag, tiff + 200) << "in the first directory";
    b[tag] = char(0x99), b[tag + 1] = char(0x99);
    return b;
}

// The original with its Exif Orientation set to `value` (its first directory's tag).
QByteArray withOrientation(QByteArray b, char value) {
    const int tiff = b.indexOf(QByteArray("Exif\0\0MM\0*", 10));
    const int tag = b.indexOf(QByteArray("\x01\x12\0\x03\0\0\0\x01", 8), tiff);
    EXPECT_GT(tag, tiff);
    b[tag + 9] = value;
    return b;
}

// The original whose primary picture is mirrored instead of turned (its irot property
// renamed imir, axis 0): a box of the same size.
QByteArray mirrored(QByteArray b) {
    const int irot = b.indexOf("irot");
    EXPECT_GT(irot, 0);
    b.replace(irot, 4, "imir");
    b[irot + 4] = 0;
    return b;
}

// The batch without a sample, and the Advance Repair with the photo's own original or with
// a sample of the same phone held the other way: a sample may give back the photo, never
// turn it or give it another shape ("the sample did not help"). A sample of another size
// (one picture where the photo is a grid, by its header or by its Exif block) says that is
// why.
TEST_F(HeicRebuild, ASampleNeverChangesThePhotosShape) {
    const QString iphone = phoneFile(kIphone8), samsung = phoneFile(kMdatFirst);
    const QByteArray bytes = readAll(iphone);
    const QByteArray cut = bytes.left(bytes.size() * 9 / 10);  // five whole rows of 512-pixel tiles
    const QStringList iphoneTurned = {write(heldTheOtherWay(bytes, 3), QStringLiteral("portrait.heic")),
                                      write(turnedGrid(bytes), QStringLiteral("grid6x8.heic")), phoneFile(kIphone11),
                                      write(mirrored(bytes), QStringLiteral("mirrored.heic")),
                                      write(withOrientation(turnedGrid(bytes), 6), QStringLiteral("grid6x8exif6.heic"))};
    const QStringList samsungTurned = {write(heldTheOtherWay(readAll(samsung), 0), QStringLiteral("landscape.heic"))};
    enum Outcome { Nothing, Whole, FiveRows };
    struct Case {
        const char* what;
        QString original;
        QByteArray damagedFile;
        Outcome none, same;
        QStringList turned;  // samples that must never help
        QStringList otherSize = {};  // another size: never help, and say so
    };
    const Case cases[] = {
        {"item locations zeroed", iphone, damaged(bytes, IlocPayload), Whole, Whole, iphoneTurned,
         {phoneFile("nokia-sample-cheers-1440x960.heic")}},
        // The header lost, the photo's Exif block in its media data still states its size.
        {"header boxes zeroed", iphone, damaged(bytes, HeaderBoxes), Nothing, Whole, iphoneTurned,
         {phoneFile("nokia-sample-cheers-1440x960.heic")}},
        {"cut short", iphone, cut, FiveRows, FiveRows, iphoneTurned},
        {"cut short, header boxes zeroed", iphone, damaged(cut, HeaderBoxes), Nothing, FiveRows, iphoneTurned},
        {"mdat-first, header boxes zeroed", samsung, damaged(readAll(samsung), HeaderBoxes), Nothing, Whole,
         samsungTurned, {phoneFile("nokia-sample-cheers-1440x960.heic")}},
        {"header boxes zeroed, no Exif orientation", iphone, damaged(withoutOrientationTag(bytes), HeaderBoxes),
         Nothing, Whole, iphoneTurned.mid(0, 1) << write(heldTheOtherWay(bytes, 1), QStringLiteral("portrait1.heic"))},
    };
    for (const Case& c : cases) {
        const QImage expected = originalPicture(c.original);
        ASSERT_FALSE(expected.isNull());
        for (const QString& sample : QStringList{QString(), c.original} + c.turned + c.otherSize) {
            SCOPED_TRACE(std::string(c.what) + " with sample " + QFileInfo(sample).fileName().toStdString());
            resetHeicState();
            const Outcome want = sample.isEmpty() ? c.none : sample == c.original ? c.same : Nothing;
            const QString input = write(c.damagedFile, QStringLiteral("IMG_0042.HEIC"));
            jpg_repair engine;
            QString name;
            if (sample.isEmpty()) {
                if (engine.AnalyseHeic(input) != 0)
                    name = engine.RebuildHeicFromTemplate(input);
            } else {
                jpg_repair prompt;
                prompt.CountSampleTiles(input);
                name = engine.RebuildHeicFromSample(input, sample);
            }
            const bool made = engine.CopyHeicTiles(name);
            gState.heicSourceFile.close();
            ASSERT_EQ(made, want != Nothing);
            if (c.otherSize.contains(sample)) {
                EXPECT_EQ(engine.sampleMisfit, jpg_repair::SampleMisfit::Size);
            }
            if (!made) {
                expectNoOutput();
                continue;
            }
            // The picture libheif shows is the original's (its top rows for a cut file).
            const QString output = outputDir() + QLatin1Char('/') + name;
            const QImage rebuilt = gridheic::decode(output);
            const bool turned = expected.height() > expected.width();  // the stored rows are its columns
            const int kept = want == Whole ? (turned ? expected.width() : expected.height()) : 5 * 512;
            const QRect top = turned ? QRect(expected.width() - kept, 0, kept, expected.height())
                                     : QRect(0, 0, expected.width(), kept);
            EXPECT_EQ(rebuilt.size(), top.size());
            EXPECT_TRUE(rebuilt == expected.copy(top)) << "pixels differ";
            // The rows the cut took are recorded for the listing.
            EXPECT_EQ(gState.rowsLost.value(name), want == FiveRows ? 3024 - kept : 0);
            QFile::remove(output);
        }
    }
}

// The file whose grid lays its tiles out turned: columns and rows swapped, and the grid's
// size and its size property with them. Its Exif block still gives the sensor's size, as a
// phone that stores a turned photo turned writes it.
QByteArray gridSwapped(QByteArray b) {
    const int grid = int(gridheic::findBox(b, "idat")) + 8;
    const char rows = b[grid + 2];
    b[grid + 2] = b[grid + 3];
    b[grid + 3] = rows;
    const QByteArray width = b.mid(grid + 4, 2), height = b.mid(grid + 6, 2);
    b.replace(grid + 4, 2, height);
    b.replace(grid + 6, 2, width);
    const QByteArray two(2, '\0');
    const int ispe = b.indexOf(QByteArray("ispe\0\0\0\0", 8) + two + width + two + height);
    EXPECT_GT(ispe, 0);
    b.replace(ispe + 8, 8, two + height + two + width);
    return b;
}

// Photos that lost their header and their Exif block (it lay in the zeroed head), with their
// own original as the sample and with the original's grid turned: only the tiles can tell
// the two apart, and they do. The turned grid is refused with the reason, never shown.
TEST_F(HeicRebuild, AGridThePhotoNoLongerNamesIsToldByItsTiles) {
    struct Phone {
        const char* name;
        int zeroed;  // bytes zeroed from the head: the header, and the Exif block after it
    };
    for (const Phone& phone : {Phone{kIphone8, 21000}, Phone{kIphone11, 4096}}) {
        const QString original = phoneFile(phone.name);
        const QByteArray bytes = readAll(original);
        QByteArray head = bytes;
        head.replace(0, phone.zeroed, QByteArray(phone.zeroed, '\0'));
        ASSERT_LT(head.indexOf("Exif"), 0);
        const QImage expected = originalPicture(original);
        const QString turned = write(gridSwapped(bytes), QStringLiteral("turned.heic"));
        for (const QString& sample : {original, turned}) {
            SCOPED_TRACE(std::string(phone.name) + " with " + QFileInfo(sample).fileName().toStdString());
            resetHeicState();
            QDir(outputDir()).removeRecursively();
            const QString input = write(head, QStringLiteral("IMG_0042.HEIC"));
            jpg_repair prompt;
            prompt.CountSampleTiles(input);
            jpg_repair job;
            const QString name = job.RebuildHeicFromSample(input, sample);
            const bool made = job.CopyHeicTiles(name);
            gState.heicSourceFile.close();
            if (sample == turned) {
                EXPECT_FALSE(made);
                EXPECT_EQ(job.sampleMisfit, jpg_repair::SampleMisfit::Size);
                expectNoOutput();
                continue;
            }
            ASSERT_TRUE(made);
            const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
            EXPECT_EQ(rebuilt.size(), expected.size());
        }
    }
}

// The iPhone 8's grid: 8 tiles across and 6 down, 512 pixels square, numbered from 1.
constexpr int kColumns = 8, kRows = 6, kSide = 512;

// Every tile of the grid but those in `lost` shows as the original's.
void expectTilesKept(const QImage& rebuilt, const QImage& expected, const std::set<int>& lost) {
    for (int k = 1; k <= kColumns * kRows; ++k) {
        const QRect r(((k - 1) % kColumns) * kSide, ((k - 1) / kColumns) * kSide, kSide, kSide);
        if (!lost.count(k)) {
            EXPECT_TRUE(rebuilt.copy(r) == expected.copy(r)) << "tile " << k << " differs";
        }
    }
}

// A photo whose tile lost its start (its length field and unit header zeroed) keeps every
// other tile: the Advance Repair with its own original as the sample lists it partly
// repaired, one row of tiles counted lost, and every other tile is the original's.
TEST_F(HeicRebuild, TilesAroundADamagedTileOrAHoleAreKept) {
    const QString original = phoneFile(kIphone8);
    const QImage expected = originalPicture(original);
    ASSERT_FALSE(expected.isNull());
    const QByteArray bytes = readAll(original);
    const auto extents = gridheic::ilocExtents(bytes);
    for (int tile : {1, 12}) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        resetHeicState();
        QByteArray b = bytes;
        b.replace(int(extents.at(tile).first), 2000, QByteArray(2000, '\0'));
        const QString input = write(b, QStringLiteral("IMG_0042.HEIC"));
        ASSERT_TRUE(gridheic::decode(input).isNull()) << "the damage must break the file";
        jpg_repair prompt;
        prompt.CountSampleTiles(input);
        jpg_repair engine;
        const QString name = engine.RebuildHeicFromSample(input, original);
        ASSERT_TRUE(engine.CopyHeicTiles(name));
        gState.heicSourceFile.close();
        EXPECT_EQ(gState.rowsLost.value(name), kSide);
        const QString output = outputDir() + QLatin1Char('/') + name;
        const QImage rebuilt = gridheic::decode(output);
        ASSERT_EQ(rebuilt.size(), expected.size());
        expectTilesKept(rebuilt, expected, {tile});
        QFile::remove(output);
        gState.repairedFiles.clear();
    }
    // A hole in the media data (zeros over the end of one tile and the start of the next,
    // whose length it takes) costs only the tiles it touches: the batch repair keeps the
    // file's own layout, libheif shows every other tile as the original's, and the rows of
    // the touched tiles are counted lost.
    struct Case {
        int hole;      // bytes zeroed
        int nextTile;  // the tile whose start the hole ends in
    };
    for (const Case c : {Case{8 * 1024, 25}, Case{32 * 1024, 30}, Case{16 * 1024, 3}}) {
        SCOPED_TRACE(std::to_string(c.hole) + " bytes before tile " + std::to_string(c.nextTile));
        resetHeicState();
        const int64_t end = int64_t(extents.at(c.nextTile).first) + 16, start = end - c.hole;
        QByteArray b = bytes;
        b.replace(int(start), c.hole, QByteArray(c.hole, '\0'));
        std::set<int> touched, touchedRows;
        for (int k = 1; k <= kColumns * kRows; ++k)
            if (int64_t(extents.at(k).first) < end && int64_t(extents.at(k).first + extents.at(k).second) > start) {
                touched.insert(k);
                touchedRows.insert((k - 1) / kColumns);
            }
        const QString name = batchRepair(b);
        ASSERT_FALSE(name.isEmpty());
        const QString output = outputDir() + QLatin1Char('/') + name;
        QString errors;
        const QImage rebuilt = gridheic::decode(output, &errors);
        ASSERT_EQ(rebuilt.size(), expected.size()) << errors.toStdString();
        expectTilesKept(rebuilt, expected, touched);
        EXPECT_EQ(gState.rowsLost.value(name), int(touchedRows.size()) * kSide);
        QFile::remove(output);
        gState.repairedFiles.clear();
    }
}

// Files of other makers' layouts (a grid of another count, a single picture with its
// thumbnail, libheif's own): a file libheif shows is taken as it is, and with its item
// locations zeroed it comes back from its original as the sample, pixel for pixel.
TEST_F(HeicRebuild, OtherLayoutsAreTakenAndRebuiltFromASample) {
    const QString files[] = {phoneFile("hmd-nokia-8.3-5g-hdr.heif"), phoneFile("nokia-sample-cheers-1440x960.heic"),
                             testsupport::media(QStringLiteral("heif_single.heic")),
                             testsupport::media(QStringLiteral("camera-10bit-422.hif")),
                             testsupport::media(QStringLiteral("stereo-pair.heic"))};
    for (const QString& original : files) {
        SCOPED_TRACE(original.toStdString());
        const QImage expected = originalPicture(original);
        ASSERT_FALSE(expected.isNull());
        const QString suffix = QFileInfo(original).suffix();
        QDir(outputDir()).removeRecursively();

        resetHeicState();
        const QString whole = write(readAll(original), QStringLiteral("whole.") + suffix);
        jpg_repair batch;
        ASSERT_TRUE(batch.TakeWholeHeic(whole));
        EXPECT_TRUE(batch.heicTakenWhole) << "a healthy file reads as whole";
        EXPECT_EQ(gState.repairedFiles, QStringList{QStringLiteral("whole.") + suffix});
        EXPECT_EQ(readAll(outputDir() + QStringLiteral("/whole.") + suffix), readAll(original));

        resetHeicState();
        const QString input = write(damaged(readAll(original), IlocPayload), QStringLiteral("IMG_0042.") + suffix);
        jpg_repair check;
        ASSERT_FALSE(check.TakeWholeHeic(input)) << "the damage must break the file";
        EXPECT_TRUE(QDir(outputDir()).entryList({"IMG_0042*"}, QDir::Files).isEmpty());
        jpg_repair prompt;
        prompt.CountSampleTiles(input);
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, original);
        ASSERT_TRUE(job.CopyHeicTiles(name));
        EXPECT_EQ(gState.repairedFiles, QStringList{name});
        const QImage rebuilt = gridheic::decode(outputDir() + QLatin1Char('/') + name);
        EXPECT_EQ(rebuilt.size(), expected.size());
        EXPECT_TRUE(rebuilt == expected) << "pixels differ";
    }
}

// The pictures heif-convert decodes from a file, as a user would check it, in its raw
// picture format (exact, and quicker than writing PNGs): one, or each of a file's several
// (a stereo pair's two eyes); none when it fails.
QList<QByteArray> convertedPictures(const QString& heif) {
    QDir dir(scratchDir() + QStringLiteral("/converted"));
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
    if (runTool(QStringLiteral("heif-convert"), {QStringLiteral("--quiet"), heif, dir.filePath(QStringLiteral("picture.y4m"))},
                120000)
            .exitCode != 0)
        return {};
    QList<QByteArray> pictures;
    for (const QString& y4m : dir.entryList({QStringLiteral("*.y4m")}, QDir::Files, QDir::Name))
        pictures << readAll(dir.filePath(y4m));
    return pictures;
}

// Files that are no phone's, with their item locations zeroed and no sample: the batch's
// own steps rebuild the locations from what the file still holds (its items, their
// properties and references, the pictures in its media data), and heif-convert shows the
// photo's own picture. A file whose items cannot all be found again gets no output.
TEST_F(HeicRebuild, ZeroedItemLocationsComeBackFromTheFilesOwnLayout) {
    const QString nokia = phoneFile("hmd-nokia-8.3-5g-hdr.heif");
    struct Case {
        const char* what;
        QString original;
        QByteArray damagedFile;
        bool rebuilt;
    };
    auto zeroed = [](const QString& original, const char* also = nullptr) {
        QByteArray b = damaged(readAll(original), IlocPayload);
        if (also)
            zeroPayload(b, gridheic::findBox(b, also));
        return b;
    };
    QByteArray hugeGrid = zeroed(nokia);
    // A grid of 16000 square over 63 tiles: no canvas of that size may be composed.
    hugeGrid.replace(int(gridheic::findBox(hugeGrid, "idat")) + 12, 4, QByteArray("\x3E\x80\x3E\x80", 4));
    // The single picture's file with its thumbnail stored before the picture, as some
    // makers order them: the picture's 37925 bytes, then the thumbnail's 2922.
    const QString cheers = phoneFile("nokia-sample-cheers-1440x960.heic");
    QByteArray thumbnailFirst = zeroed(cheers);
    const int data = int(gridheic::findBox(thumbnailFirst, "mdat", false)) + 8;
    thumbnailFirst.replace(data, 37925 + 2922,
                           thumbnailFirst.mid(data + 37925, 2922) + thumbnailFirst.mid(data, 37925));
    // The grid naming its second tile twice, in place of its first.
    QByteArray tileTwice = zeroed(nokia);
    const int dimg = tileTwice.indexOf("dimg");  // then the grid's ID, the count, the tiles
    tileTwice[dimg + 8] = 0, tileTwice[dimg + 9] = 2;
    const Case cases[] = {
        // (The other phones' files come back from their templates.) No template knows its
        // tiles; its Exif block and XMP packet lie before them.
        {"phone grid of no template", phoneFile(kIphone11), zeroed(phoneFile(kIphone11)), true},
        // Its first tile is stored last, after the Exif block.
        {"other maker's grid", nokia, zeroed(nokia), true},
        {"single picture and thumbnail", cheers, zeroed(cheers), true},
        {"thumbnail stored first", cheers, thumbnailFirst, true},
        {"libheif's own single picture", media(QStringLiteral("heif_single.heic")),
         zeroed(media(QStringLiteral("heif_single.heic"))), true},
        {"a camera's 10-bit 4:2:2 picture (.hif)", media(QStringLiteral("camera-10bit-422.hif")),
         zeroed(media(QStringLiteral("camera-10bit-422.hif"))), true},
        {"a stereo pair", media(QStringLiteral("stereo-pair.heic")), zeroed(media(QStringLiteral("stereo-pair.heic"))),
         true},
        // Their primary item lost too: the one grid, or the one picture that is no
        // thumbnail, is the photo.
        {"phone grid of no template, primary item lost", phoneFile(kIphone11), zeroed(phoneFile(kIphone11), "pitm"),
         true},
        {"other maker's grid, primary item lost", nokia, zeroed(nokia, "pitm"), true},
        {"single picture and thumbnail, primary item lost", cheers, zeroed(cheers, "pitm"), true},
        // Either eye could be the photo: no guess.
        {"a stereo pair, primary item lost", media(QStringLiteral("stereo-pair.heic")),
         zeroed(media(QStringLiteral("stereo-pair.heic")), "pitm"), false},
        {"item list lost too", nokia, zeroed(nokia, "iinf"), false},
        {"grid larger than its tiles", nokia, hugeGrid, false},
        {"a tile named twice", nokia, tileTwice, false},
        {"last picture cut", nokia, zeroed(nokia).left(readAll(nokia).size() - 1000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        QDir(outputDir()).removeRecursively();
        const QString suffix = QFileInfo(c.original).suffix();
        const QString input = write(c.damagedFile, QStringLiteral("IMG_0042.") + suffix);
        jpg_repair engine;
        ASSERT_FALSE(engine.TakeWholeHeic(input)) << "the damage must break the file";
        const bool made = engine.AnalyseHeic(input) != 0 && engine.CopyHeicTiles(engine.RebuildHeicFromTemplate(input));
        gState.heicSourceFile.close();
        ASSERT_EQ(made, c.rebuilt);
        if (!made) {
            expectNoOutput();
            continue;
        }
        ASSERT_EQ(gState.repairedFiles.size(), 1);
        EXPECT_EQ(gState.rowsLost.value(gState.repairedFiles.front()), 0);
        // Both as heif-convert decodes them (its header gives the size).
        const QList<QByteArray> rebuilt = convertedPictures(outputDir() + QLatin1Char('/') + gState.repairedFiles.front());
        const QList<QByteArray> expected = convertedPictures(c.original);
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_EQ(rebuilt.size(), expected.size());
        for (int i = 0; i < rebuilt.size(); ++i)
            EXPECT_TRUE(rebuilt[i] == expected[i]) << "picture " << i + 1 << " differs";
    }
}

TEST_F(HeicRebuild, FailuresLeaveNoOutput) {
    const QByteArray iphone = readAll(phoneFile(kIphone8));
    const QString sampleB = phoneFile(kMdatFirst);
    gridheic::Spec standardInB;
    standardInB.order = gridheic::Order::B;

    struct Case {
        const char* what;
        QByteArray damagedFile;
        QString sample;  // empty: template rebuild
        int analysis;    // the batch analysis's answer
    };
    const Case cases[] = {
        // "standard" has no order-B template; its own items are tried, and what they give
        // does not pass the decode check.
        {"order-B file with a standard count", damaged(gridheic::build(standardInB), IlocPayload), {}, 1},
        {"sample of the other order", damaged(iphone, HeaderBoxes), sampleB, 0},
        {"sample whose boxes are cut", damaged(iphone, HeaderBoxes),
         write(iphone.left(int(gridheic::findBox(iphone, "iprp")) + 100), QStringLiteral("cut.heic")), 0},
        {"grid references lost", [&] {
             QByteArray b = damaged(iphone, IlocPayload);
             zeroPayload(b, gridheic::findBox(b, "iref"));
             return b;
         }(), {}, 1},
        // The last tile runs past the end of the file.
        {"tile past the end", damaged(iphone.left(iphone.size() - 100), IlocPayload), {}, 1},
        // Boxes that are copied as they stand: a header that names what they held no
        // longer decodes, so it is no repair.
        {"item properties lost", [&] {
             QByteArray b = damaged(iphone, IlocPayload);
             zeroPayload(b, gridheic::findBox(b, "iprp"));
             return b;
         }(), {}, 1},
        // A grid that claims more than its tiles make: libheif would compose a canvas of
        // 16000 square (765 MB) around 48 tiles and call it a picture.
        {"grid claiming 16000 square", [&] {
             QByteArray b = damaged(iphone, IlocPayload);
             const int grid = int(gridheic::findBox(b, "idat")) + 8;  // version, flags, rows - 1, columns - 1, sizes
             b[grid + 4] = char(0x3E), b[grid + 5] = char(0x80);
             b[grid + 6] = char(0x3E), b[grid + 7] = char(0x80);
             return b;
         }(), {}, 1},
        {"grid naming more tiles than the file holds", [&] {
             QByteArray b = damaged(iphone, IlocPayload);
             const int grid = int(gridheic::findBox(b, "idat")) + 8;  // version, flags, rows - 1, columns - 1, sizes
             b[grid + 2] = char(31), b[grid + 3] = char(31);
             b[grid + 4] = char(0x3E), b[grid + 5] = char(0x80);
             b[grid + 6] = char(0x3E), b[grid + 7] = char(0x80);
             return b;
         }(), {}, 1},
        {"grid description lost", [&] {
             QByteArray b = damaged(iphone, IlocPayload);
             zeroPayload(b, gridheic::findBox(b, "idat"));
             return b;
         }(), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        const QString input = write(c.damagedFile, QStringLiteral("IMG_7.HEIC"));
        jpg_repair engine;
        EXPECT_EQ(engine.AnalyseHeic(input), c.analysis);
        QString name;
        if (c.sample.isEmpty()) {
            name = engine.RebuildHeicFromTemplate(input);
        } else {
            gState.heicSourceFile.close();
            engine.CountSampleTiles(input);
            name = engine.RebuildHeicFromSample(input, c.sample);
        }
        EXPECT_FALSE(engine.CopyHeicTiles(name));
        expectNoOutput();
    }
}

TEST_F(HeicRebuild, OutputThatCannotBeCreated) {
    const QString input = write(damaged(readAll(phoneFile(kIphone8)), IlocPayload), QStringLiteral("IMG_1.HEIC"));
    // The work folder is a file: neither it nor a folder inside it can hold the output.
    gState.workFolderPath = write("not a folder", QStringLiteral("RepairedFiles"));
    jpg_repair engine;
    ASSERT_EQ(engine.AnalyseHeic(input), 1);
    EXPECT_TRUE(engine.RebuildHeicFromTemplate(input).isEmpty());
    EXPECT_FALSE(engine.CopyHeicTiles(QString()));
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
    EXPECT_FALSE(gState.heicSourceFile.isOpen());
}

TEST_F(HeicRebuild, NeverWritesOverItsInputs) {
    // A damaged file that already sits where the sample rebuild would write.
    QDir().mkpath(outputDir());
    const QString input = outputDir() + QStringLiteral("/IMG_5.HEIC");
    const QByteArray bytes = damaged(readAll(phoneFile(kIphone8)), HeaderBoxes);
    ASSERT_TRUE(writeAll(input, bytes));
    jpg_repair engine;
    engine.CountSampleTiles(input);
    // The output takes a name of its own beside it.
    const QString name = engine.RebuildHeicFromSample(input, phoneFile(kIphone8));
    EXPECT_EQ(name, QStringLiteral("IMG_5(1).HEIC"));
    EXPECT_TRUE(engine.CopyHeicTiles(name));
    EXPECT_EQ(readAll(input), bytes);
}

TEST_F(HeicRebuild, FilesOfOneNameInARunKeepTheirOwnOutputs) {
    const QByteArray bytes = damaged(readAll(phoneFile(kIphone8)), IlocPayload);
    const QString dir = scratchDir();
    QStringList names;
    for (const char* folder : {"/a", "/b"}) {
        QDir().mkpath(dir + folder);
        const QString input = dir + folder + QStringLiteral("/IMG_9.heic");
        ASSERT_TRUE(writeAll(input, bytes));
        resetHeicState();
        jpg_repair engine;
        ASSERT_EQ(engine.AnalyseHeic(input), 1);
        const QString name = engine.RebuildHeicFromTemplate(input);
        ASSERT_TRUE(engine.CopyHeicTiles(name));
        names << name;
    }
    EXPECT_EQ(names, QStringList({"IMG_9.heic", "IMG_9(1).heic"}));
    EXPECT_EQ(QDir(outputDir()).entryList({"IMG_9*"}, QDir::Files).size(), 2);
}

}  // namespace
