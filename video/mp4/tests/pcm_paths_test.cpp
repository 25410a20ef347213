#include "mp4_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"
#include "video/mp4/pcm_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

using testsupport::media;

namespace {

struct PcmCase {
    const char* clip;
    const char* sample;
    bool sowt;
};
std::ostream& operator<<(std::ostream& os, const PcmCase& c) { return os << c.clip; }

// Copies a clip into the scratch folder and cuts it just before its moov, as a camera
// leaves a recording it could not finish.
QString truncatedCopy(const QString& clip, const QString& name) {
    const QString damaged = testsupport::scratchDir() + "/" + name;
    testsupport::copyFile(clip, damaged);
    testsupport::truncateBeforeBox(damaged, "moov");
    return damaged;
}

// Sample probe, the path's handler, the rebuild: what the driver does for such a file.
QString repairWithSample(QVideoRepairThread& t, const QString& damaged, const QString& sample, bool sowt,
                         bool* handlerResult = nullptr) {
    mp4test::prepareFile(t, damaged);
    mp4test::openSample(t, sample);
    if (!mp4test::placeOnMvhd(t, sample))
        return {};
    ReadReferenceParameters(t);
    advanceRepairMode = true;
    const bool logged = sowt ? RepairSowtWithReference(t, damaged, sample) : RepairTwosWithReference(t, damaged, sample);
    advanceRepairMode = false;
    if (handlerResult)
        *handlerResult = logged;
    t.logHandle.close();
    outputWritten = false;
    repairedVideoPaths.clear();
    if (!logged || !RebuildMoovFromLog(t, t.logFilePath))
        return {};
    return t.workFolder + "/" + t.fileName;
}

class PcmRepair : public ::testing::TestWithParam<PcmCase> {};

TEST_P(PcmRepair, TruncatedClipPlaysLikeTheSource) {
    const PcmCase& c = GetParam();
    const QString source = media(c.clip);
    const QString sample = media(c.sample);
    const QString damaged = truncatedCopy(source, QString(c.clip).replace("clip", "damaged"));
    const QByteArray damagedBefore = testsupport::fileHash(damaged);
    const QByteArray sampleBefore = testsupport::fileHash(sample);
    QVideoRepairThread t;
    const QString out = repairWithSample(t, damaged, sample, c.sowt);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(t.isSowt, false) << "the post-processing ran and cleared its flag";
    EXPECT_EQ(repairedVideoPaths, QStringList{out});

    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    EXPECT_NEAR(testsupport::countFrames(out, "v"), testsupport::countFrames(source, "v"), 1);
    const double frame = 1.0 / 25;
    EXPECT_NEAR(testsupport::duration(out, "a"), testsupport::duration(source, "a"), frame);
    EXPECT_EQ(testsupport::streamValue(out, "a", "codec_name"), testsupport::streamValue(source, "a", "codec_name"));
    EXPECT_EQ(testsupport::streamValue(out, "a", "channels"), "2");

    // Inputs untouched; the signature and split work files are gone.
    EXPECT_EQ(testsupport::fileHash(damaged), damagedBefore);
    EXPECT_EQ(testsupport::fileHash(sample), sampleBefore);
    QStringList left = QDir(t.workFolder).entryList(QDir::Files);
    left.removeAll("logFile.txt");
    EXPECT_EQ(left, QStringList{t.fileName});
}

// Through the per-file driver with the real handlers: one result, and it says repaired.
TEST_P(PcmRepair, DriverReportsTheRepairedFile) {
    const PcmCase& c = GetParam();
    const QString damaged = truncatedCopy(media(c.clip), QString("driven_") + c.clip);
    QVideoRepairThread t;
    QVideoRepairThread::SetDestinationPath(QString());
    QSignalSpy results(&t, &QVideoRepairThread::WriteStatus);
    advanceRepairMode = true;
    t.RepairFiles({damaged}, media(c.sample));
    advanceRepairMode = false;
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0][0].toBool());
    const QString out = QFileInfo(damaged).absolutePath() + "/Repaired/" + QFileInfo(damaged).fileName();
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Media, PcmRepair,
                         ::testing::Values(PcmCase{"sowt_clip.mov", "sowt_sample.mov", true},
                                           PcmCase{"twos_clip.mov", "twos_sample.mov", false}));

// Without a sample the damaged file's own moov is learned from; a moov without a video
// track fails the file before any scan.
TEST(SowtLearning, NormalModeUsesTheFilesOwnMoovAndFailsWithoutVideo) {
    for (const bool withVideo : {true, false}) {
        QByteArray bytes = testsupport::readAll(media("sowt_clip.mov"));
        if (!withVideo)
            bytes.replace("vmhd", "xmhd");
        const QString damaged = testsupport::scratchDir() + "/own.mov";
        testsupport::writeAll(damaged, bytes);
        QVideoRepairThread t;
        mp4test::prepareFile(t, damaged);
        streamPathFailed = false;
        moovProbed = true;
        const bool logged = RepairSowtWithReference(t, damaged, QString());
        t.logHandle.close();
        EXPECT_EQ(logged, withVideo);
        EXPECT_EQ(streamPathFailed, !withVideo);
        EXPECT_EQ(moovProbed, withVideo);
        EXPECT_EQ(readScanLogLines(t.logFilePath).isEmpty(), !withVideo);
        EXPECT_FALSE(QFile::exists(t.workFolder + "/videotext.txt"));
        streamPathFailed = false;
    }
}

// The log lines a scan writes for a file: kind letter (V, A, Z), offset and size.
struct Line {
    char kind;
    uint64_t offset;
    uint64_t size;
    bool operator==(const Line& o) const { return kind == o.kind && offset == o.offset && size == o.size; }
};
std::ostream& operator<<(std::ostream& os, const Line& l) { return os << l.kind << "@" << l.offset << "+" << l.size; }

std::vector<Line> logLines(const QString& logPath) {
    std::vector<Line> lines;
    for (const QString& text : readScanLogLines(logPath)) {
        const QStringList f = text.split(' ');
        if (f.size() < 7)
            continue;
        const char kind = f[0].startsWith("AVC") ? 'V' : f[0].startsWith("AAC") ? 'A' : 'Z';
        lines.push_back({kind, f[3].toULongLong(), f[6].toULongLong()});
    }
    return lines;
}

QByteArray unit(uint8_t header, int payload, char fill) {
    QByteArray u(4 + payload, fill);
    u[0] = 0;
    u[1] = char(payload >> 16);
    u[2] = char(payload >> 8);
    u[3] = char(payload);
    u[4] = char(header);
    return u;
}
QByteArray aud() { return QByteArray("\0\0\0\x02\x09\xF0", 6); }
QByteArray pcm(int size, uint32_t seed) {
    // Bytes that never look like a length field: no zero byte at all.
    QByteArray b = testsupport::garbage(size, seed);
    for (int i = 0; i < size; ++i)
        if (b.at(i) == 0)
            b[i] = char(0x55);
    return b;
}

// Runs a scan step on built bytes and returns its lines.
std::vector<Line> scanBytes(const QByteArray& bytes, const std::function<void(QVideoRepairThread&, const QString&)>& scan) {
    const QString damaged = testsupport::scratchDir() + "/built.mov";
    testsupport::writeAll(damaged, bytes);
    QVideoRepairThread t;
    mp4test::prepareFile(t, damaged);
    scan(t, damaged);
    t.logHandle.close();
    return logLines(t.logFilePath);
}

std::vector<Line> sowtScan(const QByteArray& bytes, const QByteArray& records) {
    return scanBytes(bytes, [&](QVideoRepairThread& t, const QString& damaged) {
        const QString table = t.workFolder + "/VideoUNIQUEfile.txt";
        testsupport::writeAll(table, records);
        ScanSamplesWithZeroRuns(t, damaged, table);
        EXPECT_FALSE(QFile::exists(table));
    });
}

std::vector<Line> twosScan(const QByteArray& bytes, uint32_t markerBlockSize) {
    return scanBytes(bytes, [&](QVideoRepairThread& t, const QString& damaged) {
        ScanPcmTwosSamples(t, damaged, markerBlockSize);
    });
}

TEST(SowtScan, UnitsPcmFreeAndZeroRuns) {
    // Pictures of one unit each (a key picture, then P and B slices that start at the
    // first macroblock) in runs with PCM, a free atom and a zero run between them. A PCM
    // chunk ends where a known signature starts a unit that another unit follows. The
    // zero run took what stood there: the pictures after it wait for a key picture.
    const QByteArray a = unit(0x65, 300, '\x88'), b = unit(0x41, 200, '\x99'), c = unit(0x41, 150, '\xAA');
    const QByteArray records("\x65\x88\x88\x88" "\x41\x99\x99\x99", 8);
    QByteArray file = pcm(40, 1);
    const uint64_t v1 = file.size();
    file += a + b + c;
    const uint64_t p1 = file.size();
    file += pcm(400, 2);
    const uint64_t v2 = file.size();
    file += b + c;
    file += QByteArray("\0\0\0\x10" "free", 8) + QByteArray(8, 'f');
    const uint64_t p2 = file.size() + 4;  // the run starts past the atom's end
    file += pcm(500, 3);
    const uint64_t v3 = file.size();
    file += b + c;
    const uint64_t z = file.size() + 4;
    file += QByteArray(64, '\0');
    file += b + c + pcm(90, 4);  // refer to what the zeros took; too short for a line
    const uint64_t v5 = file.size();
    file += a + c;
    const uint64_t p5 = file.size();
    file += pcm(300, 5);  // runs to the end of a cut file
    const std::vector<Line> lines = sowtScan(file, records);
    const std::vector<Line> expected = {
        {'V', v1, 304},      {'V', v1 + 304, 204}, {'V', v1 + 508, 154}, {'A', p1, 400},
        {'V', v2, 204},      {'V', v2 + 204, 154}, {'A', p2, v3 - p2},   {'V', v3, 204},
        {'V', v3 + 204, 154}, {'Z', z, 60},        {'V', v5, 304},       {'V', v5 + 304, 154},
        {'A', p5, 300},
    };
    EXPECT_EQ(lines, expected);
}

// A picture of several units is one line; a picture of one unit between two sound
// chunks is known by the sound chunk lengths the healthy file has.
TEST(SowtScan, PicturesOfSeveralUnitsAndOfOneBetweenSoundChunks) {
    const QByteArray sei = unit(0x06, 20, '\x05'), key = unit(0x65, 300, '\x88');
    const QByteArray p = unit(0x41, 200, '\x9A'), second = unit(0x41, 100, '\x40');  // a second slice
    const QByteArray records("\x06\x05\x05\x05" "\x65\x88\x88\x88" "\x41\x9A\x9A\x9A", 12);
    QByteArray file = sei + key + p + second;
    const uint64_t s1 = file.size();
    file += pcm(4096, 1);
    const uint64_t v2 = file.size();
    file += p;
    const uint64_t s2 = file.size();
    file += pcm(8192, 2);
    const uint64_t v3 = file.size();
    file += p;
    const uint64_t s3 = file.size();
    file += pcm(4096, 3) + QByteArray("\0\0\0\x08" "moov", 8);
    const std::vector<Line> lines = scanBytes(file, [&](QVideoRepairThread& t, const QString& damaged) {
        const QString table = t.workFolder + "/VideoUNIQUEfile.txt";
        testsupport::writeAll(table, records);
        ScanSamplesWithZeroRuns(t, damaged, table, {8192, 4096});
    });
    const std::vector<Line> expected = {
        {'V', 0, uint64_t(sei.size() + key.size())}, {'V', uint64_t(sei.size() + key.size()), 308},
        {'A', s1, 4096}, {'V', v2, 204}, {'A', s2, 8192}, {'V', v3, 204}, {'A', s3, 4096},
    };
    EXPECT_EQ(lines, expected);
    // Without those lengths a lone unit among sound is taken for sound.
    const std::vector<Line> unknown = sowtScan(file, records);
    EXPECT_EQ(std::count_if(unknown.begin(), unknown.end(), [](const Line& l) { return l.kind == 'V'; }), 2);
}

TEST(SowtScan, NoLineWithoutAFirstUnitInTheFirstTenMiB) {
    QByteArray file(10 * 1024 * 1024 + 16, '\x55');
    file += unit(0x65, 100, 'a') + unit(0x41, 100, 'b') + pcm(300, 1) + unit(0x41, 100, 'b');
    EXPECT_TRUE(sowtScan(file, QByteArray("\x65\x61\x61\x61", 4)).empty());
    EXPECT_TRUE(sowtScan(unit(0x65, 100, 'a') + unit(0x41, 100, 'b'), QByteArray()).empty()) << "empty table";
}

TEST(SowtScan, ZeroLengthUnitAndStopNeverStallTheScan) {
    // A run ends in four zero bytes and the PCM after it opens with a signature: the
    // matched "unit" has length 0 and leads back to where it began.
    const QByteArray b = unit(0x65, 200, '\xE2'), c = unit(0x41, 150, '\xE3');
    QByteArray tail = c;
    tail.replace(tail.size() - 4, 4, QByteArray(4, '\0'));
    QByteArray file = b + tail + QByteArray("\x65\xE2\xE2", 3) + pcm(400, 1);
    const uint64_t last = file.size();
    file += b + c;
    const std::vector<Line> lines = sowtScan(file, QByteArray("\x65\xE2\xE2\xE2", 4));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], (Line{'V', last, 204}));
    EXPECT_EQ(lines.back(), (Line{'V', last + 204, 154}));

    // A stop request ends both scans before they write anything.
    const std::vector<Line> stoppedSowt = scanBytes(file, [](QVideoRepairThread& t, const QString& damaged) {
        const QString table = t.workFolder + "/VideoUNIQUEfile.txt";
        testsupport::writeAll(table, QByteArray("\x65\xE2\xE2\xE2", 4));
        stopFlag = true;
        EXPECT_FALSE(ScanSamplesWithZeroRuns(t, damaged, table));
        EXPECT_FALSE(QFile::exists(table));
    });
    const QByteArray au = aud() + unit(0x41, 300, 'b');
    const std::vector<Line> stoppedTwos = scanBytes(QByteArray(8, 'x') + au + au + au, [](QVideoRepairThread& t, const QString& damaged) {
        stopFlag = true;
        EXPECT_FALSE(ScanPcmTwosSamples(t, damaged, 0));
    });
    stopFlag = false;
    EXPECT_TRUE(stoppedSowt.empty());
    EXPECT_TRUE(stoppedTwos.empty());
}

TEST(SowtScan, DelimitedVideoIsFoundByItsDelimiter) {
    const QByteArray au = aud() + unit(0x65, 120, 'b');
    QByteArray file = pcm(30, 7) + au + au + pcm(200, 8) + au + au;
    const std::vector<Line> lines = sowtScan(file, QByteArray("\x09\xF0\0\0", 4));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Line{'V', 30, 130}));  // the delimiter and its picture
    EXPECT_EQ(lines[2], (Line{'A', 30 + 2 * 130, 200}));
}

TEST(TwosScan, AccessUnitsAndRunsOfTheFirstRunsLength) {
    // Blocks of two access units, PCM runs of 100000 bytes, a metadata block, a moov.
    const QByteArray au1 = aud() + unit(0x65, 500, 'a') + unit(0x06, 20, 's');
    const QByteArray au2 = aud() + unit(0x41, 300, 'b');
    QByteArray file = QByteArray("\0\0\0\x08" "mdat", 8);
    std::vector<Line> expected;
    for (int block = 0; block < 3; ++block) {
        const uint64_t at = file.size();
        file += au1 + au2;
        expected.push_back({'V', at, uint64_t(au1.size())});
        expected.push_back({'V', at + au1.size(), uint64_t(au2.size())});
        const uint64_t run = file.size();
        file += pcm(100000, uint32_t(block));
        expected.push_back({'A', run, 100000});
        if (block == 1) {
            QByteArray marker = QByteArray("\x00\x1C\x01\x00", 4) + pcm(60, 9);
            file += marker;
        }
    }
    const uint64_t last = file.size();
    file += au2 + au2;
    expected.push_back({'V', last, uint64_t(au2.size())});
    // The last access unit runs to the end of the file: not written.
    EXPECT_EQ(twosScan(file, 64), expected);

    // Without the healthy file's metadata size a marker block is skipped by 1024 bytes
    // (it overlaps the next access units here, which are then lost).
    EXPECT_NE(twosScan(file, 0), expected);
}

TEST(TwosScan, MoovEndsTheLastRunAndShortRunsGetNoLine) {
    const QByteArray au = aud() + unit(0x41, 300, 'b');
    QByteArray file = QByteArray("\0\0\0\x08" "mdat", 8) + au + au;
    const uint64_t run1 = file.size();
    file += pcm(95000, 1);
    file += au;
    const uint64_t run2 = file.size();
    file += pcm(95000, 2) + QByteArray("\0\0\0\x10" "moov", 8) + QByteArray(8, 'm');
    const std::vector<Line> lines = twosScan(file, 0);
    const std::vector<Line> expected = {{'V', 8, 310}, {'V', 318, 310}, {'A', run1, 95000}, {'V', run1 + 95000, 310},
                                        {'A', run2, 95000 - 4}};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(twosScan(pcm(5000, 3), 0).empty()) << "no delimiter";
}

// Random damage to the start of a real clip: the scans end, and every line they write
// lies inside the file.
TEST(PcmScans, RandomDamageNeverHangsOrEscapesTheFile) {
    for (const bool sowt : {true, false}) {
        // The start of the media data and the whole moov, with the middle left out.
        const QByteArray whole = testsupport::readAll(media(sowt ? "sowt_clip.mov" : "twos_clip.mov"));
        const QByteArray healthy = whole.left(48 * 1024) + whole.mid(whole.indexOf("moov") - 4);
        const QString sample = media(sowt ? "sowt_sample.mov" : "twos_sample.mov");
        std::mt19937 rng(sowt ? 11 : 12);
        // A fixed count, not a time budget: what the test reaches must not depend on the machine.
        for (int round = 0; round < 500; ++round) {
            QByteArray bytes = healthy;
            const int edits = 1 + int(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const int at = int(rng() % uint32_t(bytes.size()));
                switch (rng() % 3) {
                case 0: bytes[at] = char(rng()); break;
                case 1: bytes.remove(at, int(rng() % 64)); break;
                default: bytes.insert(at, QByteArray(int(rng() % 16), char(rng() % 2 ? 0 : rng()))); break;
                }
            }
            const QString damaged = testsupport::scratchDir() + "/mutated.mov";
            testsupport::writeAll(damaged, bytes);
            QVideoRepairThread t;
            mp4test::prepareFile(t, damaged);
            // Every other round learns from the damaged file's own (damaged) moov.
            const QString healthySource = round % 2 ? QString() : sample;
            advanceRepairMode = !healthySource.isEmpty();
            if (sowt)
                RepairSowtWithReference(t, damaged, healthySource);
            else
                RepairTwosWithReference(t, damaged, healthySource);
            advanceRepairMode = false;
            streamPathFailed = false;
            t.logHandle.close();
            for (const Line& l : logLines(t.logFilePath))
                ASSERT_LE(l.offset, uint64_t(bytes.size())) << l;
        }
    }
}

// The post-processing on a finished file with ten seconds of video and five of sound.
QString placeAsRepaired(QVideoRepairThread& t, const QString& clip, const QString& name) {
    mp4test::prepareFile(t, clip);
    t.damagedFile.close();
    t.fileName = name;
    const QString repaired = t.workFolder + "/" + name;
    testsupport::copyFile(clip, repaired);
    return repaired;
}

TEST(SowtOutput, VideoTwiceAsLongAsItsSoundIsPlayedFaster) {
    QVideoRepairThread t;
    const QString repaired = placeAsRepaired(t, media("sowt_long_video.mov"), "long.mov");
    const OutputDurations before = CheckOutputAtoms(repaired);
    ASSERT_EQ(before.videoSeconds, 10u);
    ASSERT_EQ(before.soundSeconds, 5u);
    t.isSowt = true;
    FinishSowtOutput(t);
    EXPECT_FALSE(t.isSowt);
    EXPECT_NEAR(testsupport::duration(repaired, "v"), testsupport::duration(repaired, "a"), 0.25);
    EXPECT_NEAR(testsupport::duration(repaired, "a"), 5.0, 0.05);
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(repaired, &errors)) << errors.toStdString();
    EXPECT_EQ(QDir(t.workFolder).entryList(QDir::Files), (QStringList{"logFile.txt", "long.mov"}));
}

TEST(SowtOutput, EqualDurationsAndFailingStepsKeepTheRepairedFile) {
    // Equal durations: nothing to do. A 3GP name: the re-join fails, since the 3GP muxer
    // takes no PCM.
    const std::pair<const char*, const char*> cases[] = {{"sowt_clip.mov", "same.mov"},
                                                         {"sowt_long_video.mov", "long.3gp"}};
    for (const auto& [clip, name] : cases) {
        QVideoRepairThread t;
        const QString repaired = placeAsRepaired(t, media(clip), name);
        const QByteArray before = testsupport::fileHash(repaired);
        FinishSowtOutput(t);
        EXPECT_EQ(testsupport::fileHash(repaired), before) << name;
        EXPECT_EQ(QDir(t.workFolder).entryList(QDir::Files), (QStringList{"logFile.txt", name}));
    }
}

TEST(SowtOutput, CheckReadsWholeSecondsAndResetsPerFile) {
    QVideoRepairThread t;
    const OutputDurations clip = CheckOutputAtoms(media("sowt_clip.mov"));
    EXPECT_EQ(clip.videoSeconds, 3u);
    EXPECT_EQ(clip.soundSeconds, 3u);
    // A file without a moov tells nothing, not the last file's values.
    const QString cut = truncatedCopy(media("sowt_clip.mov"), "cut.mov");
    const OutputDurations none = CheckOutputAtoms(cut);
    EXPECT_FALSE(none.videoSeconds);
    EXPECT_FALSE(none.soundSeconds);
    // A zero time scale measures nothing.
    QByteArray bytes = testsupport::readAll(media("sowt_clip.mov"));
    for (int at = bytes.indexOf("mdhd"); at >= 0; at = bytes.indexOf("mdhd", at + 4))
        bytes.replace(at + 16, 4, QByteArray(4, '\0'));
    const QString zero = testsupport::scratchDir() + "/zero.mov";
    testsupport::writeAll(zero, bytes);
    const OutputDurations z = CheckOutputAtoms(zero);
    EXPECT_FALSE(z.videoSeconds);
    EXPECT_FALSE(z.soundSeconds);
    // A filler box with a 64-bit size before the movie is stepped over whole, as an mdat is.
    QByteArray wide = testsupport::readAll(media("sowt_clip.mov"));
    ASSERT_EQ(wide.mid(4, 4), QByteArray("ftyp"));
    wide.insert(int(uint8_t(wide[3])), QByteArray::fromHex("0000000166726565000000000000001800000000000000ff"));
    const QString widePath = testsupport::scratchDir() + "/wide_free.mov";
    testsupport::writeAll(widePath, wide);
    const OutputDurations w = CheckOutputAtoms(widePath);
    EXPECT_EQ(w.videoSeconds, 3u);
    EXPECT_EQ(w.soundSeconds, 3u);
}

}  // namespace
