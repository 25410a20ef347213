// Layouts cameras and editors write, damaged as users' files are: an Exif block cut inside
// its preview, fill bytes after the Exif, runs of stuffed pairs over the scan. Only the
// photo comes out under the photo's name, and with its own camera, date and orientation.
#include "pipeline_test_util.h"
#include "photo/engine/scan_check.h"
#include "tests/support/builders.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

using namespace enginetest;
using testsupport::readAll;

namespace {

// The values exiftool shows for the tags, "-" for one the file lacks.
QStringList tags(const QString& path) {
    return testsupport::runTool("exiftool", {"-f", "-s3", "-Make", "-DateTimeOriginal", "-Orientation", path}, 60 * 1000)
        .out.trimmed()
        .split('\n');
}

int djpeg(const QString& path) {
    return testsupport::runTool("djpeg", {"-outfile", "/dev/null", path}, 60 * 1000).exitCode;
}

QSize frameSize(const QString& path) {
    const std::optional<scancheck::Frame> f = scancheck::firstFrame(path);
    return f ? QSize(f->width, f->height) : QSize();
}

// The Exif block of a JPEG: where it starts and its length from its 0xFF.
std::pair<int, int> exifSpan(const QByteArray& jpeg) {
    const int at = segmentOffset(jpeg, 0xE1);
    return {at, at < 0 ? 0 : (uint8_t(jpeg[at + 2]) << 8 | uint8_t(jpeg[at + 3])) + 2};
}

class CameraLayoutRun : public PipelineRun {
protected:
    // The batch job's turn for one file: the engine, then its second chance.
    bool run(const QString& input, bool* cutBeforeScan = nullptr) {
        repair(input);
        jpg_repair engine;
        const bool second = gState.invalidFileCount == 1 && engine.RepairByDroppingAppSegment(input);
        if (cutBeforeScan)
            *cutBeforeScan = engine.cutBeforeScan;
        return second;
    }
};

// Cut at the middle of the picture nested in the Exif block (the cut a user met at 70 % of
// small files): the preview is listed as a thumbnail of its own size, with the Exif's
// camera, date and orientation, and nothing comes out under the photo's name. A cut before
// any picture there leaves nothing. Either way no sample can help: the photo's scan is gone.
TEST_F(CameraLayoutRun, ACutInsideTheExifGivesThePreviewAsAThumbnailOnly) {
    const struct {
        const char* fixture;
        QSize preview;  // 0x0: the cut falls before the nested picture
    } cases[] = {
        {"camera-jpeg/canon-digital-ixus.jpg", {160, 120}},
        {"camera-jpeg/htc-tytn-ii.jpg", {320, 240}},         // an Exif thumbnail of 320x240
        {"camera-jpeg/casio-exilim-ex-z3.jpg", {320, 240}},  // the maker note's preview
        {"camera-jpeg/nikon-coolpix-e950.jpg", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        SetUp();
        const QString original = testsupport::fixture(c.fixture);
        const QByteArray bytes = readAll(original);
        const int nested = bytes.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
        ASSERT_GT(nested, 0);
        const int cut = c.preview.isEmpty() ? nested - 40 : (nested + bytes.indexOf("\xFF\xD9", nested)) / 2;
        ASSERT_LT(cut, exifSpan(bytes).first + exifSpan(bytes).second);
        bool noScan = false;
        EXPECT_FALSE(run(writeTemp(bytes.left(cut), "cut.jpg"), &noScan));
        EXPECT_TRUE(noScan);
        EXPECT_FALSE(gState.repairedFiles.contains("/cut.jpg"));
        EXPECT_EQ(workFiles().contains("/cut.jpg"), false);
        if (c.preview.isEmpty()) {
            EXPECT_TRUE(gState.repairedFiles.isEmpty()) << gState.repairedFiles.join(", ").toStdString();
            continue;
        }
        ASSERT_TRUE(gState.repairedFiles.contains("/cut_[T1].jpg")) << gState.repairedFiles.join(", ").toStdString();
        const QString thumb = outputPath("/cut_[T1].jpg");
        EXPECT_EQ(frameSize(thumb).width(), c.preview.width());
        EXPECT_LE(frameSize(thumb).height(), c.preview.height());
        EXPECT_EQ(djpeg(thumb), 0);
        EXPECT_EQ(tags(thumb), tags(original));
    }
}

// A file whose header holds far more than the Exif (a phone's extended XMP, a CMYK file's
// colour profile in many chunks) cut anywhere before the first byte of its scan: inside
// that block, right after it, in the tables or at the scan's own segment. Nothing comes out
// under the photo's name (not its Exif thumbnail either), the second chance says no scan is
// left, and a sample, even the photo's own original, is refused for that reason.
TEST_F(CameraLayoutRun, ACutBeforeTheScanAfterALargeHeaderLeavesNothingToRepair) {
    const QString original = testsupport::fixture("camera-jpeg/canon-digital-ixus.jpg");
    const QByteArray bytes = readAll(original);
    ASSERT_FALSE(bytes.isEmpty()) << "missing camera-jpeg/canon-digital-ixus.jpg";
    const int tables = segmentOffset(bytes, 0xDB);
    const int scan = segmentOffset(bytes, 0xDA);
    ASSERT_GT(tables, 0);
    auto chunks = [](uint8_t code, const QByteArray& name, bool numbered) {
        QByteArray all;
        for (int k = 1; k <= 10; ++k) {
            QByteArray body = name + (numbered ? QByteArray(1, char(k)) + QByteArray(1, char(10)) : QByteArray());
            body += QByteArray(65000 - body.size(), char('a' + k));
            QByteArray seg = testsupport::bytes({0xFF, code});
            testsupport::put_u16_be(seg, uint16_t(body.size() + 2));
            all += seg + body;
        }
        return all;
    };
    const QByteArray profile = chunks(0xE2, QByteArray("ICC_PROFILE\0", 12), true);
    const QByteArray xmp = chunks(0xE1, QByteArray("http://ns.adobe.com/xmp/extension/\0", 35), false);
    struct Case {
        const char* name;
        QByteArray block;
        int cut;  // from the block's start
        bool scanLeft;
    };
    const int afterBlock = int(profile.size()), scanAt = afterBlock + scan - tables;
    const Case cases[] = {
        {"profile cut at 85 %", profile, afterBlock * 85 / 100, false},
        {"extended XMP cut at 60 %", xmp, afterBlock * 60 / 100, false},
        {"cut right after the profile", profile, afterBlock, false},
        {"cut in the tables", profile, afterBlock + 30, false},
        {"cut at the scan's segment", profile, scanAt, false},
        {"cut right after the scan's segment", profile, scanAt + 14, false},
        {"a few hundred scan bytes left", profile, scanAt + 14 + 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QByteArray file = bytes.left(tables) + c.block + bytes.mid(tables);
        const QString input = writeTemp(file.left(tables + c.cut), "cut.jpg");
        ByteReader in;
        ASSERT_TRUE(in.open(input));
        EXPECT_EQ(jpg_repair::CutBeforeScanData(in), !c.scanLeft);
        bool noScan = false;
        run(input, &noScan);
        if (c.scanLeft)
            continue;
        EXPECT_TRUE(noScan);
        EXPECT_FALSE(gState.repairedFiles.contains("/cut.jpg")) << gState.repairedFiles.join(", ").toStdString();
        EXPECT_FALSE(workFiles().contains("/cut.jpg"));
        jpg_repair engine;
        EXPECT_FALSE(engine.RebuildJpegFromSample(original, input));
        EXPECT_EQ(engine.sampleMisfit, jpg_repair::SampleMisfit::NoScan);
        EXPECT_FALSE(workFiles().contains("/cut.jpg"));
    }
}

// Fill bytes before a marker are legal, any number of them: the Exif beside them is the
// photo's, with or without the sample that mends tables zeroed behind them, and nothing but
// the photo's own segments is written in their place.
TEST_F(CameraLayoutRun, FillBytesAfterTheExifKeepTheExif) {
    const QString original = testsupport::fixture("camera-jpeg/canon-digital-ixus.jpg");
    const QByteArray bytes = readAll(original);
    const auto [exifAt, exifLength] = exifSpan(bytes);
    ASSERT_GT(exifAt, 0);
    const int after = exifAt + exifLength;
    const int scan = bytes.lastIndexOf("\xFF\xDA");
    const QByteArray exif = bytes.mid(exifAt, exifLength);
    for (const int fill : {5, 60000}) {
        for (const bool tablesZeroed : {false, true}) {
            SCOPED_TRACE(std::to_string(fill) + (tablesZeroed ? " fill bytes, tables zeroed" : " fill bytes"));
            SetUp();
            const QByteArray header = tablesZeroed ? QByteArray(scan - after, '\0') : bytes.mid(after, scan - after);
            const QString input =
                writeTemp(bytes.left(after) + QByteArray(fill, '\xFF') + header + bytes.mid(scan), "filled.jpg");
            ASSERT_EQ(djpeg(input), tablesZeroed ? 1 : 0);
            if (tablesZeroed)
                ASSERT_TRUE(jpg_repair().RebuildJpegFromSample(original, input));
            else
                run(input);
            const QString out = work + "/filled.jpg";
            ASSERT_TRUE(QFileInfo::exists(out)) << gState.repairedFiles.join(", ").toStdString();
            EXPECT_EQ(gState.rowsLost.value("/filled.jpg"), 0);
            EXPECT_EQ(frameSize(out), QSize(640, 480));
            EXPECT_EQ(djpeg(out), 0);
            EXPECT_EQ(tags(out), tags(original));
            // The Exif right behind the start of image, as it was, and no fill bytes kept.
            const QByteArray written = readAll(out);
            EXPECT_TRUE(written.mid(2, exif.size()) == exif);
            EXPECT_LT(written.size(), bytes.size() + 64);
        }
    }
}

// Runs of sixteen stuffed pairs written over the scan. One run is mended: the blocks after
// it are put back. Runs every 2 KiB leave nothing to place between them: the damaged photo
// as it was is never listed as whole, under the photo's name or through the second chance.
TEST_F(CameraLayoutRun, StuffedRunsTheRebuildDidNotMendAreNeverListedWhole) {
    const QByteArray run16 = QByteArray("\xFF\x00", 2).repeated(16);
    for (const char* fixture : {"camera-jpeg/canon-digital-ixus.jpg", "camera-jpeg/sony-cybershot.jpg"}) {
        const QByteArray bytes = readAll(testsupport::fixture(fixture));
        const int data = bytes.lastIndexOf("\xFF\xDA") + 14;  // three components
        for (const bool every2k : {false, true}) {
            SCOPED_TRACE(std::string(fixture) + (every2k ? ", runs every 2 KiB" : ", one run"));
            SetUp();
            QByteArray damaged = bytes;
            for (int p = every2k ? data + 2048 : data + (bytes.size() - data) / 3; p + 64 < damaged.size(); p += 2048) {
                damaged.replace(p, run16.size(), run16);
                if (!every2k)
                    break;
            }
            const QString input = writeTemp(damaged, "stuffed.jpg");
            ASSERT_EQ(djpeg(input), 2);
            run(input);
            const QString out = work + "/stuffed.jpg";
            const bool listed = gState.repairedFiles.contains("/stuffed.jpg");
            if (!every2k) {
                ASSERT_TRUE(listed);
                EXPECT_EQ(djpeg(out), 0);
                EXPECT_EQ(tags(out), tags(testsupport::fixture(fixture)));
            }
            // Listed whole ("Repaired") only where it decodes clean; damage left in it
            // counts its rows as lost ("Partly repaired").
            if (listed) {
                EXPECT_EQ(frameSize(out), frameSize(input));
                if (djpeg(out) != 0) {
                    EXPECT_GT(gState.rowsLost.value("/stuffed.jpg"), 0);
                }
            }
        }
    }
}

// Single stuffed pairs inserted into the scan, one to sixteen of them 2 KiB apart, each where
// it puts a decoder out of step. Where each is taken out again the photo decodes clean to the
// original's very pixels and is whole; where the code reads on alike without either of two
// pairs, or fell back into step unseen, nothing is guessed: the rows stay counted as lost.
TEST_F(CameraLayoutRun, InsertedStuffedPairsAreTakenOutToTheOriginalPixels) {
    const QByteArray pair("\xFF\x00", 2);
    auto pixels = [](const QString& path) {
        const QString out = path + ".pnm";
        testsupport::runTool("djpeg", {"-outfile", out, path}, 60 * 1000);
        return readAll(out);
    };
    const struct {
        const char* fixture;  // no restart markers, one every four MCUs, one every row
        std::array<bool, 3> mended;  // with 1, 4 and 16 pairs
    } cases[] = {
        {"camera-jpeg/konica-q-m100.jpg", {true, true, true}},
        {"camera-jpeg/nikon-coolpix-e950.jpg", {true, true, false}},
        {"camera-jpeg/canon-digital-ixus.jpg", {false, false, false}},
    };
    for (const auto& c : cases) {
        const QString original = testsupport::fixture(c.fixture);
        const QByteArray bytes = readAll(original);
        const QByteArray clean = pixels(original);
        ASSERT_FALSE(clean.isEmpty());
        const int data = bytes.lastIndexOf("\xFF\xDA") + 14;
        // From each place on, the first byte before which a pair makes the decoder warn.
        std::vector<int> places;
        for (int target = data + 2048; places.size() < 16 && target + 4096 < bytes.size(); target += 2048) {
            int p = target;
            while (p < target + 1024 && (uint8_t(bytes[p - 1]) == 0xFF ||
                                         djpeg(writeTemp(QByteArray(bytes).insert(p, pair), "probe.jpg")) == 0))
                ++p;
            ASSERT_LT(p, target + 1024) << c.fixture;
            places.push_back(p);
        }
        ASSERT_EQ(places.size(), 16u);
        for (const size_t k : {0, 1, 2}) {
            const int runs = std::array<int, 3>{1, 4, 16}[k];
            SCOPED_TRACE(std::string(c.fixture) + ", " + std::to_string(runs) + " pairs");
            SetUp();
            QByteArray damaged = bytes;
            // From the last place back, so that each lands where the original's byte stood.
            for (int i = runs - 1; i >= 0; --i)
                damaged.insert(places[size_t(runs == 1 ? 7 : i)], pair);
            const QString input = writeTemp(damaged, "stuffed.jpg");
            ASSERT_EQ(djpeg(input), 2);
            run(input);
            ASSERT_TRUE(gState.repairedFiles.contains("/stuffed.jpg")) << gState.repairedFiles.join(", ").toStdString();
            const QString out = work + "/stuffed.jpg";
            if (c.mended[k]) {
                EXPECT_EQ(gState.rowsLost.value("/stuffed.jpg"), 0);
                EXPECT_EQ(djpeg(out), 0);
                EXPECT_TRUE(pixels(out) == clean);
                EXPECT_EQ(tags(out), tags(original));
            } else {
                // Never listed whole with pixels that are not the photo's.
                EXPECT_GT(gState.rowsLost.value("/stuffed.jpg"), 0);
            }
        }
    }
}

// A stuffed pair the decoder reads as data: djpeg decodes the file without a warning, yet rows
// of it are not the photo's (under 30 dB against the original's). The interval it lies in
// reads out of step in the engine's walk: the pair is taken out again to the original's very
// pixels where the walk finds it alone, and otherwise the interval's rows are counted lost,
// as many as differ give or take one restart interval's rows. Never listed whole as it is.
TEST_F(CameraLayoutRun, PairsTheDecoderReadsAsDataAreNeverListedWhole) {
    const QByteArray pair("\xFF\x00", 2);
    auto shows = [](const QString& path) {
        const QString out = path + ".ppm";
        QFile::remove(out);
        testsupport::runTool("djpeg", {"-pnm", "-outfile", out, path}, 60 * 1000);
        return QImage(out).convertToFormat(QImage::Format_RGB888);
    };
    auto rowsThatDiffer = [](const QImage& shown, const QImage& original) {
        if (shown.size() != original.size())
            return -1;
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            differ += psnrOfRows(1, size_t(shown.width()) * 3, [&](int64_t) { return shown.constScanLine(y); },
                                 [&](int64_t) { return original.constScanLine(y); }) < kRepairedPsnr;
        return differ;
    };
    const struct {
        const char* fixture;
        int slack;  // rows of one restart interval: four MCUs of 16 rows, a row of 8
        int at;     // the byte of the original the pair goes before
        bool mended;
    } cases[] = {
        {"camera-jpeg/konica-q-m100.jpg", 16, 5339, true},
        {"camera-jpeg/konica-q-m100.jpg", 16, 26864, true},
        {"camera-jpeg/konica-q-m100.jpg", 16, 42054, true},
        {"camera-jpeg/konica-q-m100.jpg", 16, 7074, false},
        {"camera-jpeg/konica-q-m100.jpg", 16, 21579, false},
        {"camera-jpeg/nikon-coolpix-e950.jpg", 8, 19298, true},  // a block of a DC no photo has
        {"camera-jpeg/nikon-coolpix-e950.jpg", 8, 79818, true},
        {"camera-jpeg/nikon-coolpix-e950.jpg", 8, 155570, true},
        {"camera-jpeg/nikon-coolpix-e950.jpg", 8, 40820, false},
        {"camera-jpeg/nikon-coolpix-e950.jpg", 8, 96971, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ", a pair before byte " + std::to_string(c.at));
        SetUp();
        gState.rowsLost.clear();
        const QString original = testsupport::fixture(c.fixture);
        const QByteArray bytes = readAll(original);
        ASSERT_GT(bytes.size(), c.at) << "missing " << c.fixture;
        const QImage clean = shows(original);
        const QString input = writeTemp(QByteArray(bytes).insert(c.at, pair), "stuffed.jpg");
        ASSERT_EQ(djpeg(input), 0);
        ASSERT_GT(rowsThatDiffer(shows(input), clean), 0);
        run(input);
        ASSERT_TRUE(gState.repairedFiles.contains("/stuffed.jpg")) << gState.repairedFiles.join(", ").toStdString();
        const QString out = work + "/stuffed.jpg";
        const QImage shown = shows(out);
        const int lost = gState.rowsLost.value("/stuffed.jpg");
        if (c.mended) {
            EXPECT_EQ(lost, 0);
            EXPECT_TRUE(shown == clean);
            EXPECT_EQ(QFileInfo(out).size(), bytes.size());
        } else {
            EXPECT_GT(lost, 0);
            EXPECT_LE(std::abs(lost - rowsThatDiffer(shown, clean)), c.slack);
        }
    }
}

}  // namespace
