// Real camera photos, damaged here the way cards and transfers damage them, through the
// engine's per-file entry as the batch job runs it.
#include "pipeline_test_util.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/scan_check.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <iostream>

using namespace enginetest;
using namespace jpegmarker;
using testsupport::bytes;
using testsupport::fixture;
using testsupport::readAll;

namespace {

QByteArray camera(const QString& name) {
    const QString path = fixture("camera-jpeg/" + name + ".jpg");
    const QByteArray b = readAll(path);
    EXPECT_FALSE(b.isEmpty()) << "missing fixture " << path.toStdString();
    return b;
}

QImage decoded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }
QImage decoded(const QByteArray& jpeg) {
    QImage img;
    img.loadFromData(jpeg, "JPEG");
    return img.convertToFormat(QImage::Format_RGB32);
}

// Rows of `a` equal to the same rows of `b` (a cut picture keeps only its whole rows).
int identicalRows(const QImage& a, const QImage& b) {
    if (a.width() != b.width())
        return 0;
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        n += std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.bytesPerLine())) == 0;
    return n;
}

// The EXIF thumbnail: from the first SOI inside APP1 through its EOI.
struct Span {
    int start = -1, length = 0;
    QByteArray of(const QByteArray& f) const { return f.mid(start, length); }
};
Span exifThumbnail(const QByteArray& f) {
    const int app1 = segmentOffset(f, 0xE1);
    if (app1 < 0)
        return {};
    // Maker data may hold FF D8 with no image behind it.
    int start = f.indexOf(bytes({0xFF, 0xD8, 0xFF}), app1 + 4);
    while (start > 0 && !QByteArray("\xDB\xC4\xE0\xC0").contains(f[start + 3]))
        start = f.indexOf(bytes({0xFF, 0xD8, 0xFF}), start + 2);
    const int eoi = f.indexOf(bytes({0xFF, 0xD9}), start);
    return start < 0 || eoi < 0 ? Span{} : Span{start, eoi + 2 - start};
}

// Offset of the 16 code counts of the n-th DHT segment's first table.
int dhtCounts(const QByteArray& f, int nth) {
    const int at = segmentOffset(f, 0xC4, nth);
    return at < 0 ? -1 : at + 5;
}

// Positions of stuffed zeros (the 0xFF of FF 00) spread over the scan, each with a
// plain byte after it, so that each damage makes a single stray.
std::vector<int> stuffedZeros(const QByteArray& f, int count) {
    const int sos = segmentOffset(f, 0xDA);
    const int end = f.lastIndexOf(bytes({0xFF, 0xD9}));
    std::vector<int> out;
    const int step = (end - sos) / (count + 1);
    for (int k = 1; k <= count; ++k) {
        int at = f.indexOf(bytes({0xFF, 0x00}), sos + k * step);
        while (at > 0 && at < end && uint8_t(f[at + 2]) == 0xFF)
            at = f.indexOf(bytes({0xFF, 0x00}), at + 2);
        if (at > 0 && at < end)
            out.push_back(at);
    }
    return out;
}

using CameraDamage = PipelineRun;

// The counts of a Huffman table zeroed or garbled: the table is recognised by its
// segment's length and class and replaced, and the picture is the camera's own.
TEST_F(CameraDamage, DamagedHuffmanCountsAreReplacedByLengthAndClass) {
    struct Case {
        const char* camera;
        int dht;       // which DHT segment
        int fill;      // the counts become this byte (0: zeroed)
    };
    const Case cases[] = {
        {"canon-eos-1000d", 0, 0x00},  {"sony-cybershot", 0, 0x11}, {"olympus-c720uz", 0, 0x00},
        {"fujifilm-dx-10", 1, 0x00},   {"ricoh-rdc-5300", 3, 0x7F}, {"nikon-d70", 0, 0x30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        SetUp();
        const QByteArray clean = camera(c.camera);
        QByteArray damaged = clean;
        const int counts = dhtCounts(clean, c.dht);
        ASSERT_GT(counts, 0);
        damaged.replace(counts, 16, QByteArray(16, char(c.fill)));
        repair(writeTemp(damaged, QString(c.camera) + ".jpg"));

        EXPECT_EQ(gState.invalidFileCount, 0);
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        EXPECT_EQ(gState.repairedFiles[0], QString("/") + c.camera + ".jpg");
        EXPECT_EQ(decoded(work + "/" + c.camera + ".jpg"), decoded(clean));
    }
}

// Every table of a file that keeps each in a segment of its own lost with its class and
// id (the segments zeroed after their lengths): each is known again by its length and its
// turn among the file's segments, and the picture is the camera's own. One segment of all
// four tables comes back the same way, and so do tables defined again before later scans,
// tables written in class order, and four segments lost in one run with the markers between.
// A progressive photo's own tables cannot: it is not listed as repaired.
TEST_F(CameraDamage, ZeroedHuffmanSegmentsComeBackWhateverTheirLayout) {
    // The same photo written again losslessly by jpegtran: one scan per component, each
    // with the tables it needs right before it (between the scans); and progressive, whose
    // tables are made for this photo alone and cannot come back from built-in ones.
    auto rewritten = [](const char* name, const QStringList& how, const QString& as) {
        const QString out = scratch() + "/" + as + ".jpg";
        const testsupport::ToolResult r = testsupport::runTool(
            "jpegtran", QStringList{"-copy", "all"} + how + QStringList{"-outfile", out, fixture(QString("camera-jpeg/") + name + ".jpg")},
            60 * 1000);
        EXPECT_EQ(r.exitCode, 0) << "jpegtran: " << r.err.toStdString();
        return readAll(out);
    };
    const QString perComponent = scratch() + "/one-scan-per-component.txt";
    ASSERT_TRUE(testsupport::writeAll(perComponent, "0;\n1;\n2;\n"));
    // The four segments of a photo that keeps a table in each, written in class order
    // (both DC tables, then both AC tables), as other cameras write them.
    auto dcTablesFirst = [](const QByteArray& f) {
        int at[4];
        for (int k = 0; k < 4; ++k)
            at[k] = segmentOffset(f, 0xC4, k);
        auto segment = [&](int k) { return f.mid(at[k], 4 + (uint8_t(f[at[k] + 2]) << 8 | uint8_t(f[at[k] + 3])) - 2); };
        const int end = at[3] + segment(3).size();
        EXPECT_EQ(end - at[0], segment(0).size() + segment(1).size() + segment(2).size() + segment(3).size());
        return f.left(at[0]) + segment(0) + segment(2) + segment(1) + segment(3) + f.mid(end);
    };
    struct Case {
        const char* what;
        QByteArray clean;
        bool back;
        bool oneRun = false;  // one zeroed run from the first table to the last one's end
    };
    const Case cases[] = {
        {"fujifilm-dx-10", camera("fujifilm-dx-10"), true},
        {"canon-powershot-g2-raw-converted-3", camera("canon-powershot-g2-raw-converted-3"), true},
        {"minolta-dimage-5", camera("minolta-dimage-5"), true},
        {"hp-photosmart-c812", camera("hp-photosmart-c812"), true},
        {"sony-cybershot", camera("sony-cybershot"), true},
        {"pentax-optio-330 in class order", dcTablesFirst(camera("pentax-optio-330")), true},
        {"ricoh-rdc-5300 in one run", camera("ricoh-rdc-5300"), true, true},
        {"canon-eos-20d-2-portrait in class order in one run", dcTablesFirst(camera("canon-eos-20d-2-portrait")), true, true},
        {"tables between scans", rewritten("canon-digital-ixus", {"-scans", perComponent}, "per-component"), true},
        {"progressive", rewritten("canon-digital-ixus", {"-progressive"}, "progressive"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Every Huffman segment of the photo, before its first scan and between its scans
        // (the EXIF thumbnail's, before the photo's first, are left alone).
        QByteArray damaged = c.clean;
        int segments = 0;
        for (int at = segmentOffset(c.clean, 0xC4); at > 0; at = c.clean.indexOf("\xFF\xC4", at + 2), ++segments) {
            const int length = uint8_t(c.clean[at + 2]) << 8 | uint8_t(c.clean[at + 3]);
            const int from = c.oneRun && segments > 0 ? at : at + 4;
            damaged.replace(from, at + 2 + length - from, QByteArray(at + 2 + length - from, '\0'));
        }
        ASSERT_GE(segments, 1);
        const QString name = QString(c.what).replace(' ', '-');
        repair(writeTemp(damaged, name + ".jpg"));

        EXPECT_EQ(gState.repairedFiles.contains("/" + name + ".jpg"), c.back);
        EXPECT_EQ(gState.invalidFileCount, c.back ? 0 : 1);
        if (c.back) {
            EXPECT_EQ(decoded(work + "/" + name + ".jpg"), decoded(c.clean));
        }
    }
}

// Huffman tables made for one photo alone (an editor's 4:4:4 export, a CMYK file), every
// one of them zeroed: a built-in table of the same length reads the scan as noise that
// still loads, so the photo is not listed, not even by the second chance: it goes to
// Advance Repair, which takes the tables from a sample.
TEST_F(CameraDamage, HuffmanTablesNoBuiltInOneMatchesGoToAdvanceRepair) {
    const struct {
        const char* what;
        QString recipe;
        int segments;  // how many of its Huffman segments are zeroed
        bool markersToo;
    } cases[] = {
        {"4:4:4 export", "optimized_444_camera.jpg", 4, false},
        {"4:4:4 export, markers too", "optimized_444_camera.jpg", 4, true},
        // Its own DC table has the length of the built-in one.
        {"4:4:4 export, DC table only", "optimized_444_camera.jpg", 1, false},
        {"CMYK", "cmyk_exif.jpg", 4, false},
        {"CMYK, markers too", "cmyk_exif.jpg", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QByteArray clean = readAll(testsupport::media(c.recipe));
        ASSERT_FALSE(clean.isEmpty());
        QByteArray damaged = clean;
        int segments = 0;
        for (int at = segmentOffset(clean, 0xC4); at > 0 && segments < c.segments;
             at = clean.indexOf("\xFF\xC4", at + 2), ++segments) {
            const int length = uint8_t(clean[at + 2]) << 8 | uint8_t(clean[at + 3]);
            const int from = c.markersToo ? at : at + 4;
            damaged.replace(from, at + 2 + length - from, QByteArray(at + 2 + length - from, '\0'));
        }
        ASSERT_GE(segments, 1);
        const QString input = writeTemp(damaged, "own-tables.jpg");
        repair(input);
        EXPECT_EQ(gState.invalidFileCount, 1);
        EXPECT_FALSE(jpg_repair().RepairByDroppingAppSegment(input));
        EXPECT_FALSE(gState.repairedFiles.contains("/own-tables.jpg")) << gState.repairedFiles.join(", ").toStdString();
    }
}

// A header lost to damage: the photo comes back only as itself, at its own size, and the
// pictures it carries (the EXIF thumbnail, a phone's second picture) are never taken for
// it; every one of them that survived whole comes out as a thumbnail, as from a healthy
// file, and never under the photo's name.
TEST_F(CameraDamage, ALostHeaderNeverGivesAnotherPictureAsThePhoto) {
    const QByteArray phone = testsupport::withSecondPicture(camera("samsung-sm-j327t1"),
                                                            readAll(testsupport::media("second_picture.jpg")));
    struct Case {
        const char* name;
        QByteArray file;
        int zeroed;  // bytes after the start marker; -1: up to the photo's scan
        bool photoBack;
        std::vector<QSize> thumbnails;
    };
    const Case cases[] = {
        {"canon-powershot-s40", camera("canon-powershot-s40"), 2048, true, {{160, 120}}},
        {"canon-powershot-a80", camera("canon-powershot-a80"), 2048, true, {{120, 160}}},
        {"canon-eos-20d-1", camera("canon-eos-20d-1"), 2048, true, {{160, 120}}},
        {"phone", phone, -1, false, {{644, 484}}},  // the second picture, whole after the photo
        {"nikon-d70", camera("nikon-d70"), -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QByteArray damaged = c.file;
        const int zeroed = c.zeroed > 0 ? c.zeroed : segmentOffset(c.file, 0xDA) - 2;
        damaged.replace(2, zeroed, QByteArray(zeroed, '\0'));
        const QString path = writeTemp(damaged, QString(c.name) + ".jpg");
        repair(path);
        // The batch job's second chance for a photo that did not come back.
        const bool fallback = gState.invalidFileCount == 1 && jpg_repair().RepairByDroppingAppSegment(path);

        const QString main = QString("/") + c.name + ".jpg";
        EXPECT_EQ(gState.repairedFiles.contains(main), c.photoBack) << (fallback ? "from the fallback" : "");
        EXPECT_EQ(QFileInfo::exists(work + main), c.photoBack);
        if (c.photoBack) {
            EXPECT_EQ(decoded(work + main), decoded(c.file));
        }
        std::vector<QSize> thumbnails;
        for (const QString& name : gState.repairedFiles)
            if (name.contains("_[T"))
                thumbnails.push_back(QImage(outputPath(name)).size());
        EXPECT_EQ(thumbnails, c.thumbnails);
    }
}

// A file cut short, or padded after its image, keeps its EXIF thumbnail whole; the
// padded file's picture is the camera's own.
TEST_F(CameraDamage, CutAndPaddedFilesKeepTheirThumbnail) {
    enum Damage { Cut, ZeroPadding, FFPadding };
    const std::pair<const char*, Damage> cases[] = {
        {"canon-eos-1000d", Cut},         {"kodak-dx4900-zoom", Cut}, {"olympus-mju-760", Cut},
        {"canon-powershot-s40", ZeroPadding}, {"samsung-sm-j327t1", FFPadding},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray clean = camera(name);
        const Span thumb = exifThumbnail(clean);
        ASSERT_GT(thumb.length, 1000);
        QByteArray damaged = clean;
        if (damage == Cut)
            damaged.truncate(clean.size() * 6 / 10);
        else
            damaged += QByteArray(64 * 1024, damage == ZeroPadding ? '\0' : char(0xFF));
        repair(writeTemp(damaged, QString(name) + ".jpg"));

        const QString main = QString("/") + name + ".jpg", t1 = QString("/") + name + "_[T1].jpg";
        ASSERT_EQ(gState.repairedFiles.mid(0, 2), QStringList({main, t1}));
        EXPECT_EQ(decoded(outputPath(t1)), decoded(thumb.of(clean)));
        const QImage repaired = decoded(outputPath(main)), original = decoded(clean);
        if (damage == Cut)
            EXPECT_GE(identicalRows(repaired, original), original.height() / 3);
        else
            EXPECT_EQ(repaired, original);
    }
}

// Some cameras write the thumbnail's frame header before its tables.
TEST_F(CameraDamage, AThumbnailWithItsFrameBeforeItsTablesIsKept) {
    for (const char* name : {"canon-digital-ixus", "nikon-coolpix-e990"}) {
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray clean = camera(name);
        const Span thumb = exifThumbnail(clean);
        ASSERT_GT(thumb.length, 0);
        // The thumbnail's segments in the order SOI, SOF0, then the rest: same length,
        // so the EXIF offsets still hold.
        const QByteArray t = thumb.of(clean);
        const int sof = segmentOffset(t, 0xC0);
        ASSERT_GT(sof, 2);
        const int sofLength = (uint8_t(t[sof + 2]) << 8 | uint8_t(t[sof + 3])) + 2;
        const QByteArray reordered = t.left(2) + t.mid(sof, sofLength) + t.mid(2, sof - 2) + t.mid(sof + sofLength);
        ASSERT_EQ(reordered.size(), t.size());
        QByteArray damaged = clean;
        damaged.replace(thumb.start, thumb.length, reordered);
        repair(writeTemp(damaged, QString(name) + ".jpg"));

        const QString t1 = QString("/") + name + "_[T1].jpg";
        ASSERT_TRUE(gState.repairedFiles.contains(t1));
        EXPECT_EQ(decoded(outputPath(t1)), decoded(t));
    }
}

// A cut file whose maker data holds a stray FF D9 before the thumbnail, and cut files
// with a second preview: the main image is rebuilt all the same.
TEST_F(CameraDamage, TheMainImageOfACutFileIsAlwaysRebuilt) {
    const std::pair<const char*, bool> cases[] = {
        {"canon-eos-1000d", true}, {"sony-mavica", true}, {"pentax-ist-d", false}, {"casio-exilim-ex-z3", false},
    };
    for (const auto& [name, strayEoi] : cases) {
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray clean = camera(name);
        QByteArray damaged = clean.left(clean.size() * 7 / 10);
        if (strayEoi) {
            const Span thumb = exifThumbnail(clean);
            ASSERT_GT(thumb.start, 400);
            damaged.replace(thumb.start - 300, 2, bytes({0xFF, 0xD9}));
        }
        repair(writeTemp(damaged, QString(name) + ".jpg"));

        const QString main = QString("/") + name + ".jpg";
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        EXPECT_EQ(gState.repairedFiles[0], main);
        EXPECT_EQ(gState.invalidFileCount, 0);
        const QImage original = decoded(clean);
        EXPECT_GE(identicalRows(decoded(outputPath(main)), original), original.height() / 3);
        EXPECT_TRUE(gState.repairedFiles.contains(QString("/") + name + "_[T1].jpg"));
    }
}

// Images back to back, each SOI right after the EOI before it: every one is counted, so
// a file with the thumbnail three times over is taken for many images and gives the main
// image and the thumbnail, listed once: its copies byte for byte are the same picture.
TEST_F(CameraDamage, AnImageRightAfterAnotherIsCounted) {
    const QByteArray clean = camera("sony-cybershot");  // one SOI besides the thumbnail's
    const Span thumb = exifThumbnail(clean);
    ASSERT_GT(thumb.length, 0);
    QByteArray file = clean;
    file.insert(thumb.start + thumb.length, thumb.of(clean) + thumb.of(clean));
    const int app1 = segmentOffset(clean, 0xE1);
    const int app1Length = (uint8_t(clean[app1 + 2]) << 8 | uint8_t(clean[app1 + 3])) + 2 * thumb.length;
    ASSERT_LT(app1Length, 65536);
    file[app1 + 2] = char(app1Length >> 8);
    file[app1 + 3] = char(app1Length);
    repair(writeTemp(file, "three-thumbs.jpg"));

    EXPECT_EQ(gState.repairedFiles, QStringList({"/three-thumbs.jpg", "/three-thumbs_[T1].jpg"}));
    EXPECT_EQ(decoded(work + "/three-thumbs.jpg"), decoded(clean));
    EXPECT_EQ(decoded(outputPath("/three-thumbs_[T1].jpg")), decoded(thumb.of(clean)));
}

// Markers a rebuild needs are all there, but the decoder refuses the frame: the file
// counts as invalid, so the batch job's fallback gets its turn, and the thumbnail stays.
TEST_F(CameraDamage, AMainImageThatGradesWellButDoesNotLoadCountsInvalid) {
    QByteArray damaged = camera("sony-mavica");
    const int sof = segmentOffset(damaged, 0xC0);
    ASSERT_GT(sof, 0);
    damaged[sof + 4] = 12;  // sample precision
    repair(writeTemp(damaged, "sony-mavica.jpg"));
    EXPECT_EQ(gState.invalidFileCount, 1);
    EXPECT_EQ(gState.repairedFiles, QStringList({"/sony-mavica_[T1].jpg"}));
    EXPECT_EQ(gState.outputImageCount, 2);
}

// Damaged stuffed zeros (FF 00 turned into FF 37): the repaired picture is the
// undamaged one row for row. Mending them by overwriting the 0xFF with 0x00 instead,
// as the engine used to, loses most rows; both figures are printed.
TEST_F(CameraDamage, StraysAreMendedRowForRowOnATableOfCameras) {
    const char* cameras[] = {"canon-eos-1000d", "nikon-d70", "olympus-c720uz", "apple-iphone-5s",
                             "samsung-sm-j327t1", "fujifilm-dx-10", "nikon-coolpix-e950"};
    for (const char* name : cameras) {
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray clean = camera(name);
        const std::vector<int> zeros = stuffedZeros(clean, 5);
        ASSERT_EQ(zeros.size(), 5u);
        QByteArray damaged = clean, overwritten = clean;
        for (int at : zeros) {
            damaged[at + 1] = 0x37;
            overwritten[at] = 0;
            overwritten[at + 1] = 0x37;
        }
        repair(writeTemp(damaged, QString(name) + ".jpg"));
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        const QImage original = decoded(clean);
        const int mended = identicalRows(decoded(work + "/" + name + ".jpg"), original);
        const int before = identicalRows(decoded(overwritten), original);
        std::cout << "[ rows     ] " << name << ": " << mended << " of " << original.height()
                  << " rows identical (overwriting the 0xFF: " << before << ")\n";
        EXPECT_EQ(mended, original.height());
        EXPECT_LT(before, original.height());
    }
}

// A scan overwritten by 64 MiB of 0xFF (erased flash): one stray run, not millions of
// nodes, and the data comes out as stuffed zeros.
TEST_F(CameraDamage, ErasedFlashInTheScanIsOneRun) {
    const QByteArray clean = camera("canon-digital-ixus");
    const int sos = segmentOffset(clean, 0xDA);
    ASSERT_GT(sos, 0);
    const int keep = sos + 20000;
    constexpr int kErased = 64 << 20;
    const QString path = writeTemp(clean.left(keep), "erased.jpg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        const QByteArray ff(1 << 20, char(0xFF));
        for (int i = 0; i < kErased / ff.size(); ++i)
            ASSERT_EQ(f.write(ff), ff.size());
        f.write(bytes({0xFF, 0xD9}));
    }
    scanFile(path);
    ASSERT_EQ(gState.strayOffsetList.size(), 1u);
    EXPECT_EQ(gState.strayOffsetList.front().offset, keep - sos);
    EXPECT_EQ(gState.strayOffsetList.front().count, kErased);  // each one followed by another 0xFF

    const QString out = scratch() + "/erased-out.jpg";
    {
        OutputFile o(out);
        SaveFile().WriteRebuiltJpeg(o, 0);
    }
    ByteReader r;
    ASSERT_TRUE(r.open(out));
    const int64_t at = r.size() - 2 - kErased;  // where the erased bytes went
    EXPECT_EQ(r.bytesAt(at, 6), std::vector<uint8_t>({0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}));
    EXPECT_EQ(r.bytesAt(r.size() - 4, 4), std::vector<uint8_t>({0xFF, 0x00, 0xFF, 0xD9}));
    r.close();

    // The copy gives up on a stop request.
    gState.stopRequested = 1;
    {
        OutputFile o(out);
        SaveFile().WriteRebuiltJpeg(o, 0);
    }
    gState.stopRequested = 0;
    EXPECT_LT(QFileInfo(out).size(), 1 << 20);
    QFile::remove(path);
    QFile::remove(out);
}

// Counted, not timed: a whole photo's bytes are fetched by its two walks (the count of its
// pictures and the segment walk), its copy into the rebuild, the rebuild's decode and the
// look at its blocks for damage that decodes without a fault, not again by each step after
// the scanner (the main frame's search, the rebuild's look at what its scan holds, a copy
// of the rebuild into place).
TEST_F(CameraDamage, AWholePhotoIsReadAFewTimesInAll) {
    for (const char* name : {"canon-eos-1000d", "nikon-d70", "olympus-c720uz"}) {
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray clean = camera(name);
        const QString path = writeTemp(clean, QString(name) + ".jpg");
        const uint64_t before = ByteReader::bytesFetchedByAll();
        repair(path);
        const uint64_t fetched = ByteReader::bytesFetchedByAll() - before;
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        EXPECT_EQ(gState.repairedFiles.first(), "/" + QString(name) + ".jpg");
        EXPECT_LE(fetched, 7 * uint64_t(clean.size()));
        QFile::remove(path);
    }
}

// What the scanner notes on its first walk (where data may end) answers the main frame's
// search and the rebuild exactly as walking the file again does: for a whole photo, one
// cut short, one with marker pairs planted in its scan (starts of image, a restart
// interval, a whole Huffman table), and one with more such pairs than the list keeps.
TEST_F(CameraDamage, TheScannersNotesAnswerAsTheFileDoes) {
    const QByteArray clean = camera("nikon-d70");
    const int sos = segmentOffset(clean, 0xDA);
    ASSERT_GT(sos, 0);
    const int dht = segmentOffset(clean, 0xC4);
    ASSERT_GT(dht, 0);
    const QByteArray table = clean.mid(dht, 2 + (uchar(clean[dht + 2]) << 8 | uchar(clean[dht + 3])));
    QByteArray planted = clean;
    for (int k = 0; k < 4; ++k)
        planted.insert(sos + 4000 + 997 * k, bytes({0xFF, 0xD8}));
    planted.insert(sos + 9000, bytes({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x10}));
    planted.insert(sos + 20000, table);
    QByteArray crowded = clean.left(sos + 3000);
    for (size_t k = 0; k < DataEndIndex::kMost + 1000; ++k)
        crowded += bytes({0xFF, 0x01});
    crowded += clean.mid(sos + 3000);
    struct Case {
        const char* name;
        QByteArray file;
        bool listedWhole;
    };
    const Case cases[] = {
        {"whole", clean, true},
        {"cut", clean.left(clean.size() * 8 / 10), true},
        {"planted", planted, true},
        {"crowded", crowded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeTemp(c.file, QString(c.name) + ".jpg");
        const QString out = scratch() + "/notes-out.jpg";
        struct Answer {
            std::optional<scancheck::Frame> frame;
            int64_t header = -2, scan = -2;
            QByteArray rebuilt;
        };
        auto answer = [&](bool withNotes) {
            resetEngine();
            openForScan(path);
            jpg_repair engine;
            engine.ScanJpegFile(path, gState.currentFile, 0);
            ByteReader in;
            EXPECT_TRUE(in.open(path));
            if (withNotes) {
                EXPECT_EQ(engine.dataEnds.covers(in, 0, in.size()), c.listedWhole);
            }
            const DataEndIndex* notes = withNotes ? &engine.dataEnds : nullptr;
            Answer a;
            a.frame = scancheck::mainFrame(in, &a.header, &a.scan, notes);
            // Images 0 and 1, and the main image as a file taken for many images is walked.
            for (int image : {0, 1, 2}) {
                if (image == 2)
                    jpg_repair().ScanMainImageAlt(gState.currentFile);
                {
                    OutputFile o(out);
                    SaveFile save;
                    save.SetDataEnds(notes);
                    if (image == 2)
                        save.WriteRebuiltJpegAlt(o);
                    else
                        save.WriteRebuiltJpeg(o, image);
                }
                a.rebuilt += readAll(out);
            }
            return a;
        };
        const Answer noted = answer(true), walked = answer(false);
        ASSERT_TRUE(walked.frame.has_value());
        EXPECT_TRUE(noted.frame == walked.frame);
        EXPECT_EQ(noted.header, walked.header);
        EXPECT_EQ(noted.scan, walked.scan);
        EXPECT_GT(walked.rebuilt.size(), c.file.size() / 2);
        EXPECT_TRUE(noted.rebuilt == walked.rebuilt);
        QFile::remove(path);
        QFile::remove(out);
    }
}

// One size rule: a JPEG of 2 GiB or more is said to be too large, and neither the
// fallback nor the sample rebuild writes anything for it.
TEST_F(CameraDamage, FilesOf2GiBAndMoreGetAClearStatusAndNoWork) {
    const QString big = writeTemp(camera("canon-digital-ixus"), "big.jpg");
    ASSERT_TRUE(testsupport::truncateFile(big, PhotoLimits::kLargestFile + int64_t(1)));  // sparse
    repair(big);
    EXPECT_EQ(gState.repairedFiles, QStringList({QString("/big.jpg") + PhotoLimits::kTooLargeNote}));
    EXPECT_EQ(gState.invalidFileCount, 0);
    EXPECT_TRUE(workFiles().isEmpty());

    jpg_repair engine;
    EXPECT_FALSE(engine.RepairByDroppingAppSegment(big));
    EXPECT_FALSE(engine.RebuildJpegFromSample(fixture("camera-jpeg/canon-digital-ixus.jpg"), big));
    EXPECT_TRUE(workFiles().isEmpty());
    QFile::remove(big);
}

}  // namespace
