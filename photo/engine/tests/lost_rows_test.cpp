// Photos with a hole in their scan or cut short, through the engine's per-file entry and
// its sample repair: the rows said to be lost cover every row that is not the photo's own,
// whatever libjpeg warned about; a sample never gives less than the plain repair; and a
// photo rebuilt with its own tables is never refused by the grade.
#include "pipeline_test_util.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <functional>
#include <iostream>
#include <utility>

using namespace enginetest;
using testsupport::readAll;

namespace {

QImage holeDecoded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB888); }

// A picture against the original's top rows (all of them but for a cut photo's whole rows).
double holePsnr(const QImage& a, const QImage& b) { return enginetest::psnr(a, b, true); }

// Rows whose samples lie on average more than `levels` from the original's: what a viewer
// sees as not the photo (grey, shifted, blocky). Pictures of one size.
int rowsOff(const QImage& a, const QImage& b, double levels) {
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y), *q = b.constScanLine(y);
        double sum = 0;
        for (int x = 0; x < a.width() * 3; ++x)
            sum += std::abs(int(p[x]) - int(q[x]));
        off += sum / (a.width() * 3) > levels;
    }
    return off;
}

QString toolMade(const char* tool, const QStringList& args, const QString& out) {
    const testsupport::ToolResult r = testsupport::runTool(tool, args, 120 * 1000);
    EXPECT_EQ(r.exitCode, 0) << tool << ": " << r.err.toStdString();
    return out;
}

QByteArray zeroedSpan(QByteArray f, double at, int span) {
    const int from = int(f.size() * at);
    f.replace(from, span, QByteArray(span, '\0'));
    return f;
}

// The main picture's scan, from its SOS (found by walking the segments, past any thumbnail
// inside them) to its end of image, as a card damages it.
std::pair<int, int> mainScan(const QByteArray& f) {
    int p = 2;
    while (p + 4 <= f.size() && uint8_t(f[p]) == 0xFF && uint8_t(f[p + 1]) != 0xDA)
        p += (uint8_t(f[p + 2]) << 8 | uint8_t(f[p + 3])) + 2;
    const int end = int(f.indexOf("\xFF\xD9", p));
    return {p, end < 0 ? int(f.size()) : end};
}

QByteArray zeroedMidMainScan(QByteArray f, int span) {
    const auto [sos, end] = mainScan(f);
    return f.replace((sos + end) / 2 - span / 2, span, QByteArray(span, '\0'));
}

// `count` single bits flipped, spread over the whole main scan.
QByteArray flippedInMainScan(QByteArray f, int count) {
    const auto [sos, end] = mainScan(f);
    const int span = end - sos - 64;
    for (int i = 0; i < count; ++i) {
        const int at = sos + 32 + int(uint32_t(i) * 2654435761u % uint32_t(span));
        f[at] = char(uint8_t(f[at]) ^ (1 << (i % 8)));
    }
    return f;
}

using LostRows = PipelineRun;

TEST_F(LostRows, EveryRowThatIsNotThePhotosOwnIsCountedLost) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    // An even-brightness scan: a smooth gradient with a little grain, as a sky or a wall.
    const QString even = toolMade("convert",
                                  {"-size", "1200x900", "gradient:rgb(90,120,160)-rgb(170,150,110)", "-attenuate",
                                   "0.3", "+noise", "Gaussian", "-quality", "92", scratch() + "/even.jpg"},
                                  scratch() + "/even.jpg");
    const QString progressive = toolMade(
        "jpegtran", {"-progressive", "-copy", "all", "-outfile", scratch() + "/progressive.jpg", cameras + "canon-powershot-a720-is.jpg"},
        scratch() + "/progressive.jpg");
    struct Case {
        const char* what;
        QString photo;
        std::function<QByteArray(const QByteArray&)> damage;
        bool inPlace;  // every block after the hole decodes where it was: only the hole is lost
    };
    const auto hole = [](const QByteArray& f) { return zeroedSpan(f, 0.45, 64 * 1024); };
    const auto cut = [](double at) { return [at](const QByteArray& f) { return f.left(int(f.size() * at)); }; };
    const Case cases[] = {
        // Picked up after the hole, its brightness guessed from the rows above: 25.8 dB.
        {"camera, 64 KiB zeroed, no restart markers", cameras + "kodak-dx4900-zoom.jpg", hole, false},
        // The code after the hole is never back in step: grey from the hole down.
        {"camera (2), 64 KiB zeroed, no restart markers", cameras + "sony-cybershot.jpg", hole, false},
        {"camera (3), 64 KiB zeroed, restart markers", cameras + "pentax-ist-d.jpg", hole, true},
        // Fine DC steps (a table's first value of 1): the blocks read on after the hole, before
        // their brightness is placed, lie beyond the range of a real block's; held to it, dark
        // and bright parts came back off by 5 to 40 levels, each row counted whole.
        {"camera (4), 8 KiB zeroed mid-scan, fine DC steps", cameras + "canon-powershot-a720-is.jpg",
         [](const QByteArray& f) { return zeroedMidMainScan(f, 8 * 1024); }, true},
        {"even brightness, 64 KiB zeroed", even, hole, false},
        {"progressive, cut at 70 %", progressive, cut(0.7), false},
        {"progressive, cut at 40 %", progressive, cut(0.4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QByteArray clean = readAll(c.photo);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << c.photo.toStdString();
        const QImage original = holeDecoded(c.photo);
        repair(writeTemp(c.damage(clean), "holed.jpg"));
        ASSERT_EQ(gState.repairedFiles.value(0), "/holed.jpg");
        const QImage repaired = holeDecoded(outputPath("/holed.jpg"));
        ASSERT_EQ(repaired.size(), original.size());
        const int lost = gState.rowsLost.value("/holed.jpg");
        const int off = rowsOff(repaired, original, 6);
        std::cout << "[ lost     ] " << c.what << ": " << original.height() << " rows, " << lost << " counted lost, "
                  << off << " off, " << holePsnr(repaired, original) << " dB\n";
        EXPECT_GT(lost, 0);
        // A row each side of a hole blends with it (a block row of colour, 16 pixels).
        EXPECT_GE(lost + 16, off);
        EXPECT_LE(lost, original.height());
        if (c.inPlace) {
            EXPECT_LE(lost, off + 16);
        }
    }
}

}  // namespace

namespace {

// Two photos encoded by cjpeg with the same settings and of the same size: a damaged photo
// and a sample of the same camera. The repair with the sample gives what the plain repair
// gives, never less, and counts the same rows lost.
TEST_F(LostRows, ASampleOfTheSameSettingsMendsDamagedScansAsThePlainRepair) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    auto encoded = [](const QString& photo, const QString& as) {
        const QString ppm = scratch() + "/" + as + ".ppm", out = scratch() + "/" + as + ".jpg";
        toolMade("convert", {photo, "-crop", "1280x960+0+0", "+repage", ppm}, ppm);
        return toolMade("cjpeg", {"-quality", "90", "-outfile", out, ppm}, out);
    };
    const QString photo = encoded(cameras + "kodak-dx4900-zoom.jpg", "pair-photo");
    const QString sample = encoded(cameras + "canon-powershot-a720-is.jpg", "pair-sample");
    const auto zeroHeader = [](QByteArray f) {
        const int scan = f.lastIndexOf(QByteArray("\xFF\xDA", 2));
        f.replace(0, scan, QByteArray(scan, '\0'));
        return f;
    };
    // A camera's pair of the same settings as well.
    const QString ds7 = cameras + "fujifilm-ds-7-2.jpg", ds7Sample = cameras + "fujifilm-ds-7-3.jpg";
    const auto cut = [](const QByteArray& f) { return f.left(int(f.size() * 0.7)); };
    struct Case {
        const char* what;
        QString photo, sample;
        std::function<QByteArray(const QByteArray&)> damage;
        bool back = true;  // the photo comes back with the sample
    };
    const Case cases[] = {
        {"cut at 70 %", photo, sample, cut},
        {"64 KiB zeroed", photo, sample, [](const QByteArray& f) { return zeroedSpan(f, 0.45, 64 * 1024); }},
        {"header zeroed, cut at 70 %", photo, sample, [&](const QByteArray& f) { return zeroHeader(cut(f)); }},
        // Tables from the sample must prove themselves on the picture, and half of it has
        // its brightness guessed: nothing is listed rather than a guess.
        {"header zeroed, 64 KiB zeroed", photo, sample,
         [&](const QByteArray& f) { return zeroHeader(zeroedSpan(f, 0.45, 64 * 1024)); }, false},
        {"camera, cut at 70 %", ds7, ds7Sample, cut},
        {"camera, 8 KiB zeroed", ds7, ds7Sample, [](const QByteArray& f) { return zeroedSpan(f, 0.45, 8 * 1024); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gState.rowsLost.clear();
        const QImage original = holeDecoded(c.photo);
        const QByteArray damaged = c.damage(readAll(c.photo));
        repair(writeTemp(damaged, "plain.jpg"));
        const bool plainListed = gState.repairedFiles.contains("/plain.jpg");
        const double plain = plainListed ? holePsnr(holeDecoded(outputPath("/plain.jpg")), original) : 0;
        const int plainLost = gState.rowsLost.value("/plain.jpg");

        gState.repairedFiles.clear();
        const bool listed = jpg_repair().RebuildJpegFromSample(c.sample, writeTemp(damaged, "with.jpg"));
        const QImage with = holeDecoded(work + "/with.jpg");
        const double withPsnr = listed ? holePsnr(with, original) : 0;
        const int withLost = gState.rowsLost.value("with.jpg");
        std::cout << "[ sample   ] " << c.what << ": plain " << plain << " dB, " << plainLost << " rows lost; with the sample "
                  << withPsnr << " dB, " << withLost << " rows lost\n";
        EXPECT_EQ(QFileInfo::exists(work + "/with.jpg"), listed);
        if (!c.back) {
            EXPECT_FALSE(plainListed);
            continue;
        }
        ASSERT_TRUE(listed);
        EXPECT_EQ(with.width(), original.width());
        // A cut photo keeps its whole rows, the rows below them counted lost.
        EXPECT_TRUE(with.height() == original.height() || with.height() == original.height() - withLost);
        EXPECT_GE(withPsnr + 0.01, plain);
        EXPECT_GT(withLost, 0);
        if (plainListed) {
            EXPECT_EQ(withLost, plainLost);
        }
    }
}

}  // namespace

namespace {

// A photo whose header (everything before its scan) was lost, rebuilt from a sample whose
// tables are the photo's own: the grade's floors refuse none of them. The camera photo
// nearest a floor, a dull one below the brightness reach any camera photo had, and a
// squeezed one whose rows differ more than any camera photo's, with a sample of the same
// tables (the same picture turned over) or the photo's own copy.
TEST_F(LostRows, NoFloorOfTheGradeRefusesAPhotoWithItsOwnTables) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const QString dull = toolMade("convert", {cameras + "fujifilm-dx-10.jpg", "+level", "30%,70%", "-quality", "90",
                                              scratch() + "/dull.jpg"},
                                  scratch() + "/dull.jpg");
    // cjpeg's standard Huffman tables for both (ImageMagick's are made for each picture).
    auto squeezedPair = [&](const QString& how, const QString& as) {
        const QString ppm = scratch() + "/" + as + ".ppm";
        toolMade("convert", QStringList{cameras + "canon-powershot-s40.jpg"} + how.split(' ') + QStringList{ppm}, ppm);
        return toolMade("cjpeg", {"-quality", "90", "-sample", "2x1", "-outfile", scratch() + "/" + as + ".jpg", ppm},
                        scratch() + "/" + as + ".jpg");
    };
    const QString squeezed = squeezedPair("-resize 100%x70%", "squeezed");
    const QString squeezedSample = squeezedPair("-resize 100%x70% -flop", "squeezed-sample");
    struct Case {
        QString photo, sample;
    };
    const Case cases[] = {
        {cameras + "samsung-sm-j327t1.jpg", cameras + "samsung-sm-j327t1.jpg"},  // reach 78, the least of the cameras
        {dull, dull},                      // reach 49: under the floor for tables with nothing to confirm them
        {squeezed, squeezedSample},        // shear 2.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo.toStdString());
        SetUp();
        QByteArray damaged = readAll(c.photo);
        ASSERT_FALSE(damaged.isEmpty()) << "missing " << c.photo.toStdString();
        const int scan = damaged.lastIndexOf(QByteArray("\xFF\xDA", 2));
        damaged.replace(0, scan, QByteArray(scan, '\0'));
        const bool listed = jpg_repair().RebuildJpegFromSample(c.sample, writeTemp(damaged, "headless.jpg"));
        const double db = listed ? holePsnr(holeDecoded(work + "/headless.jpg"), holeDecoded(c.photo)) : 0;
        std::cout << "[ floors   ] " << QFileInfo(c.photo).fileName().toStdString() << ": "
                  << (listed ? std::to_string(db) + " dB" : std::string("refused")) << "\n";
        EXPECT_TRUE(listed);
        EXPECT_GE(db, 60);
    }
}

}  // namespace

namespace {

// What djpeg shows of a file, as a viewer shows it.
QImage djpegShows(const QString& path) {
    const QString ppm = scratch() + "/shown.ppm";
    QFile::remove(ppm);
    testsupport::runTool("djpeg", {"-pnm", "-outfile", ppm, path}, 120 * 1000);
    return QImage(ppm).convertToFormat(QImage::Format_RGB888);
}

// A stretch of the scan zeroed from `at` of its way on, as a dead sector or a lost transfer
// block.
QByteArray zeroedScanAt(const QByteArray& f, double at, int span) {
    const int scan = int(f.indexOf("\xFF\xDA"));
    return QByteArray(f).replace(scan + int((f.size() - scan) * at), span, QByteArray(span, '\0'));
}
QByteArray zeroedMidScan(const QByteArray& f, int span) { return zeroedScanAt(f, 0.5, span); }

// Camera photos damaged as cards and transfers damage them: the listed photo never decodes
// worse than djpeg decodes the damaged file itself, and where the damage decodes without a
// single warning (flipped bits the code reads as other blocks, zeros it reads as blocks) its
// mark still counts the rows from the damage down. Undamaged, each comes back whole and
// unmarked.
TEST_F(LostRows, NoListedPhotoIsWorseThanTheDamagedFileAndItsMarkSaysSo) {
    const auto none = [](const QByteArray& f) { return f; };
    const auto flip16 = [](const QByteArray& f) { return flipBits(f, 16); };
    const auto hole8k = [](const QByteArray& f) { return zeroedMidScan(f, 8 * 1024); };
    const auto hole64k = [](const QByteArray& f) { return zeroedMidScan(f, 64 * 1024); };
    const auto hole64kAt = [](double at) {
        return [at](const QByteArray& f) { return zeroedScanAt(f, at, 64 * 1024); };
    };
    // A stuffed zero past the scan's middle whose zero was damaged into `code` (a restart the
    // frame never set, a code no marker has), and a pair a transfer inserted there whole: one
    // reading restores the scan, the other puts its code out of step from there.
    const auto stuffedZeroInto = [](uint8_t code) {
        return [code](const QByteArray& f) {
            QByteArray d = f;
            d[int(d.indexOf(QByteArray("\xFF\x00", 2), d.size() * 6 / 10)) + 1] = char(code);
            return d;
        };
    };
    const auto pairInserted = [](uint8_t code) {
        return [code](const QByteArray& f) {
            int at = int(f.size() * 6 / 10);
            while (uint8_t(f[at - 1]) == 0xFF || uint8_t(f[at]) == 0xFF)
                ++at;
            return QByteArray(f).insert(at, QByteArray(1, char(0xFF)) + char(code));
        };
    };
    enum Mark {
        kSome,    // rows are lost
        kWhole,   // the repair gives the photo back, and nothing is said to be lost
        kCovers,  // the rows lost cover every row that is not the photo's
    };
    struct Case {
        const char* camera;
        const char* what;
        std::function<QByteArray(const QByteArray&)> damage;
        Mark mark = kSome;
    };
    const Case cases[] = {
        {"fujifilm-dx-10", "undamaged", none},
        {"panasonic-lumix-dmc-lc33", "undamaged", none},
        // Flips that decode without a warning: listed whole before.
        {"fujifilm-dx-10", "16 bits flipped", flip16},
        {"nikon-coolpix-e900-2", "16 bits flipped", flip16},
        // 8 KiB of zeros the code reads as blocks, without a warning: listed whole before.
        {"panasonic-lumix-dmc-lc33", "8 KiB zeroed", hole8k},
        {"kodak-dx4900-zoom", "64 KiB zeroed", hole64k},
        // Zeros up to near the end: little after them comes back, and the file's own
        // reading shows more than the brightness carried down over the rest would.
        {"fujifilm-dx-10", "64 KiB zeroed", hole64k},
        {"nikon-coolpix-e950", "64 KiB zeroed, restart markers", hole64k},
        // The photo changes brightness over the hole: the brightness of the last row above it
        // carried down as streaks to where the code came back gave 12.9 dB against the damaged
        // file's 14.4, and 22.9 against 23.1 where the intervals after the hole came back whole.
        {"kodak-dc3400-zoom", "64 KiB zeroed from 60 %", hole64kAt(0.6)},
        {"olympus-c720uz", "64 KiB zeroed from 75 %, restart markers", hole64kAt(0.75)},
        {"olympus-c720uz", "16 bits flipped, restart markers", flip16},
        // Flips inside intervals whose markers all stand: each damaged interval was given the
        // brightness of the rows around it, 50.6 dB against the damaged file's 54.6, where
        // libjpeg's reading past the flip is mostly the photo.
        {"pentax-ist-d", "16 bits flipped over the scan, restart markers",
         [](const QByteArray& f) { return flippedInMainScan(f, 16); }, kCovers},
        {"sony-cybershot", "a stuffed zero turned into a restart", stuffedZeroInto(0xD3), kWhole},
        // Dropping the pair, as an inserted one, lost the 0xFF data byte: 10.5 dB, below the
        // damaged file's 12.7.
        {"canon-digital-ixus", "a stuffed zero turned into a restart", stuffedZeroInto(0xD3), kWhole},
        {"canon-digital-ixus", "a restart inserted", pairInserted(0xD3), kWhole},
        {"canon-digital-ixus", "a stuffed zero turned into 0x04", stuffedZeroInto(0x04), kWhole},
        {"canon-digital-ixus", "0xFF 0x04 inserted", pairInserted(0x04), kWhole},
        // Flips after which the scan's code reads to its last block, with data left over or
        // short: only the end of the scan warned, and one row was marked.
        {"canon-eos-1000d", "16 bits flipped", flip16, kCovers},
        {"nikon-d70", "16 bits flipped", flip16, kCovers},
        // Flips the code reads past without a warning or a block no encoder writes, its count
        // fitting its data: 648 rows off from the middle down, listed whole before.
        {"panasonic-lumix-dmc-lc33", "16 bits flipped", flip16, kCovers},
        // The code breaks only 1,700 rows down, 690 rows below where the flips carried the
        // blocks off: 8 rows were marked.
        {"canon-powershot-s40", "16 bits flipped", flip16, kCovers},
        // One of the flips turned a stuffed zero into 0x04, where a decoder of the damaged
        // file stops; the code breaks a row after it however it is read. Read on, 11 dB
        // against the damaged file's 14.7.
        {"minolta-dimage-5", "16 bits flipped", flip16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.camera) + ", " + c.what);
        SetUp();
        const QString original = testsupport::fixture("camera-jpeg/" + QString(c.camera) + ".jpg");
        const QByteArray clean = readAll(original);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << original.toStdString();
        const QImage wanted = djpegShows(original);
        const QString damaged = writeTemp(c.damage(clean), "camera.jpg");
        const double itself = enginetest::psnr(djpegShows(damaged), wanted);
        repair(damaged);
        ASSERT_TRUE(gState.repairedFiles.contains("/camera.jpg"));
        const QImage shown = djpegShows(outputPath("/camera.jpg"));
        const double listed = enginetest::psnr(shown, wanted);
        const int lost = gState.rowsLost.value("/camera.jpg");
        std::cout << "[ own      ] " << c.camera << ", " << c.what << ": damaged file " << itself << " dB, listed "
                  << listed << " dB, " << lost << " rows lost\n";
        EXPECT_GE(listed, itself - 0.05);
        if (c.damage(clean) == clean || c.mark == kWhole) {
            EXPECT_EQ(lost, 0);
            EXPECT_EQ(listed, 99.0);
        } else {
            EXPECT_GT(lost, 0);
        }
        if (c.mark == kCovers) {
            ASSERT_EQ(shown.size(), wanted.size());
            EXPECT_GE(lost, rowsOff(shown, wanted, 6));
        }
    }
}

}  // namespace

namespace {

// Every camera photo with 64 KiB zeroed at four places of its scan, as a dead sector or a lost
// transfer block leaves it: the listed photo never decodes worse than djpeg decodes the
// damaged file itself. (A photo under 64 KiB after the place is zeroed to its end.)
TEST_F(LostRows, NoHoleLeavesAPhotoBelowTheDamagedFilesOwnReading) {
    const QDir cameras(testsupport::fixture("camera-jpeg"));
    const QStringList photos = cameras.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(photos.size(), 39) << "missing camera fixtures in " << cameras.path().toStdString();
    for (const QString& name : photos) {
        const QByteArray clean = readAll(cameras.filePath(name));
        const QImage wanted = djpegShows(cameras.filePath(name));
        for (const double at : {0.3, 0.45, 0.6, 0.75}) {
            SCOPED_TRACE(name.toStdString() + ", 64 KiB zeroed from " + std::to_string(at));
            SetUp();
            const QString damaged = writeTemp(zeroedScanAt(clean, at, 64 * 1024), "holed.jpg");
            const double itself = enginetest::psnr(djpegShows(damaged), wanted);
            repair(damaged);
            ASSERT_TRUE(gState.repairedFiles.contains("/holed.jpg"));
            // A photo whose data the zeros ran to the end of keeps its whole rows above them.
            const double listed = enginetest::psnr(djpegShows(outputPath("/holed.jpg")), wanted, true);
            std::cout << "[ hole     ] " << name.toStdString() << " at " << at << ": damaged file " << itself
                      << " dB, listed " << listed << " dB\n";
            EXPECT_GE(listed, itself - 0.05);
        }
    }
}

}  // namespace
