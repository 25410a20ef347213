// A photo cut inside its scan (an interrupted copy or card write) comes back as its whole
// rows with a proper end: a picture that decodes without a single corrupt-data warning.
#include "pipeline_test_util.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_recovery.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "photo/engine/image_check.h"
#include "photo/engine/scan_check.h"

#include <cmath>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace enginetest;
using testsupport::readAll;

namespace {

struct Ppm {
    int width = 0, height = 0, channels = 0;
    QByteArray samples;
    // Bytes of the first rows.
    QByteArray rows(int n) const { return samples.left(n * width * channels); }
};

// djpeg's decode; its exit code and what it said go to status and messages.
Ppm djpeg(const QString& path, int* status = nullptr, QString* messages = nullptr) {
    const QString out = testsupport::scratchDir() + "/cut-decoded.pnm";
    const testsupport::ToolResult r = testsupport::runTool("djpeg", {"-pnm", "-outfile", out, path}, 60 * 1000);
    if (status)
        *status = r.exitCode;
    if (messages)
        *messages = r.err;
    Ppm p;
    const QByteArray b = readAll(out);
    const QList<QByteArray> head = b.left(64).split('\n');
    if (head.size() < 3)
        return p;
    p.channels = head[0] == "P6" ? 3 : 1;
    const QList<QByteArray> size = head[1].split(' ');
    p.width = size.value(0).toInt();
    p.height = size.value(1).toInt();
    p.samples = b.mid(head[0].size() + head[1].size() + head[2].size() + 3);
    return p;
}

class CutScan : public PipelineRun {};

TEST_F(CutScan, ACutPhotoKeepsItsWholeRowsAndEndsProperly) {
    struct Case {
        QString path;
        bool rowsKept;  // a sequential scan: rows are cut off; progressive keeps its height
    };
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const Case cases[] = {
        {cameras + "canon-eos-1000d.jpg", true},
        {cameras + "kodak-dx4900-zoom.jpg", true},
        {cameras + "apple-iphone-5s.jpg", true},       // restart markers
        {cameras + "nikon-coolpix-e950.jpg", true},    // restart markers, APP13 and APP14
        {cameras + "olympus-c720uz.jpg", true},        // restart markers every 4 blocks
        {testsupport::media("progressive.jpg"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SetUp();
        const QByteArray clean = readAll(c.path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << c.path.toStdString();
        const Ppm original = djpeg(c.path);
        const QString cut = writeTemp(clean.left(clean.size() * 8 / 10), "cut.jpg");
        int status = 0;
        djpeg(cut, &status);
        ASSERT_EQ(status, 2) << "the cut did not fall inside the scan";

        repair(cut);
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        const QString out = outputPath(gState.repairedFiles.first());
        ASSERT_EQ(gState.repairedFiles.first(), "/cut.jpg");
        QString said;
        const Ppm repaired = djpeg(out, &status, &said);
        EXPECT_EQ(status, 0) << said.toStdString();
        EXPECT_EQ(said, "");
        EXPECT_EQ(repaired.width, original.width);
        if (c.rowsKept) {
            EXPECT_LT(repaired.height, original.height);
            EXPECT_GT(repaired.height, original.height / 2);
            // Every row above the last block row decodes exactly as before the cut (the
            // last one's colours blend with the row below it, which is gone).
            const int same = std::max(0, repaired.height - 16);
            EXPECT_TRUE(repaired.rows(same) == original.rows(same));
        } else {
            EXPECT_EQ(repaired.height, original.height);
        }
    }
}

// A cut photo whose scan also lost a stretch to zeros is no plain cut: the rows from the
// zeros down decode, but not as the photo's, and are counted lost with those the cut took.
// The plain cut counts only the rows the cut took.
TEST_F(CutScan, ZerosAheadOfTheCutAreCountedLost) {
    const QString photo = testsupport::fixture("camera-jpeg") + "/canon-eos-1000d.jpg";
    const QByteArray clean = readAll(photo);
    ASSERT_FALSE(clean.isEmpty()) << "missing canon-eos-1000d.jpg";
    const Ppm original = djpeg(photo);
    const int height = original.height;
    ASSERT_GT(height, 0);
    std::map<bool, int> lost;
    for (const bool zeroed : {false, true}) {
        const QString name = zeroed ? "zeroed.jpg" : "plain.jpg";
        SCOPED_TRACE(name.toStdString());
        SetUp();
        QByteArray damaged = clean.left(clean.size() * 8 / 10);
        if (zeroed)
            damaged.replace(clean.size() * 4 / 10, 64, QByteArray(64, '\0'));
        repair(writeTemp(damaged, name));
        ASSERT_EQ(gState.repairedFiles.value(0), "/" + name);
        int status = 0;
        QString said;
        const Ppm got = djpeg(outputPath(gState.repairedFiles.first()), &status, &said);
        EXPECT_EQ(status, 0) << said.toStdString();
        lost[zeroed] = gState.rowsLost.value("/" + name);
        // Every row that is not the photo's own is counted, but for the last block row's
        // blend with the row below it, which is gone.
        const int stride = got.width * got.channels;
        int same = 0;
        while (same < got.height && got.samples.mid(same * stride, stride) == original.samples.mid(same * stride, stride))
            ++same;
        EXPECT_GE(lost[zeroed], original.height - same - 16) << "rows the photo's own from the top: " << same;
    }
    EXPECT_GT(lost[false], height / 10);
    EXPECT_LT(lost[false], height * 3 / 10) << "the rows the cut took";
    EXPECT_GE(lost[true], lost[false] + 16) << "a block row or more where the zeros were";
}

// Cut at every byte of the scan, as the rebuild closes a cut scan (an end of image where
// the file ended), in small lossless crops of camera photos: each sampling, restart
// intervals that end inside a row and at a row's end, one grey component. The trim keeps
// exactly the rows libjpeg read whole before the cut, and they decode without a warning
// and as in the whole photo (the last row aside, whose colours blend with the row below).
TEST(CutScanEveryByte, KeepsExactlyTheRowsWholeBeforeTheCut) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    struct Case {
        const char* name;
        QString photo;
        QStringList jpegtran;
    };
    const Case cases[] = {
        {"2x1", cameras + "canon-powershot-a720-is.jpg", {"-crop", "64x24+1024+768"}},
        {"1x2", cameras + "canon-powershot-a80.jpg", {"-crop", "32x48+848+1136"}},
        {"2x2", cameras + "kodak-dc3400-zoom.jpg", {"-crop", "48x48+480+368"}},
        {"1x1", cameras + "nikon-coolpix-e950.jpg", {"-crop", "32x32+400+296"}},
        // Intervals of two MCUs, four to a row.
        {"restart intervals", cameras + "canon-powershot-a720-is.jpg", {"-crop", "64x24+1024+768", "-restart", "2B"}},
        {"grey", cameras + "canon-digital-ixus.jpg", {"-crop", "32x32+320+240", "-grayscale"}},
    };
    const QString crop = testsupport::scratchDir() + "/every-cut-crop.jpg";
    const QString rows = testsupport::scratchDir() + "/every-cut.rows";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFileInfo::exists(c.photo)) << "missing " << c.photo.toStdString();
        QStringList args = c.jpegtran;
        args << "-copy" << "none" << "-outfile" << crop << c.photo;
        ASSERT_EQ(testsupport::runTool("jpegtran", args, 60 * 1000).exitCode, 0);
        const QByteArray whole = readAll(crop);
        const QImage original(crop);
        ASSERT_FALSE(original.isNull());
        const int sof = whole.indexOf("\xFF\xC0");
        const int sos = whole.indexOf("\xFF\xDA");
        ASSERT_GT(sof, 0);
        ASSERT_GT(sos, sof);
        const int dataStart = sos + 2 + (uint8_t(whole[sos + 2]) << 8 | uint8_t(whole[sos + 3]));
        int trimmed = 0;
        for (int at = dataStart; at < whole.size() - 2; ++at) {
            SCOPED_TRACE(at);
            const QString cut = writeTemp(whole.left(at) + "\xFF\xD9", "every-cut.jpg");
            QFile::remove(rows);
            int kept = -1;
            const bool wrote = scancheck::writeSurvivingRows(cut, rows, PhotoLimits::kMaxPixels, &kept);
            ASSERT_EQ(wrote, QFileInfo::exists(rows));
            const scancheck::Result read = scancheck::decode(cut, PhotoLimits::kMaxPixels);
            if (read.clean() || read.rowsBeforeDamage == 0) {
                EXPECT_FALSE(wrote) << "rows read whole: " << read.rowsBeforeDamage;
                continue;
            }
            ASSERT_TRUE(wrote);
            ++trimmed;
            ASSERT_EQ(kept, read.rowsBeforeDamage);
            const scancheck::Result back = scancheck::decode(rows, PhotoLimits::kMaxPixels);
            EXPECT_TRUE(back.clean());
            // The photo's own code, byte for byte, to the end of the rows kept: only the
            // frame's height differs, and the last byte's bits after that end.
            const QByteArray bytes = readAll(rows);
            QByteArray own = whole.left(bytes.size() - 3);
            own[sof + 5] = char(kept >> 8);
            own[sof + 6] = char(kept);
            EXPECT_TRUE(bytes.startsWith(own));
            EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
            const QImage trim(rows);
            ASSERT_EQ(trim.height(), kept);
            ASSERT_EQ(trim.width(), original.width());
            for (int y = 0; y + 1 < kept; ++y)
                ASSERT_EQ(std::memcmp(trim.constScanLine(y), original.constScanLine(y), size_t(trim.bytesPerLine())), 0)
                    << "row " << y;
        }
        EXPECT_GT(trimmed, 100);
    }
}

// Stray bytes before a cut may decode, in libjpeg, as coefficients larger than a scan's
// code can hold; re-encoded, they gave a scan that decoders warn about. The trim writes
// such rows not at all rather than broken (cases a random search found: three bytes
// changed, the file cut and closed by an end of image).
TEST(CutScanStrays, TheTrimNeverWritesAScanADecoderWarnsAbout) {
    struct Case {
        const char* photo;
        std::vector<std::pair<int, char>> changed;
        int cutAt;
    };
    const Case cases[] = {
        {"canon-digital-ixus.jpg", {{1082, '\x60'}, {7373, '\x6F'}, {12331, '\xD5'}}, 68832},
        {"fujifilm-ds-7-2.jpg", {{1150, '\x8E'}, {10665, '\x0C'}, {12839, '\x8B'}}, 34014},
    };
    const QString rows = testsupport::scratchDir() + "/strays.rows";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        QByteArray bytes = readAll(testsupport::fixture("camera-jpeg") + "/" + c.photo);
        ASSERT_GT(bytes.size(), c.cutAt) << "missing " << c.photo;
        for (const auto& [at, value] : c.changed)
            bytes[at] = value;
        const QString cut = writeTemp(bytes.left(c.cutAt) + "\xFF\xD9", "strays.jpg");
        QFile::remove(rows);
        int kept = 0;
        if (scancheck::writeSurvivingRows(cut, rows, PhotoLimits::kMaxPixels, &kept)) {
            const scancheck::Result back = scancheck::decode(rows, PhotoLimits::kMaxPixels);
            EXPECT_TRUE(back.clean()) << back.warnings << " warnings";
            EXPECT_EQ(back.frame.height, kept);
        } else {
            EXPECT_FALSE(QFileInfo::exists(rows));
        }
    }
}

// Cut anywhere, with damage on top: the rebuild never crashes or hangs, and what it
// records is a picture.
TEST_F(CutScan, RandomCutsAndDamageNeverBreakTheRebuild) {
    const QByteArray clean = readAll(testsupport::media("baseline.jpg"));
    ASSERT_FALSE(clean.isEmpty());
    uint32_t seed = 59;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 300; ++round) {
        SetUp();
        QByteArray damaged = clean.left(int(next() % uint32_t(clean.size())));
        for (int hits = int(next() % 4); hits > 0 && !damaged.isEmpty(); --hits)
            damaged[int(next() % uint32_t(damaged.size()))] = char(next() >> 24);
        repair(writeTemp(damaged, "random-cut.jpg"));
        for (const QString& name : gState.repairedFiles)
            EXPECT_FALSE(QImage(outputPath(name)).isNull()) << "round " << round << ": " << name.toStdString();
    }
}

}  // namespace

namespace {

// How far above the caller's resident memory the work's peak went, in MiB, run in a child
// process so that the figure is the work's own; none when the child did not finish in a
// minute (it is killed).
std::optional<long> peakGrowthMiB(const std::function<void()>& work) {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    const long residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    rusage usage{};
    int status = 0;
    for (int i = 0; i < 600; ++i) {
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return (usage.ru_maxrss - residentKiB) / 1024;
        usleep(100 * 1000);
    }
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    return std::nullopt;
}

// A copy of a real JPEG whose frame header claims width x height instead.
QByteArray claimingFrame(const QByteArray& jpeg, int width, int height) {
    QByteArray b = jpeg;
    for (const char* sof : {"\xFF\xC0", "\xFF\xC2"}) {
        const int at = b.indexOf(QByteArray(sof, 2));
        if (at < 0)
            continue;
        b[at + 5] = char(height >> 8), b[at + 6] = char(height);
        b[at + 7] = char(width >> 8), b[at + 8] = char(width);
    }
    return b;
}

}  // namespace

// A small file whose frame claims far more than its bytes could fill (65500x4096 and 16384
// square) must not make the trim or the load check hold a whole frame of coefficients:
// gigabytes, and tens of seconds. Real photos of the same kind still trim and load.
TEST_F(CutScan, AFrameItsBytesCannotFillCostsNoWholeFrameOfMemory) {
    const QByteArray baseline = readAll(testsupport::media("baseline.jpg"));
    const QByteArray progressive = readAll(testsupport::media("progressive.jpg"));
    ASSERT_FALSE(baseline.isEmpty() || progressive.isEmpty());

    const QString rows = testsupport::scratchDir() + "/claims.rows";
    const QString realCut = writeTemp(baseline.left(baseline.size() * 8 / 10), "real-cut.jpg");
    EXPECT_TRUE(scancheck::writeSurvivingRows(realCut, rows, PhotoLimits::kMaxPixels));
    QFile::remove(rows);

    for (const QSize claim : {QSize(65500, 4096), QSize(16384, 16384)}) {
        SCOPED_TRACE(claim.width());
        const QByteArray hostile = claimingFrame(baseline, claim.width(), claim.height());
        const QString cut = writeTemp(hostile.left(hostile.size() * 8 / 10), "claims-cut.jpg");
        const auto growth = peakGrowthMiB([&] { scancheck::writeSurvivingRows(cut, rows, PhotoLimits::kMaxPixels); });
        ASSERT_TRUE(growth) << "the trim did not finish";
        EXPECT_LT(*growth, 96) << "MiB for a file of " << hostile.size() * 8 / 10 << " bytes";
        EXPECT_FALSE(QFile::exists(rows));

        const QString big = writeTemp(claimingFrame(progressive, claim.width(), claim.height()), "claims.jpg");
        EXPECT_FALSE(scancheck::wholeFrameFits(big));
        EXPECT_FALSE(imagecheck::loads(big));
    }
    const QString real = writeTemp(progressive, "real.jpg");
    EXPECT_TRUE(scancheck::wholeFrameFits(real));
    EXPECT_TRUE(imagecheck::loadsForItsSize(real));
    const QString camera = testsupport::fixture("camera-jpeg/canon-eos-20d-1.jpg");
    EXPECT_TRUE(scancheck::wholeFrameFits(camera));
}

namespace {

// A copy of the file at path with `span` bytes zeroed from `at` of its length on, as an
// erased or overwritten stretch of a card leaves it.
QString zeroedCopy(const QByteArray& clean, double at, int span, const QString& name) {
    QByteArray damaged = clean;
    const int from = int(clean.size() * at);
    damaged.replace(from, span, QByteArray(span, '\0'));
    return writeTemp(damaged, name);
}

// Rows of a and b (same size) that decode to the same samples.
int sameRows(const Ppm& a, const Ppm& b) {
    const int stride = a.width * a.channels;
    int same = 0;
    for (int r = 0; r < a.height; ++r)
        same += a.samples.mid(r * stride, stride) == b.samples.mid(r * stride, stride);
    return same;
}

// Rows of a (b's size) under 30 dB against b's.
int rowsUnder30Db(const Ppm& a, const Ppm& b) {
    const int stride = a.width * a.channels;
    int under = 0;
    for (int r = 0; r < a.height; ++r) {
        double sum = 0;
        for (int i = r * stride; i < (r + 1) * stride; ++i)
            sum += std::pow(double(uint8_t(a.samples[i])) - uint8_t(b.samples[i]), 2);
        under += sum > 0 && 10 * std::log10(255.0 * 255.0 * stride / sum) < 30;
    }
    return under;
}

// The mean absolute difference of the samples of the last `rows` rows.
double bottomDifference(const Ppm& a, const Ppm& b, int rows) {
    const int stride = a.width * a.channels;
    const int from = (a.height - rows) * stride;
    double sum = 0;
    for (int i = from; i < a.samples.size() && i < b.samples.size(); ++i)
        sum += std::abs(uint8_t(a.samples[i]) - uint8_t(b.samples[i]));
    return sum / std::max(1, rows * stride);
}

class MidScan : public PipelineRun {};

// With restart markers, every interval after the damage comes back where it was: the
// rows below the damage decode exactly as in the undamaged photo.
TEST_F(MidScan, RestartIntervalsAfterAZeroedSpanComeBackInPlace) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    // A camera file without markers, given a marker after every MCU row by jpegtran.
    const QString plain = cameras + "canon-powershot-a720-is.jpg";
    const QString withMarkers = testsupport::scratchDir() + "/restart-rows.jpg";
    ASSERT_EQ(testsupport::runTool("jpegtran", {"-restart", "1", "-copy", "none", "-outfile", withMarkers, plain},
                                   60 * 1000)
                  .exitCode,
              0);
    struct Case {
        QString path;
        double at;
    };
    const Case cases[] = {
        {withMarkers, 0.4},
        {cameras + "nikon-coolpix-e950.jpg", 0.5},  // an interval every 100 MCUs
        {cameras + "olympus-c720uz.jpg", 0.3},      // an interval every 4 MCUs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SetUp();
        const QByteArray clean = readAll(c.path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << c.path.toStdString();
        const Ppm original = djpeg(c.path);
        const QString damaged = zeroedCopy(clean, c.at, std::min(64 * 1024, int(clean.size() / 8)), "zeroed.jpg");
        int status = 0;
        const Ppm plainDecode = djpeg(damaged, &status);
        ASSERT_EQ(status, 2) << "the zeros did not fall inside the scan";

        repair(damaged);
        ASSERT_EQ(gState.repairedFiles.value(0), "/zeroed.jpg");
        QString said;
        const Ppm repaired = djpeg(outputPath("/zeroed.jpg"), &status, &said);
        EXPECT_EQ(status, 0) << said.toStdString();
        ASSERT_EQ(repaired.width, original.width);
        ASSERT_EQ(repaired.height, original.height);
        const int lost = gState.rowsLost.value("/zeroed.jpg");
        EXPECT_GT(lost, 0);
        EXPECT_LT(lost, original.height / 3);
        // Apart from the lost rows (and the block row each side, whose colours blend with
        // them) every row is the undamaged photo's, the last one included.
        EXPECT_GE(sameRows(repaired, original), original.height - lost - 32);
        EXPECT_GT(sameRows(repaired, original), sameRows(plainDecode, original));
        EXPECT_EQ(bottomDifference(repaired, original, 1), 0.0);
    }
}

// Without markers the scan is picked up where its code falls back into step after the
// damage; what is before the damage stays as it was, and what comes after it is counted lost
// unless the columns over the damage settle its brightness.
TEST_F(MidScan, AScanWithoutMarkersIsPickedUpAfterTheDamage) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const QString cases[] = {cameras + "canon-powershot-a720-is.jpg", cameras + "kodak-dx4900-zoom.jpg",
                             cameras + "canon-powershot-a80.jpg"};  // 1x2 sampling
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        SetUp();
        const QByteArray clean = readAll(path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << path.toStdString();
        const Ppm original = djpeg(path);
        const QString damaged = zeroedCopy(clean, 0.45, 64 * 1024, "zeroed.jpg");
        int status = 0;
        const Ppm plainDecode = djpeg(damaged, &status);
        ASSERT_EQ(status, 2);

        repair(damaged);
        ASSERT_EQ(gState.repairedFiles.value(0), "/zeroed.jpg");
        QString said;
        const Ppm repaired = djpeg(outputPath("/zeroed.jpg"), &status, &said);
        EXPECT_EQ(status, 0) << said.toStdString();
        ASSERT_EQ(repaired.height, original.height);
        const int lost = gState.rowsLost.value("/zeroed.jpg");
        const int before = sameRows(plainDecode, original);
        EXPECT_GE(sameRows(repaired, original), before - 16);
        // The rows after the damage whose brightness the columns over it do not settle are
        // counted lost with the damage's own: every row under 30 dB is.
        EXPECT_GE(lost + 16, rowsUnder30Db(repaired, original));
        EXPECT_LT(lost, original.height);
        // The bottom of the picture is the photo again, not the grey or noise the plain
        // decode gives; only its brightness is taken from above the damage, so it is close.
        const int bottom = original.height / 4;
        const double off = bottomDifference(repaired, original, bottom);
        EXPECT_LT(off, 16.0);
        EXPECT_LT(4 * off, bottomDifference(plainDecode, original, bottom));
    }
}

// Random damage on real photos, with and without restart markers: spans of zeros, of
// 0xFF and of noise, stray bytes and cuts. The recovery never crashes or hangs, and what it
// writes is a picture of the same size that libjpeg decodes without a warning.
TEST_F(MidScan, RandomDamageNeverBreaksTheRecovery) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const QString files[] = {cameras + "nikon-coolpix-e950.jpg", cameras + "canon-digital-ixus.jpg",
                             cameras + "fujifilm-ds-7-2.jpg", cameras + "konica-q-m100.jpg"};
    uint32_t seed = 7;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    int written = 0;
    for (const QString& path : files) {
        const QByteArray clean = readAll(path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << path.toStdString();
        const scancheck::Result whole = scancheck::decode(path, int64_t(1) << 26);
        ASSERT_TRUE(whole.clean());
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(path.toStdString() + " round " + std::to_string(round));
            QByteArray damaged = clean;
            const char fills[] = {'\0', '\xFF', 'n'};
            for (int spans = 1 + int(next() % 3); spans > 0; --spans) {
                const int len = int(next() % uint32_t(clean.size() / 6));
                const int at = int(next() % uint32_t(clean.size() - len));
                const char fill = fills[next() % 3];
                for (int i = at; i < at + len; ++i)
                    damaged[i] = fill == 'n' ? char(next() >> 24) : fill;
            }
            for (int hits = int(next() % 4); hits > 0; --hits)
                damaged[int(next() % uint32_t(damaged.size()))] = char(next() >> 24);
            if (next() % 4 == 0)
                damaged.truncate(int(next() % uint32_t(damaged.size())));
            const QString in = writeTemp(damaged, "mutated.jpg");
            const QString out = testsupport::scratchDir() + "/mutated-recovered.jpg";
            QFile::remove(out);
            const scanrecovery::Outcome r = scanrecovery::recover(in, out, int64_t(1) << 26);
            EXPECT_EQ(r.written, QFileInfo::exists(out));
            if (!r.written)
                continue;
            ++written;
            const scancheck::Result check = scancheck::decode(out, int64_t(1) << 26);
            EXPECT_TRUE(check.clean());
            EXPECT_EQ(check.frame, scancheck::decode(in, int64_t(1) << 26).frame);
            EXPECT_GE(r.lostRows, 0);
            EXPECT_LE(r.lostRows, whole.frame.height);
        }
    }
    EXPECT_GT(written, 10) << "the damage never left anything to recover";
}

}  // namespace
