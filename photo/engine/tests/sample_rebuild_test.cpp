#include "photo/state/global_state.h"
#include "photo/engine/jpg_repair.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "engine_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

int lastScanMarker(const QByteArray& b) { return b.lastIndexOf(QByteArray("\xFF\xDA", 2)); }

QString copyTo(const QString& src, const QString& dir, const QString& name) {
    const QString dst = dir + "/" + name;
    EXPECT_TRUE(copyFile(src, dst));
    return dst;
}

// A damaged copy whose header (everything before the last scan marker) is zeroed.
QString headerZeroedCopy(const QString& src, const QString& dir, const QString& name) {
    const QString dst = copyTo(src, dir, name);
    EXPECT_TRUE(zeroRange(dst, 0, lastScanMarker(readAll(dst))));
    return dst;
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class SampleRebuild : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratchDir();
        gState.workFolderPath = dir + "/work";
        QDir().mkpath(gState.workFolderPath);
        gState.repairedFiles.clear();
        gState.stopRequested = 0;
    }
    QString dir;
    jpg_repair engine;
};

TEST_F(SampleRebuild, CjpegPairGivesTheDamagedPictureWithTheSampleHeader) {
    const QString sample = copyTo(media("sample_pair_a.jpg"), dir, "sample.jpg");
    const QString damaged = headerZeroedCopy(media("sample_pair_b.jpg"), dir, "b.jpg");
    const QByteArray sampleHash = fileHash(sample), damagedHash = fileHash(damaged);

    ASSERT_TRUE(engine.RebuildJpegFromSample(sample, damaged));
    const QString out = gState.workFolderPath + "/b.jpg";
    EXPECT_EQ(gState.rebuiltFilePath, out);
    EXPECT_EQ(gState.repairedFiles, QStringList{"b.jpg"});
    EXPECT_TRUE(samePixels(QImage(out), QImage(media("sample_pair_b.jpg"))));

    // SOI, the sample's DQT x2, SOF0, DHT x4 and SOS byte for byte (its APP0 left out),
    // then the damaged file from its last scan marker + 14.
    const QByteArray s = readAll(sample), d = readAll(damaged);
    const int afterApp0 = 4 + ((uchar(s[4]) << 8) | uchar(s[5]));
    const int sampleScanEnd = lastScanMarker(s) + 14;
    const QByteArray expected = s.left(2) + s.mid(afterApp0, sampleScanEnd - afterApp0) + d.mid(lastScanMarker(d) + 14);
    EXPECT_EQ(readAll(out), expected);

    EXPECT_EQ(fileHash(sample), sampleHash);
    EXPECT_EQ(fileHash(damaged), damagedHash);
}

// No two fixture photos share a camera model, so the undamaged original stands in for a
// second shot of the same camera: same tables, same frame and scan headers. Its leading
// APP1 (with the EXIF thumbnail) is skipped by its length, so the thumbnail's tables are
// not taken.
TEST_F(SampleRebuild, CameraJpegWithZeroedHeaderLoadsAsTheOriginal) {
    for (const char* name : {"camera-jpeg/canon-digital-ixus.jpg", "camera-jpeg/samsung-gt-i9000-galaxy-s.jpg"}) {
        SCOPED_TRACE(name);
        gState.repairedFiles.clear();
        const QString sample = fixture(name);
        const QString damaged = headerZeroedCopy(sample, dir, "damaged.jpg");
        const QByteArray sampleHash = fileHash(sample), damagedHash = fileHash(damaged);

        ASSERT_TRUE(engine.RebuildJpegFromSample(sample, damaged));
        const QImage rebuilt(gState.workFolderPath + "/damaged.jpg");
        EXPECT_EQ(rebuilt.size(), QSize(640, 480));
        EXPECT_TRUE(samePixels(rebuilt, QImage(sample)));
        EXPECT_EQ(gState.repairedFiles, QStringList{"damaged.jpg"});
        EXPECT_EQ(fileHash(sample), sampleHash);
        EXPECT_EQ(fileHash(damaged), damagedHash);
    }
}

// Cameras with restart markers keep the sample's restart interval, and a sample whose
// APP0 comes before its APP1 gives its own tables, not its thumbnail's.
TEST_F(SampleRebuild, RestartIntervalsAndEveryAppSegmentOfTheSampleAreHonoured) {
    const char* cameras[] = {"camera-jpeg/nikon-coolpix-e950.jpg",  // APP0 APP1 APP13 APP14, restart 100
                             "camera-jpeg/olympus-c720uz.jpg",      // restart 4
                             "camera-jpeg/apple-iphone-5s.jpg",     // restart 204
                             "camera-jpeg/pentax-optio-330.jpg"};   // APP0 then APP1 with a thumbnail
    for (const char* name : cameras) {
        SCOPED_TRACE(name);
        gState.repairedFiles.clear();
        const QString sample = fixture(name);
        ASSERT_TRUE(QFileInfo::exists(sample)) << "missing fixture " << name;
        const QString damaged = headerZeroedCopy(sample, dir, "damaged.jpg");
        ASSERT_TRUE(engine.RebuildJpegFromSample(sample, damaged));
        EXPECT_TRUE(samePixels(QImage(gState.workFolderPath + "/damaged.jpg"), QImage(sample)));
    }
}

TEST_F(SampleRebuild, ZeroLengthTableSegmentInTheSampleIsPassedOver) {
    const QString sample = copyTo(media("sample_pair_a.jpg"), dir, "sample.jpg");
    // A DQT marker with length 0 right after APP0, before the real tables.
    ASSERT_TRUE(insertBytes(sample, 20, bytes({0xFF, 0xDB, 0x00, 0x00})));
    const QString damaged = headerZeroedCopy(media("sample_pair_b.jpg"), dir, "b.jpg");

    ASSERT_TRUE(engine.RebuildJpegFromSample(sample, damaged));
    EXPECT_TRUE(samePixels(QImage(gState.workFolderPath + "/b.jpg"), QImage(media("sample_pair_b.jpg"))));
}

TEST_F(SampleRebuild, FailuresRecordNothing) {
    const QString goodSample = copyTo(media("sample_pair_a.jpg"), dir, "sample.jpg");
    const QString damaged = headerZeroedCopy(media("sample_pair_b.jpg"), dir, "b.jpg");

    // A sample that starts with its tables instead of an APP0/APP1/APP2 segment.
    const QString noApp = copyTo(goodSample, dir, "no-app.jpg");
    ASSERT_TRUE(removeRange(noApp, 2, 18));
    // A scan marker in the damaged file's last 14 bytes: a negative copy length.
    const QString lateScan = copyTo(damaged, dir, "late-scan.jpg");
    ASSERT_TRUE(insertBytes(lateScan, QFileInfo(lateScan).size(), bytes({0xFF, 0xDA, 0x00, 0x0C, 0x03})));
    const QString noScan = dir + "/no-scan.jpg";
    ASSERT_TRUE(writeAll(noScan, garbage(5000, 7).replace("\xFF", "\x00")));

    struct Case { const char* what; QString sample; QString damaged; bool stop = false; };
    const Case cases[] = {
        {"progressive sample has no baseline frame header", media("progressive.jpg"), damaged},
        {"sample without a leading APP segment", noApp, damaged},
        {"scan marker in the last 14 bytes", goodSample, lateScan},
        {"no scan marker in the damaged file", goodSample, noScan},
        {"sample missing", dir + "/absent.jpg", damaged},
        {"damaged file missing", goodSample, dir + "/absent.jpg"},
        {"stopped before the damaged data", goodSample, damaged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gState.repairedFiles.clear();
        gState.stopRequested = c.stop ? 1 : 0;
        EXPECT_FALSE(engine.RebuildJpegFromSample(c.sample, c.damaged));
        EXPECT_TRUE(gState.repairedFiles.isEmpty());
        EXPECT_FALSE(gState.currentFile.isOpen());
    }
}

TEST_F(SampleRebuild, HugeFrameInTheSampleIsNotDecoded) {
    const QString sample = copyTo(media("sample_pair_a.jpg"), dir, "sample.jpg");
    // SOF0 at 158: FF C0, length, precision, then height and width: 20000 x 20000, which the
    // image loader would fill to 1.6 GB.
    QByteArray s = readAll(sample);
    ASSERT_EQ(uchar(s[159]), 0xC0);
    s[163] = char(0x4E); s[164] = char(0x20); s[165] = char(0x4E); s[166] = char(0x20);
    ASSERT_TRUE(writeAll(sample, s));
    const QString damaged = headerZeroedCopy(media("sample_pair_b.jpg"), dir, "b.jpg");
    EXPECT_FALSE(engine.RebuildJpegFromSample(sample, damaged));
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
}

TEST_F(SampleRebuild, NeverWritesOverItsInput) {
    const QString sample = copyTo(media("sample_pair_a.jpg"), dir, "sample.jpg");
    const QString damaged = headerZeroedCopy(media("sample_pair_b.jpg"), dir, "b.jpg");
    const QByteArray damagedHash = fileHash(damaged);
    gState.workFolderPath = dir;  // the output would land on the damaged file itself

    EXPECT_FALSE(engine.RebuildJpegFromSample(sample, damaged));
    EXPECT_EQ(fileHash(damaged), damagedHash);
}

TEST_F(SampleRebuild, RandomlyDamagedInputsNeverCrashOrHang) {
    const QByteArray sampleBytes = readAll(media("tiny_sample.jpg"));
    ASSERT_FALSE(sampleBytes.isEmpty());
    const QString sample = dir + "/sample.jpg", damaged = dir + "/damaged.jpg";
    QRandomGenerator rng(20261214);
    auto mutate = [&](QByteArray b) {
        const int edits = 1 + rng.bounded(8);
        for (int i = 0; i < edits && !b.isEmpty(); ++i) {
            const int at = rng.bounded(b.size());
            switch (rng.bounded(4)) {
            case 0: b[at] = char(rng.bounded(256)); break;
            case 1: b[at] = char(0xFF); break;
            case 2: b.truncate(at); break;
            default: b.insert(at, bytes({0xFF, int(rng.bounded(256)), 0, int(rng.bounded(4))})); break;
            }
        }
        return b;
    };
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ASSERT_TRUE(writeAll(sample, sampleBytes));
    ASSERT_TRUE(writeAll(damaged, sampleBytes));
    // Each round damages one input afresh, the sample and the damaged file in turn.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(writeAll(i % 2 ? damaged : sample, mutate(sampleBytes)));
        engine.RebuildJpegFromSample(sample, damaged);
        // At most the damaged data, the sample's bytes and one segment read past its end.
        ASSERT_LE(QFileInfo(gState.rebuiltFilePath).size(), 2 * sampleBytes.size() + 65536 + 64);
    }
    qInstallMessageHandler(previous);
}

}  // namespace

namespace {

// Another camera's sample gives noise that still loads as a picture; it must come to
// nothing. The damaged file's own frame header, where it survived, must match the sample's.
TEST_F(SampleRebuild, OnlyASampleOfTheSameCameraRebuildsThePicture) {
    const QString iphone = fixture("camera-jpeg/apple-iphone-5s.jpg");
    const QString ixus = fixture("camera-jpeg/canon-digital-ixus.jpg");
    const QString galaxy = fixture("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg");
    for (const QString& f : {iphone, ixus, galaxy})
        ASSERT_TRUE(QFileInfo::exists(f)) << "missing fixture " << f.toStdString();
    struct Case {
        const char* what;
        QString sample;
        QString photo;
        bool zeroHead;  // else only the frame header's size is changed, the rest kept
        bool rebuilt;
    };
    const Case cases[] = {
        {"own camera, header zeroed", iphone, iphone, true, true},
        {"other camera, header zeroed", iphone, ixus, true, false},
        {"other camera, header zeroed (2)", iphone, galaxy, true, false},
        {"other camera the other way", ixus, iphone, true, false},
        {"same tables, the photo's own frame header says another size", ixus, ixus, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gState.repairedFiles.clear();
        QString damaged;
        if (c.zeroHead) {
            damaged = headerZeroedCopy(c.photo, dir, "damaged.jpg");
        } else {
            damaged = copyTo(c.photo, dir, "damaged.jpg");
            QByteArray b = readAll(damaged);
            const int sof = b.lastIndexOf(QByteArray("\xFF\xC0", 2), lastScanMarker(b));
            ASSERT_GT(sof, 0);
            b[sof + 8] = char(uint8_t(b[sof + 8]) - 16);  // 16 pixels narrower
            ASSERT_TRUE(writeAll(damaged, b));
        }
        const QString out = gState.workFolderPath + "/damaged.jpg";
        EXPECT_EQ(engine.RebuildJpegFromSample(c.sample, damaged), c.rebuilt);
        EXPECT_EQ(QFileInfo::exists(out), c.rebuilt);
        EXPECT_EQ(gState.repairedFiles.size(), c.rebuilt ? 1 : 0);
        if (c.rebuilt) {
            EXPECT_TRUE(samePixels(QImage(out), QImage(c.photo)));
        }
    }
}

}  // namespace

// Two photos of one camera, one damaged and the other its sample: the repair with the
// sample is never further from the undamaged photo than the plain repair, and nothing
// that is far from it is listed as repaired.
#include "pipeline_test_util.h"
#include "photo/quantization/dqt_standard.h"
#include "tests/support/run_tool.h"

#include <QImageReader>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>

namespace {

using enginetest::segmentOffset;

// The main image's segments of one marker code with their payload (after the length) zeroed.
QByteArray zeroPayloads(QByteArray f, uint8_t code) {
    for (int nth = 0, at; (at = segmentOffset(f, code, nth)) > 0; ++nth) {
        const int length = (uint8_t(f[at + 2]) << 8) | uint8_t(f[at + 3]);
        f.replace(at + 4, length - 2, QByteArray(length - 2, '\0'));
    }
    return f;
}

// The 64 values of every table of the main image, their ids kept.
QByteArray zeroQuantValues(QByteArray f) {
    for (int nth = 0, at; (at = segmentOffset(f, 0xDB, nth)) > 0; ++nth) {
        const int length = (uint8_t(f[at + 2]) << 8) | uint8_t(f[at + 3]);
        for (int t = at + 4; t + 65 <= at + 2 + length; t += 65)
            f.replace(t + 1, 64, QByteArray(64, '\0'));
    }
    return f;
}

// Values 26 to 64 of the first table garbled, and apart from that its first value lost.
QByteArray scrambleQuantTail(QByteArray f) {
    const int at = segmentOffset(f, 0xDB);
    f.replace(at + 5 + 25, 39, garbage(39, 26).replace('\0', '\x01'));
    return f;
}
QByteArray zeroFirstQuantValue(QByteArray f) {
    f[segmentOffset(f, 0xDB) + 5] = 0;
    return f;
}

// The quantization values zeroed, and most of the EXIF thumbnail's data garbled as well.
QByteArray zeroQuantValuesAndThumbnail(QByteArray f) {
    f = zeroQuantValues(f);
    const int thumbnail = f.indexOf(QByteArray("\xFF\xD8", 2), 2);
    const int data = f.indexOf(QByteArray("\xFF\xDA", 2), thumbnail);
    const int end = f.indexOf(QByteArray("\xFF\xD9", 2), data);
    if (thumbnail < 0 || data < 0 || end < 0 || end > segmentOffset(f, 0xDB))
        return {};
    const int from = data + (end - data) / 8, length = end - from;
    f.replace(from, length, garbage(length, 76).replace('\xFF', '\x7F'));
    return f;
}

QByteArray zeroHead(QByteArray f) {
    const int scan = lastScanMarker(f);
    f.replace(0, scan, QByteArray(scan, '\0'));
    return f;
}

// A quarter-size decode: enough to tell a picture from a wrong one, and quick.
QImage quarter(const QString& path) {
    QImageReader r(path);
    const QSize full = r.size();
    if (!full.isValid())
        return {};
    r.setScaledSize(full / 4);
    return r.read().convertToFormat(QImage::Format_RGB888);
}

using enginetest::psnr;

// Runs the tools one after the other, as a shell script would; each must succeed.
void runSteps(std::initializer_list<std::pair<const char*, QStringList>> steps) {
    for (const auto& [tool, args] : steps) {
        const testsupport::ToolResult r = testsupport::runTool(tool, args, 60 * 1000);
        EXPECT_EQ(r.exitCode, 0) << tool << ": " << r.err.toStdString();
    }
}

// The Olympus photo cut losslessly to another frame size (its tables, sampling and
// restart interval kept), with a thumbnail of what it shows: the same camera's photo of
// another shape.
QString olympusCut(const char* geometry) {
    const QString out = enginetest::scratch() + "/olympus-" + QString(geometry).section('+', 0, 0) + ".jpg";
    const QString thumbnail = enginetest::scratch() + "/olympus-cut-thumbnail.jpg";
    runSteps({
        {"jpegtran", {"-copy", "all", "-restart", "4B", "-crop", geometry, "-outfile", out,
                      testsupport::fixture("camera-jpeg/olympus-mju-760.jpg")}},
        {"convert", {out, "-resize", "160x120", thumbnail}},
        {"exiftool", {"-q", "-overwrite_original", "-ThumbnailImage<=" + thumbnail, out}},
    });
    return out;
}

// The camera's photo encoded again at another quality, its EXIF block (camera name
// included) copied over: the same camera's sample taken at another quality setting.
QString otherQuality(const char* name, int quality, const char* sampling) {
    const QString photo = testsupport::fixture(QString("camera-jpeg/") + name + ".jpg");
    const QString base = enginetest::scratch() + "/" + name + "-q" + QString::number(quality);
    runSteps({
        {"djpeg", {"-outfile", base + ".ppm", photo}},
        {"cjpeg", {"-quality", QString::number(quality), "-sample", sampling, "-outfile", base + ".jpg", base + ".ppm"}},
        {"exiftool", {"-q", "-q", "-overwrite_original", "-TagsFromFile", photo, "-all:all", base + ".jpg"}},
    });
    return base + ".jpg";
}

// The camera's photo made black and white, with a thumbnail of what it shows and its
// EXIF block: a photo and thumbnail without colour, whose colour spreads say nothing.
QString blackAndWhite(const char* name) {
    const QString photo = testsupport::fixture(QString("camera-jpeg/") + name + ".jpg");
    const QString base = enginetest::scratch() + "/" + name + "-grey";
    runSteps({
        {"convert", {photo, "-colorspace", "gray", "-type", "TrueColor", "-quality", "91", base + ".jpg"}},
        {"convert", {base + ".jpg", "-resize", "160x120", base + "-thumbnail.jpg"}},
        {"exiftool", {"-q", "-q", "-overwrite_original", "-TagsFromFile", photo, "-all:all", base + ".jpg"}},
        {"exiftool", {"-q", "-overwrite_original", "-ThumbnailImage<=" + base + "-thumbnail.jpg", base + ".jpg"}},
    });
    return base + ".jpg";
}

using SamplePairs = enginetest::PipelineRun;

using enginetest::kRepairedPsnr;

TEST_F(SamplePairs, ASampleNeverMakesAPhotoWorse) {
    struct Damage {
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
    };
    const Damage zeroDht{"Huffman tables zeroed", [](const QByteArray& f) { return zeroPayloads(f, 0xC4); }};
    const Damage zeroDqt{"quantization values zeroed", zeroQuantValues};
    const Damage head{"header zeroed", zeroHead};
    const Damage tail{"values 26-64 of the luminance garbled", scrambleQuantTail};
    const Damage first{"first quantization value zeroed", zeroFirstQuantValue};
    const Damage frame{"frame header zeroed", [](const QByteArray& f) { return zeroPayloads(f, 0xC0); }};
    const Damage thumbnailToo{"quantization values zeroed, the thumbnail garbled", zeroQuantValuesAndThumbnail};
    struct Case {
        QString photo;
        QString sample;
        std::vector<Damage> damages;
        bool rebuilds;  // the photo must come back: the same camera and shape, or its own tables mended
    };
    const auto camera = [](const char* name) { return testsupport::fixture(QString("camera-jpeg/") + name + ".jpg"); };
    const std::vector<Damage> all = {zeroDht, zeroDqt, head, tail, first};
    const QString olympus = camera("olympus-mju-760"), olympusSmall = olympusCut("1280x960+0+0");
    const Case cases[] = {
        {camera("nikon-coolpix-e900-1"), camera("nikon-coolpix-e900-2"), all, true},  // q88, sample q89
        {camera("nikon-coolpix-e900-2"), camera("nikon-coolpix-e900-1"), all, true},
        {camera("fujifilm-ds-7-2"), camera("fujifilm-ds-7-3"), all, true},
        {camera("canon-powershot-g2-raw-converted-3"), camera("canon-powershot-g2-raw-converted-1-portrait"), all, true},
        {camera("canon-powershot-g2-raw-converted-1-portrait"), camera("canon-powershot-g2-raw-converted-3"), {head}, true},
        {camera("canon-eos-20d-1"), camera("canon-eos-20d-2-portrait"), {head}, true},
        // The same camera's photo of another size: its tables serve, its frame is no guess
        // for this one's.
        {olympusSmall, olympus, {zeroDqt}, true},
        {olympusSmall, olympus, {head, frame}, false},
        {olympus, olympusSmall, {head, frame}, false},
        {camera("fujifilm-ds-7-2"), camera("canon-digital-ixus"), all, false},  // another camera, same size
        // The photo's own tables mended where only some values were lost: another camera's
        // sample still serves.
        {camera("fujifilm-ds-7-2"), camera("canon-digital-ixus"), {tail, first}, true},
        // Other cameras' tables of another quality: a photo brightened past white, one
        // washed out, one whose tables' first values are far from what its blocks join with.
        {camera("canon-eos-1000d"), camera("nikon-coolpix-e990"), {zeroDqt}, false},
        {camera("fujifilm-mx-2900zoom"), camera("nikon-coolpix-e990"), {zeroDqt}, false},
        {camera("canon-powershot-g2-raw-converted-3"), camera("htc-tytn-ii"), {zeroDqt, head}, false},
        {camera("canon-powershot-g2-raw-converted-3"), camera("sony-cybershot"), {zeroDqt}, false},
        // Other cameras' tables that scale the detail up or down while the blocks still join
        // and nothing clips (12 to 27 dB): the photo's own EXIF names another camera.
        {camera("canon-powershot-a720-is"), camera("canon-eos-1000d"), {zeroDqt}, false},
        {camera("canon-powershot-a80"), camera("canon-eos-1000d"), {zeroDqt}, false},
        {camera("fujifilm-ds-7-2"), camera("sony-cybershot"), {zeroDqt}, false},
        {camera("fujifilm-ds-7-2"), camera("olympus-mju-760"), {zeroDqt}, false},
        {camera("fujifilm-ds-7-3"), camera("olympus-c720uz"), {zeroDqt}, false},
        {camera("nikon-coolpix-e900-1"), camera("sony-mavica"), {zeroDqt}, false},
        {camera("kodak-dx4900-zoom"), camera("kodak-dc3400-zoom"), {zeroDqt}, false},  // same maker
        // The same camera named in a sample of another quality. A near one (q90 for q91)
        // serves; finer ones wash the photo out against its own thumbnail or, where none is
        // left, pull every block towards grey; coarser ones push blocks past white.
        {camera("sony-cybershot"), otherQuality("sony-cybershot", 90, "2x1"), {zeroDqt, head}, true},
        {blackAndWhite("sony-cybershot"), blackAndWhite("sony-cybershot"), {zeroDqt}, true},
        // A thumbnail the damage reached too says nothing: the photo's own tables still serve.
        {camera("sony-cybershot"), camera("sony-cybershot"), {thumbnailToo}, true},
        {camera("sony-cybershot"), otherQuality("sony-cybershot", 97, "2x1"), {zeroDqt, head}, false},
        {camera("fujifilm-ds-7-2"), otherQuality("fujifilm-ds-7-2", 90, "2x1"), {zeroDqt}, false},
        {camera("nikon-coolpix-e950"), otherQuality("nikon-coolpix-e950", 75, "1x1"), {zeroDqt}, false},
        {camera("kodak-dc3400-zoom"), otherQuality("kodak-dc3400-zoom", 75, "2x2"), {head}, false},
    };
    std::cout << "[ psnr     ] photo / sample / damage: plain repair, with the sample (dB; - not listed)\n";
    for (const Case& c : cases) {
        ASSERT_TRUE(QFileInfo::exists(c.photo)) << "missing fixture " << c.photo.toStdString();
        ASSERT_TRUE(QFileInfo::exists(c.sample)) << "missing fixture " << c.sample.toStdString();
        const std::string photo = QFileInfo(c.photo).baseName().toStdString();
        const std::string sample = QFileInfo(c.sample).baseName().toStdString();
        const QImage reference = quarter(c.photo);
        for (const Damage& d : c.damages) {
            SCOPED_TRACE(photo + " with " + sample + ", " + d.what);
            SetUp();
            const QByteArray damaged = d.apply(readAll(c.photo));
            ASSERT_FALSE(damaged.isEmpty()) << "the damage found nothing to damage";
            repair(enginetest::writeTemp(damaged, "plain.jpg"));
            const bool plainListed = gState.repairedFiles.contains("/plain.jpg");
            const double plain = plainListed ? psnr(quarter(work + "/plain.jpg"), reference) : 0;

            gState.repairedFiles.clear();
            const bool listed = jpg_repair().RebuildJpegFromSample(c.sample, enginetest::writeTemp(damaged, "with.jpg"));
            const double with = listed ? psnr(quarter(work + "/with.jpg"), reference) : 0;
            EXPECT_EQ(QFileInfo::exists(work + "/with.jpg"), listed);
            std::cout << "[ psnr     ] " << photo << " / " << sample << " / " << d.what << ": "
                      << (plainListed ? std::to_string(plain) : "-") << ", "
                      << (listed ? std::to_string(with) : "-") << "\n";
            if (listed) {
                EXPECT_GE(with + 0.01, plain);
                EXPECT_GE(with, kRepairedPsnr);  // of the photo's own size: another size gives 0
            }
            if (c.rebuilds) {
                EXPECT_TRUE(listed);
            }
        }
    }
}

}  // namespace

namespace {

// The camera names in the EXIF blocks decide whether a sample's tables may stand in for the
// photo's: a sample with the very same tables is refused once its block names another
// model, taken again without a block, and a damaged block never upsets the check.
TEST_F(SamplePairs, ASampleNamingAnotherCameraGivesNoTables) {
    const QString photo = testsupport::fixture("camera-jpeg/konica-q-m100.jpg");
    ASSERT_TRUE(QFileInfo::exists(photo)) << "missing fixture " << photo.toStdString();
    const QByteArray original = readAll(photo);
    const QByteArray model("Q-M100");
    const int named = original.indexOf(model);
    ASSERT_GT(named, 0);
    QByteArray renamed = original;
    renamed.replace(named, model.size(), QByteArray("Q-M200"));
    QByteArray unnamed = original;
    const int app1 = unnamed.indexOf(QByteArray("\xFF\xE1", 2));
    ASSERT_EQ(app1, 2);
    unnamed.remove(app1, 2 + ((uint8_t(unnamed[app1 + 2]) << 8) | uint8_t(unnamed[app1 + 3])));
    unnamed.insert(2, QByteArray("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18));

    const QString damaged = enginetest::writeTemp(zeroQuantValues(original), "konica.jpg");
    struct Case { const char* what; QByteArray sample; bool rebuilt; };
    const Case cases[] = {
        {"the same camera", original, true},
        {"the same tables, another model named", renamed, false},
        {"the same tables, no camera named", unnamed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const QString sample = enginetest::writeTemp(c.sample, "sample.jpg");
        EXPECT_EQ(jpg_repair().RebuildJpegFromSample(sample, damaged), c.rebuilt);
        EXPECT_EQ(QFileInfo::exists(work + "/konica.jpg"), c.rebuilt);
        if (c.rebuilt) {
            EXPECT_GE(psnr(quarter(work + "/konica.jpg"), quarter(photo)), kRepairedPsnr);
        }
    }

    // Random bytes over the EXIF block of the sample and of the damaged photo in turn.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QRandomGenerator rng(20261216);
    const QString sample = enginetest::writeTemp(original, "sample.jpg");
    for (int i = 0; i < 300; ++i) {
        QByteArray b = i % 2 ? zeroQuantValues(original) : original;
        for (int k = 0, n = 1 + rng.bounded(16); k < n; ++k)
            b[4 + rng.bounded(2000)] = char(rng.bounded(256));
        jpg_repair().RebuildJpegFromSample(i % 2 ? sample : enginetest::writeTemp(b, "sample.jpg"),
                                           i % 2 ? enginetest::writeTemp(b, "mutated.jpg") : damaged);
    }
    qInstallMessageHandler(previous);
}

}  // namespace

namespace {

// A photo whose first 4 KiB were zeroed lost its whole header and its first rows with it:
// a sample of the same camera (size, tables, restart interval) gives back every row after
// the zeros, and djpeg decodes the output without a word; a sample of other tables or of
// another size is refused and leaves nothing.
TEST_F(SampleRebuild, ZeroedHeadTakesASampleOfTheSameCamera) {
    const QString original = media("restart_pair_b.jpg");
    const QString damaged = copyTo(original, dir, "b.jpg");
    ASSERT_TRUE(zeroRange(damaged, 0, 4096));
    ASSERT_EQ(lastScanMarker(readAll(damaged)), -1) << "the zeros must take the scan header";
    const QImage expected = QImage(original).convertToFormat(QImage::Format_RGB888);
    struct Case {
        const char* sample;
        bool taken;
    };
    for (const Case c : {Case{"restart_pair_a.jpg", true}, Case{"restart_other_quality.jpg", false},
                         Case{"sample_pair_a.jpg", false}}) {
        SCOPED_TRACE(c.sample);
        gState.repairedFiles.clear();
        const QString out = gState.workFolderPath + "/b.jpg";
        EXPECT_EQ(engine.RebuildJpegFromSample(copyTo(media(c.sample), dir, "sample.jpg"), damaged), c.taken);
        if (!c.taken) {
            EXPECT_FALSE(QFileInfo::exists(out));
            continue;
        }
        const ToolResult r = runTool("djpeg", {"-outfile", dir + "/b.ppm", out}, 60 * 1000);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        // The lower half lay well after the zeros: it is the original's.
        const QImage rebuilt = QImage(out).convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(rebuilt.size(), expected.size());
        const QRect lower(0, expected.height() / 2, expected.width(), expected.height() / 2);
        EXPECT_GT(enginetest::psnr(rebuilt.copy(lower), expected.copy(lower)), 30);
        EXPECT_GT(gState.rowsLost.value("b.jpg"), 0);
        QFile::remove(out);
    }
}

// A sample's frame stands in for the photo's lost one only where the photo's data fills
// it: the data of a 16:9 photo runs out clean at its own end, on a row's last block, long
// before a 4:3 frame's last row. That sample is refused, and says why, rather than leaving
// the photo's rows followed by stripes. A photo that kept its frame and lost only its
// Huffman tables refuses another camera's photo of another size for that size too, and so
// does one whose zeroed head took its camera's name and its tables but left its frame
// (another camera's tables still grade as a photo there). Where the head took the frame
// too, the rows shear apart in the sample's frame either way round: its size is the reason.
TEST_F(SampleRebuild, ASampleOfAnotherPictureSizeIsRefused) {
    // Every Huffman segment's tables zeroed behind their lengths: the frame stays.
    auto tablesZeroedCopy = [this](const QString& src, const QString& name) {
        QByteArray b = readAll(src);
        for (int n = 0, at; (at = enginetest::segmentOffset(b, 0xC4, n)) > 0; ++n) {
            const int length = (uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3])) - 2;
            b.replace(at + 4, length, QByteArray(length, '\0'));
        }
        EXPECT_TRUE(writeAll(dir + "/" + name, b));
        return dir + "/" + name;
    };
    auto headZeroedCopy = [this](const QString& src, const QString& name) {
        const QString dst = copyTo(src, dir, name);
        EXPECT_TRUE(zeroRange(dst, 0, 4096));
        return dst;
    };
    enum Damage { Header, HuffmanTables, FirstFourKiB };
    const QString wide = media("wide_photo.jpg");
    // A camera's photo cut to 2048x1153 (its last row of blocks one pixel row full) and the
    // same camera's 2048x1536.
    const QString camera = olympusCut("2048x1153+0+0"), cameraTall = olympusCut("2048x1536+0+0");
    const struct {
        const char* what;
        QString photo;
        QString sample;
        bool taken;
        jpg_repair::SampleMisfit misfit;
        Damage damage = Header;
    } cases[] = {
        {"the same size", wide, media("wide_sample.jpg"), true, jpg_repair::SampleMisfit::None},
        {"4:3 for 16:9", wide, media("tall_sample.jpg"), false, jpg_repair::SampleMisfit::Size},
        {"a camera's 2048x1536 for its 2048x1153", camera, cameraTall, false, jpg_repair::SampleMisfit::Size},
        {"another camera's 3008x2000 for an 800x600 that kept its frame",
         fixture("camera-jpeg/nikon-coolpix-e950.jpg"), fixture("camera-jpeg/nikon-d70.jpg"), false,
         jpg_repair::SampleMisfit::Size, HuffmanTables},
        {"another camera's 3008x2000 for a 1704x2272 whose zeroed head left its frame",
         fixture("camera-jpeg/canon-powershot-a80.jpg"), fixture("camera-jpeg/nikon-d70.jpg"), false,
         jpg_repair::SampleMisfit::Size, FirstFourKiB},
        {"another camera's 3008x2000 for a 640x480 whose zeroed head took its frame",
         fixture("camera-jpeg/canon-powershot-g2-raw-converted-3.jpg"), fixture("camera-jpeg/nikon-d70.jpg"), false,
         jpg_repair::SampleMisfit::Size, FirstFourKiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gState.repairedFiles.clear();
        const QString damaged = c.damage == HuffmanTables ? tablesZeroedCopy(c.photo, "wide.jpg")
                                : c.damage == FirstFourKiB ? headZeroedCopy(c.photo, "wide.jpg")
                                                           : headerZeroedCopy(c.photo, dir, "wide.jpg");
        const QString out = gState.workFolderPath + "/wide.jpg";
        EXPECT_EQ(engine.RebuildJpegFromSample(copyTo(c.sample, dir, "sample.jpg"), damaged), c.taken);
        EXPECT_EQ(engine.sampleMisfit, c.misfit);
        EXPECT_EQ(QFileInfo::exists(out), c.taken);
        if (c.taken) {
            EXPECT_EQ(QImage(out).size(), QImage(c.photo).size());
            EXPECT_EQ(gState.rowsLost.value("wide.jpg"), 0);
        }
        QFile::remove(out);
    }
}

}  // namespace

namespace {

QString exifTag(const QString& path, const char* tag) {
    return runTool("exiftool", {"-f", "-s3", QStringLiteral("-") + tag, path}, 60 * 1000).out.trimmed();
}

}  // namespace

// A sample lends its tables, never its metadata: the photo keeps its own camera, date and
// orientation wherever its Exif survived.
TEST_F(SampleRebuild, ThePhotosOwnExifIsKeptNotTheSamples) {
    const QString original = fixture("camera-jpeg/canon-digital-ixus.jpg");
    QByteArray bytes = readAll(original);
    const int dqt = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GT(dqt, 0);
    bytes.replace(dqt + 5, 64, QByteArray(64, '\0'));  // the first table's values lost
    const QString damaged = dir + "/ixus.jpg";
    ASSERT_TRUE(writeAll(damaged, bytes));
    const QString sample = copyTo(original, dir, "sample.jpg");
    ASSERT_EQ(runTool("exiftool", {"-overwrite_original", "-DateTimeOriginal=2001:01:01 00:00:00", sample}, 60 * 1000)
                  .exitCode,
              0);

    ASSERT_TRUE(engine.RebuildJpegFromSample(sample, damaged));
    const QString out = gState.workFolderPath + "/ixus.jpg";
    EXPECT_EQ(exifTag(out, "Make"), exifTag(original, "Make"));
    EXPECT_EQ(exifTag(out, "DateTimeOriginal"), exifTag(original, "DateTimeOriginal"));
    EXPECT_EQ(runTool("djpeg", {"-outfile", "/dev/null", out}, 60 * 1000).exitCode, 0);
}

namespace {

// The camera's photo turned over, encoded by cjpeg at `quality` with the photo's EXIF
// block: another picture of the same model and setting.
QString turnedOverAt(const char* name, int quality, const char* sampling) {
    const QString photo = testsupport::fixture(QString("camera-jpeg/") + name + ".jpg");
    const QString base = enginetest::scratch() + "/" + name + "-flopped-q" + QString::number(quality);
    runSteps({
        {"convert", {photo, "-flop", base + ".ppm"}},
        {"cjpeg", {"-quality", QString::number(quality), "-sample", sampling, "-outfile", base + ".jpg", base + ".ppm"}},
        {"exiftool", {"-q", "-q", "-overwrite_original", "-TagsFromFile", photo, "-all:all", base + ".jpg"}},
    });
    return base + ".jpg";
}

// A photo of one quality setting and the same model's sample of a nearby one, both from one
// encoder: the sample's tables scale every detail a little finer or coarser, which no edge
// or colour shows, and used as they stand left every row off (20 to 31 dB) and "Repaired".
// Each quality rounds the standard tables its own way, and the photo's own is the one its
// blocks join up with; blown highlights or crushed shadows decode to white or black only
// with the photo's own DC step, even where the blocks join as well with the sample's. It
// comes back exact, with its header zeroed or only its tables, or the sample is refused and
// says why. A sample of its own setting is taken as before.
TEST_F(SamplePairs, ASampleOfANearbyQualityGivesThePhotosOwnTables) {
    const struct {
        const char* camera;
        const char* sampling;
        int quality;  // the sample's; the photo's is 78
        bool taken;
    } cases[] = {
        {"canon-digital-ixus", "2x1", 78, true}, {"canon-digital-ixus", "2x1", 76, true},
        {"canon-digital-ixus", "2x1", 80, true}, {"canon-digital-ixus", "2x1", 83, true},
        {"konica-q-m100", "2x2", 78, true},      {"konica-q-m100", "2x2", 76, true},
        {"konica-q-m100", "2x2", 80, true},      {"konica-q-m100", "2x2", 83, true},
        {"kodak-dc3400-zoom", "2x2", 78, true},  {"kodak-dc3400-zoom", "2x2", 76, true},
        {"kodak-dc3400-zoom", "2x2", 80, true},  {"kodak-dc3400-zoom", "2x2", 83, true},
        // Highlights of 10 blocks, or at 254, or of 4 blocks seven settings away; shadows
        // split over two values.
        {"fujifilm-dx-10", "2x2", 80, true},     {"samsung-gt-i9000-galaxy-s", "2x2", 83, true},
        {"sony-mavica", "2x2", 85, true},        {"fujifilm-ds-7-2", "2x2", 83, true},
        // Nothing clipped: the join alone tells, or cannot and the sample is refused.
        {"canon-powershot-g2-raw-converted-3", "2x2", 83, true},
        {"panasonic-nv-gx7", "2x2", 80, false},
        // Of the very setting: blocks that join worse than with a camera's fine tables (the
        // frame's turn tells it), wide flat colour, a dim flat picture. A finer setting the
        // blocks join as well with pulls the photo towards grey and is still refused.
        {"canon-powershot-s40", "2x2", 78, true}, {"casio-qv-3000ex", "2x2", 78, true},
        {"fujifilm-finepix-s5500", "2x2", 78, true}, {"nikon-d70", "2x2", 78, true},
        {"olympus-mju-760", "2x2", 78, true}, {"canon-eos-1000d", "2x2", 78, true},
        {"canon-powershot-a80", "2x2", 78, true}, {"casio-qv-3000ex", "2x2", 87, false},
    };
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
    } damages[] = {{"header zeroed", zeroHead}, {"quantization values zeroed", zeroQuantValues}};
    for (const auto& c : cases) {
        const QString photo = otherQuality(c.camera, 78, c.sampling);
        const QImage expected = QImage(photo).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(expected.isNull()) << c.camera;
        const QString sample = turnedOverAt(c.camera, c.quality, c.sampling);
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(c.camera) + " at 78, sample at " + std::to_string(c.quality) + ", " + d.what);
            SetUp();
            const QString damaged = enginetest::writeTemp(d.apply(readAll(photo)), "q78.jpg");
            jpg_repair engine;
            const QString out = work + "/q78.jpg";
            ASSERT_EQ(engine.RebuildJpegFromSample(sample, damaged), c.taken);
            if (!c.taken) {
                EXPECT_EQ(engine.sampleMisfit, jpg_repair::SampleMisfit::Tables);
                EXPECT_FALSE(QFileInfo::exists(out));
                continue;
            }
            EXPECT_EQ(runTool("djpeg", {"-outfile", "/dev/null", out}, 60 * 1000).exitCode, 0);
            EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB888), expected);
        }
    }
}

// A photo with nothing clipped but a saturated blue sign: its blue difference sits at the
// top, and only the photo's own chroma DC step decodes it there, where the sample's own
// would be taken as it stands.
TEST_F(SamplePairs, AColourClippedAloneGivesThePhotosOwnTables) {
    const QString photo = otherQuality("ricoh-rdc-5300", 78, "2x2");
    const QString base = enginetest::scratch() + "/ricoh-blue";
    runSteps({
        {"djpeg", {"-outfile", base + ".ppm", photo}},
        {"convert", {base + ".ppm", "-fill", "rgb(0,0,255)", "-draw", "rectangle 64,64,191,191", base + ".ppm"}},
        {"cjpeg", {"-quality", "78", "-sample", "2x2", "-outfile", base + ".jpg", base + ".ppm"}},
    });
    const QString damaged = enginetest::writeTemp(zeroHead(readAll(base + ".jpg")), "blue.jpg");
    ASSERT_TRUE(jpg_repair().RebuildJpegFromSample(turnedOverAt("ricoh-rdc-5300", 83, "2x2"), damaged));
    EXPECT_EQ(QImage(work + "/blue.jpg").convertToFormat(QImage::Format_RGB888),
              QImage(base + ".jpg").convertToFormat(QImage::Format_RGB888));
}

// A frame header claiming more components than its length holds, rebuilt with itself as
// the sample: its scan header is matched against the components the frame's bytes hold,
// never read past them.
TEST_F(SampleRebuild, AFrameClaimingMoreComponentsThanItHoldsIsReadWithinItsBytes) {
    QByteArray photo = readAll(fixture("camera-jpeg/canon-digital-ixus.jpg"));
    const int scan = lastScanMarker(photo);
    const int frame = int(photo.lastIndexOf(QByteArray("\xFF\xC0", 2), scan));
    ASSERT_GT(frame, 0);
    photo[frame + 9] = char(42);
    photo[scan + 5] = char(9);  // a component the frame does not list: every entry is looked at
    const QString path = enginetest::writeTemp(photo, "many-components.jpg");
    // A read past the frame's bytes is what the sanitized run of this test catches; here, at
    // least, the input stays as it was.
    engine.RebuildJpegFromSample(path, path);
    EXPECT_EQ(readAll(path), photo);
}

}  // namespace

namespace {

// The phone's other photo: another picture, its quantization a step coarser in the fine
// detail (as a phone sets it per shot) and its Huffman tables made for it alone, with the
// phone's Exif.
QString otherShotOfThePhone(const QString& phone) {
    const QString ppm = enginetest::scratch() + "/phone-other.ppm", tables = enginetest::scratch() + "/phone-q.txt";
    const QString out = enginetest::scratch() + "/phone-other.jpg";
    const QByteArray b = readAll(phone);
    QString text;
    for (int at = enginetest::segmentOffset(b, 0xDB), n = 1; at > 0; at = enginetest::segmentOffset(b, 0xDB, n++)) {
        const int end = at + 2 + (uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3]));
        for (int t = at + 4; t + 65 <= end; t += 65) {
            std::array<int, 64> natural{};
            for (int k = 0; k < 64; ++k)
                natural[size_t(dqt::kZigZag[size_t(k)])] = uint8_t(b[t + 1 + k]);
            for (int k = 0; k < 64; ++k)
                text += QString::number(natural[size_t(k)] + (k >= 32 ? 1 : 0)) + (k % 8 == 7 ? "\n" : " ");
        }
    }
    EXPECT_TRUE(testsupport::writeAll(tables, text.toLatin1()));
    runSteps({
        {"convert", {phone, "-flop", ppm}},
        {"cjpeg", {"-qtables", tables, "-qslots", "0,1,1", "-sample", "2x2", "-optimize", "-outfile", out, ppm}},
        {"exiftool", {"-q", "-overwrite_original", "-TagsFromFile", phone, "-all:all", out}},
    });
    return out;
}

// A phone's photo whose Huffman tables were zeroed (their segments kept) comes back exactly
// without a sample. The same phone's other photo as the sample, its tables differing only
// where the photo's own survived, must not leave the user with less: the photo comes back
// as exactly.
TEST_F(SampleRebuild, AnotherShotOfThePhoneNeverGivesLessThanThePlainRepair) {
    const QString phone = fixture("camera-jpeg/apple-iphone-5s.jpg");
    ASSERT_TRUE(QFileInfo::exists(phone)) << "missing fixture camera-jpeg/apple-iphone-5s.jpg";
    QByteArray b = readAll(phone);
    for (int at = enginetest::segmentOffset(b, 0xC4), n = 1; at > 0; at = enginetest::segmentOffset(b, 0xC4, n++)) {
        const int length = uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3]);
        b.replace(at + 4, length - 2, QByteArray(length - 2, '\0'));
    }
    const QString damaged = dir + "/phone.jpg";
    ASSERT_TRUE(writeAll(damaged, b));
    gState.repairedFiles.clear();
    EXPECT_TRUE(engine.RebuildJpegFromSample(otherShotOfThePhone(phone), damaged));
    EXPECT_EQ(gState.repairedFiles, QStringList{"phone.jpg"});
    EXPECT_TRUE(samePixels(QImage(gState.workFolderPath + "/phone.jpg"), QImage(phone)));
    EXPECT_EQ(gState.rowsLost.value("phone.jpg"), 0);
}

}  // namespace
