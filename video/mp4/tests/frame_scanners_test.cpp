#include "mp4_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/mp4/frame_scanners.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using testsupport::fixture;
using testsupport::media;

namespace {

using Scanner = bool (*)(QVideoRepairThread&);

struct Line {
    bool video;
    uint64_t offset;
    int32_t size;
    bool operator==(const Line& o) const { return video == o.video && offset == o.offset && size == o.size; }
};
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << (l.video ? "V" : "A") << "@" << l.offset << "+" << l.size;
}
// One scan: the damaged bytes, the lines the log must hold, the sample's sound description.
struct ScanCase {
    const char* what;
    QByteArray bytes;
    std::vector<Line> lines;
    QByteArray soundStsd = {};
};

Line V(uint64_t offset, int32_t size) { return {true, offset, size}; }
Line A(uint64_t offset, int32_t size) { return {false, offset, size}; }

// Runs a scanner over the given bytes as the damaged file and returns its log lines.
std::vector<Line> scanBytes(Scanner scan, const QByteArray& bytes, const QByteArray& soundStsd = {},
                            bool stopped = false) {
    const QString path = testsupport::scratchDir() + "/damaged.mov";
    testsupport::writeAll(path, bytes);
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    t.mp4.soundStsdCopy = soundStsd;
    stopFlag = stopped;
    scan(t);
    stopFlag = false;
    t.logHandle.close();
    std::vector<Line> lines;
    for (const LogFrame& f : readLogFrames(t.logFilePath))
        lines.push_back({f.video, f.offset, f.size});
    return lines;
}

QByteArray be32(uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// --- Motion-JPEG

// A JPEG-like frame of the given size: start of image with APP0, filler, end of image.
QByteArray jpegFrame(int size, char fill = 0x11) {
    QByteArray f("\xFF\xD8\xFF\xE0", 4);
    f.append(QByteArray(size - 6, fill));
    f.append("\xFF\xD9", 2);
    return f;
}

// A frame as cameras write it: start of image, an Exif segment that holds a thumbnail
// (a start and an end of image of its own), a table, the start of scan, coded data and the
// end of image.
QByteArray segment(uint8_t marker, const QByteArray& payload) {
    const int length = payload.size() + 2;
    return QByteArray("\xFF", 1) + char(marker) + char(length >> 8) + char(length) + payload;
}
QByteArray exifFrame(int coded) {
    const QByteArray thumbnail = QByteArray("\xFF\xD8\xFF\xDB", 4) + QByteArray(200, 0x22) + QByteArray("\xFF\xD9", 2);
    return QByteArray("\xFF\xD8", 2) + segment(0xE1, QByteArray("Exif\0\0", 6) + thumbnail) +
           segment(0xDB, QByteArray(65, 0x01)) + segment(0xDA, QByteArray(10, 0x02)) + QByteArray(coded, 0x33) +
           QByteArray("\xFF\xD9", 2);
}

TEST(MjpegScanner, CutsEachFrameAtItsEndOrTheNextStart) {
    QByteArray large;
    for (int size : {9000, 100000, 90000, 95000})
        large.append(jpegFrame(size));
    QByteArray small = QByteArray(100, 0) + jpegFrame(3000) + jpegFrame(3000) + jpegFrame(3000) + QByteArray(3000, 0);
    // Pictures differ in size as their contents do: a small one after large ones is a
    // picture of its own, its sound and the next picture none of its bytes.
    QByteArray shrinking;
    for (int size : {20000, 20000, 10000, 20000})
        shrinking.append(jpegFrame(size));
    const QByteArray exif = exifFrame(5000);
    // A frame whose end of image the damage took runs to the next start of image.
    QByteArray endLost = jpegFrame(8000);
    endLost.chop(2);
    endLost += QByteArray(2, 0) + jpegFrame(8000);
    const ScanCase cases[] = {
        {"large frames end at their end of image", large,
         {V(0, 9000), V(9000, 100000), V(109000, 90000), V(199000, 95000)}},
        {"small frames end at their end of image", small, {V(100, 3000), V(3100, 3000), V(6100, 3000)}},
        {"a frame smaller than those before it", shrinking,
         {V(0, 20000), V(20000, 20000), V(40000, 10000), V(50000, 20000)}},
        {"a thumbnail inside a frame is no frame", exif + exif, {V(0, exif.size()), V(exif.size(), exif.size())}},
        {"a frame without its end of image", endLost, {V(0, 8000), V(8000, 8000)}},
        {"start of image without a table or APP marker", QByteArray("\xFF\xD8\xFF\xC0", 4) + jpegFrame(9000).mid(4),
         {}},
        // ftyp, moov (ending in udta), mdat header: the first frame follows 8 bytes after
        // the moov and must not be jumped over.
        {"boxes in front of the media data are stepped over to their end",
         be32(16) + "ftyp" + QByteArray(8, 0x20) + be32(32) + "moov" + QByteArray(16, 0x20) + be32(8) + "udta" +
             be32(8 + 20000) + "mdat" + jpegFrame(10000) + jpegFrame(10000),
         {V(56, 10000), V(10056, 10000)}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scanBytes(ScanMjpegFrames, c.bytes), c.lines);
    }
}

// --- MPEG-4 Visual / H.263 with AMR

QByteArray picture(int size, char fill = 0x55) { return QByteArray("\0\0\x01\xB6", 4) + QByteArray(size - 4, fill); }
// The bits that pad an AMR frame's last byte are zero.
QByteArray amr(uint8_t header, int length) {
    QByteArray f(length, 0x77);
    f[0] = char(header);
    f[length - 1] = 0;
    return f;
}

// H.263 picture headers, QCIF with a quantiser of 5: an inter picture takes at least 5 + 13
// bytes, an intra one 5 + 99 * 6.
const QByteArray kQcifInter("\0\0\x80\x06\x0A\x05\0", 7);
const QByteArray kQcifIntra("\0\0\x80\x06\x08\x05\0", 7);
QByteArray h263(const QByteArray& header, int size) { return header + QByteArray(size - header.size(), 0x5A); }

TEST(Mpeg4Scanner, PicturesAndTheAmrFramesBetweenThem) {
    const QByteArray three32 = amr(0x3C, 32) + amr(0x3C, 32) + amr(0x3C, 32);
    const QByteArray mixed = amr(0x0C, 14) + amr(0x24, 20) + amr(0x1C, 18);
    const QByteArray wide = amr(0x0C, 24) + amr(0x24, 41) + amr(0x3C, 59);
    auto stsd = [](const char* format) {
        return be32(40) + "stsd" + be32(0) + be32(1) + be32(24) + format + QByteArray(16, 0);
    };
    // Sound ending in 00 00 80 in front of a frame header looks like an H.263 picture.
    QByteArray falseStart = amr(0x24, 20);
    falseStart.replace(17, 3, QByteArray("\0\0\x80", 3));
    // The byte 14 before the second picture's end lies inside the first picture: the
    // walk back must stop at the second picture's start.
    QByteArray before = picture(30);
    before[20] = 0x0C;
    QByteArray flood;
    for (int i = 0; i < 4096; ++i)
        flood.append("\0\0\x80\x02", 4);
    QByteArray tailLikeAmr = picture(100);
    tailLikeAmr[80] = 0x24;
    const ScanCase cases[] = {
        {"three 32-byte AMR frames", picture(500) + three32 + picture(300) + picture(100),
         {V(0, 500), A(500, 32), A(532, 32), A(564, 32), V(596, 300)}, stsd("samr")},
        {"AMR frames of each length", picture(400) + mixed + picture(200),
         {V(0, 400), A(400, 14), A(414, 20), A(434, 18)}, stsd("samr")},
        {"wideband AMR lengths", picture(400) + wide + picture(200), {V(0, 400), A(400, 24), A(424, 41), A(465, 59)},
         stsd("sawb")},
        {"AAC sound is not taken for AMR", picture(500) + three32 + picture(300) + picture(10),
         {V(0, 596), V(596, 300)}, stsd("mp4a")},
        {"without a sound track nothing is taken for AMR", picture(500) + three32 + picture(300) + picture(10),
         {V(0, 596), V(596, 300)}},
        {"a start code inside the sound is no picture", falseStart + amr(0x24, 20) + amr(0x24, 20) + picture(100) +
                                                            picture(10),
         {A(20, 20), A(40, 20), V(60, 100)}, stsd("samr")},
        // A picture's type begins with the bits 1 and 0; silence in AMR sound holds zeros
        // that read as a start code followed by other bits.
        {"H.263 start codes; a zero fourth byte or other type bits are no picture",
         QByteArray("\0\0\x82\x12", 4) + QByteArray(200, 0x33) + QByteArray("\0\0\x82\0", 4) + QByteArray(50, 0x33) +
             QByteArray("\0\0\x80\x24", 4) + QByteArray(50, 0x33) + QByteArray("\0\0\x80\x02", 4) +
             QByteArray(10, 0x33),
         {V(0, 312)}},
        {"walk back stops at the picture's start", before + picture(10) + picture(50), {V(0, 30), V(30, 10)}},
        // A picture header that parses: type bits, a source format, a quantiser that is not
        // 0; and at least a bit for each macroblock of that format behind it (QCIF: 99).
        {"a flood of start codes whose source format is forbidden holds no picture", flood, {}},
        {"H.263 pictures too short for their macroblocks are none",
         h263(kQcifInter, 18) + h263(kQcifInter, 17) + h263(kQcifIntra, 598) + h263(kQcifInter, 40) +
             h263(kQcifInter, 10),
         {V(0, 18), V(633, 40)}},
        {"AMR frames of the lowest mode and of silence between pictures",
         picture(300) + amr(0x04, 13) + amr(0x04, 13) + amr(0x44, 6) + picture(100) + picture(10),
         {V(0, 300), A(300, 13), A(313, 13), A(326, 6), V(332, 100)}, stsd("samr")},
        // A picture whose byte 20 before its end reads as a frame header of the track's
        // mode, but whose last byte could end no such frame: its padding bits are not zero.
        {"a frame header in a picture's tail is no sound", tailLikeAmr + amr(0x24, 20) + picture(100) + picture(10),
         {V(0, 100), A(100, 20), V(120, 100)}, stsd("samr")},
        {"boxes are stepped over", be32(16) + "ftyp" + picture(8) + be32(8) + "mdat" + picture(100) + picture(100) +
                                       picture(10),
         {V(24, 100), V(124, 100)}},
        {"a moov in front of the media data is stepped over",
         be32(16) + "moov" + QByteArray("\0\0\x80\x10\0\0\x01\xB6", 8) + picture(100) + picture(100) + picture(10),
         {V(16, 100), V(116, 100)}},
        {"a moov cut by the end of the file ends the scan",
         be32(5000) + "moov" + picture(100) + picture(100) + picture(10), {}},
        // A picture running to the end of the file is whole where the media data ends
        // there, or where the head that held the box headers was zeroed; it is cut where the
        // media data goes on past the end.
        {"the media data ends with the file", be32(208) + "mdat" + picture(100) + picture(100),
         {V(8, 100), V(108, 100)}},
        {"the media data goes on past the end", be32(300) + "mdat" + picture(100) + picture(100), {V(8, 100)}},
        {"the head was zeroed", QByteArray(16, 0) + picture(100) + picture(100), {V(16, 100), V(116, 100)}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scanBytes(ScanMpeg4Frames, c.bytes, c.soundStsd), c.lines);
    }
}

// --- ProRes

QByteArray proresFrame(uint32_t size, char fill = 0x44) {
    return be32(size) + "icpf" + QByteArray(int(size) - 8, fill);
}

TEST(ProResScanner, FramesZeroFillAndPcmRuns) {
    const QByteArray pcm(1000, 0x21);
    const ScanCase cases[] = {
        {"contiguous frames", QByteArray(20, 0x01) + proresFrame(300) + proresFrame(200),
         {V(20, 300), V(320, 200)}},
        {"frame, zero fill, PCM, frame", proresFrame(300) + QByteArray(100, 0) + pcm + proresFrame(200),
         {V(0, 300), A(400, 1000), V(1400, 200)}},
        {"zero fill straight into the next frame", proresFrame(300) + QByteArray(100, 0) + proresFrame(200),
         {V(0, 300), V(400, 200)}},
        {"PCM straight after a frame runs to the next frame", proresFrame(300) + pcm + proresFrame(200),
         {V(0, 300), A(300, 1000), V(1300, 200)}},
        {"PCM closed by zero fill", proresFrame(300) + QByteArray(16, 0) + QByteArray(1001, 0x21) +
                                        QByteArray(64, 0) + proresFrame(200),
         {V(0, 300), A(316, 1008), V(1381, 200)}},
        {"frame sizes under 8 do not stall", be32(0) + "icpf" + be32(5) + "icpf" + proresFrame(100),
         {V(16, 100)}},
        {"an intact moov is stepped over", proresFrame(100) + be32(16) + "moov" + QByteArray(8, 0x21) +
                                               proresFrame(100),
         {V(0, 100), V(116, 100)}},
        {"a moov cut by the end of the file ends the scan",
         proresFrame(100) + be32(9000) + "moov" + proresFrame(100), {V(0, 100)}},
        {"no frame", QByteArray(5000, 0x21), {}},
    };
    // The runs are PCM where the sound description says so.
    const auto scanWithPcm = [](QVideoRepairThread& t) {
        t.isSowt = true;
        return ScanProResFrames(t);
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scanBytes(scanWithPcm, c.bytes), c.lines);
    }
    // Sound of a codec whose frames the scanner cannot tell has no length to give it: not logged.
    EXPECT_EQ(scanBytes(ScanProResFrames, proresFrame(300) + pcm + proresFrame(200)),
              (std::vector<Line>{V(0, 300), V(1300, 200)}));
}

TEST(FrameScanners, LogOffsetsPast4GiBInFull) {
    // A sparse file of three ProRes frames, the first one almost 4 GiB long: the size
    // fields carry the scan past 4 GiB without reading the hole.
    const QString path = testsupport::scratchDir() + "/large.mov";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const qint64 second = 0xFFFFFFF8;
    ASSERT_TRUE(f.resize(second + 128));
    f.write(be32(uint32_t(second)) + "icpf");
    f.seek(second);
    f.write(proresFrame(64) + proresFrame(64));
    f.close();
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    EXPECT_TRUE(ScanProResFrames(t));
    t.logHandle.close();
    const QVector<LogFrame> frames = readLogFrames(t.logFilePath);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].offset, uint64_t(second));
    EXPECT_EQ(frames[2].offset, uint64_t(second) + 64);
    EXPECT_EQ(frames[2].size, 64);
    QFile::remove(path);
}

// --- Robustness: random damage never crashes, hangs or runs away.

TEST(FrameScanners, RandomlyDamagedFilesNeverHang) {
    const struct {
        const char* name;
        bool isFixture;
        Scanner scan;
    } inputs[] = {{"mjpeg_sample.mov", false, ScanMjpegFrames},
                  {"prores_pcm_sample.mov", false, ScanProResFrames},
                  {"video/sample.3gp", true, ScanMpeg4Frames}};
    QRandomGenerator rng(1234);
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.name);
        // Small slices keep a few thousand scans within seconds.
        const QByteArray healthy = testsupport::readAll(in.isFixture ? fixture(in.name) : media(in.name)).left(30000);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 1200; ++i) {
            QByteArray bytes = healthy;
            const int edits = 1 + int(rng.bounded(20));
            for (int e = 0; e < edits; ++e) {
                const int pos = int(rng.bounded(uint32_t(bytes.size())));
                switch (rng.bounded(4)) {
                case 0: bytes[pos] = char(rng.bounded(256)); break;
                case 1: bytes.replace(pos, 4, QByteArray("\0\0\0\0", 4)); break;
                case 2: bytes.replace(pos, 4, QByteArray("\xFF\xFF\xFF\xF0", 4)); break;
                default: bytes.truncate(pos + 1); break;
                }
            }
            const std::vector<Line> lines = scanBytes(in.scan, bytes);
            for (const Line& l : lines)
                ASSERT_LE(l.offset, uint64_t(bytes.size()));
        }
        // A hang guard, far above a slow machine's time, not a speed test.
        EXPECT_LT(timer.elapsed(), 180000);
    }
}

TEST(FrameScanners, StopFlagEndsEachScanWithNothingOpenWritten) {
    const QByteArray prores = proresFrame(300) + proresFrame(300) + proresFrame(300);
    const QByteArray mjpeg = jpegFrame(9000) + jpegFrame(9000) + jpegFrame(9000);
    const QByteArray mpeg4 = picture(300) + picture(300) + picture(300);
    for (const auto& [scan, bytes] : {std::pair{&ScanProResFrames, prores}, std::pair{&ScanMjpegFrames, mjpeg},
                                      std::pair{&ScanMpeg4Frames, mpeg4}}) {
        EXPECT_FALSE(scanBytes(scan, bytes).empty());
        EXPECT_TRUE(scanBytes(scan, bytes, {}, true).empty());
    }
}

// --- End to end: damaged = truncated before its moov, sample = another clip of the same
// settings; the sample's description, the scanner's log and the rebuild make the file.

QString repair(const QString& source, const QString& sample, Scanner scan, bool cutMoov = false) {
    const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(source).fileName();
    EXPECT_TRUE(testsupport::copyFile(source, damaged));
    EXPECT_TRUE(cutMoov ? testsupport::cutTopLevelBox(damaged, "moov")
                        : testsupport::truncateBeforeBox(damaged, "moov"));
    QVideoRepairThread t;
    mp4test::prepareFile(t, damaged);
    if (!mp4test::readSample(t, sample))
        return {};
    EXPECT_TRUE(scan(t));
    return mp4test::rebuildFromLog(t);
}

struct EndToEnd {
    const char* source;
    const char* sample;
    Scanner scan;
    // PCM between JPEG frames cannot be told from a frame's lost tail: without the file's
    // own index it is left out.
    bool soundWithoutIndex = true;
};
std::ostream& operator<<(std::ostream& os, const EndToEnd& c) { return os << c.source; }

class ScannerRepair : public ::testing::TestWithParam<EndToEnd> {};

TEST_P(ScannerRepair, RepairedFileDecodesWithNearlyEveryFrame) {
    const QString source = media(GetParam().source);
    const QString out = repair(source, media(GetParam().sample), GetParam().scan);
    ASSERT_FALSE(out.isEmpty());
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    const int sourceFrames = testsupport::countFrames(source, "v");
    EXPECT_GE(testsupport::countFrames(out, "v"), sourceFrames * 95 / 100) << "of " << sourceFrames;
    EXPECT_EQ(testsupport::streamValue(out, "v", "width"), testsupport::streamValue(source, "v", "width"));
    // The sound between the pictures is cut off them (AAC frames by their own syntax) and
    // comes back as the sound track.
    const int sourceSound = testsupport::countPackets(source, "a");
    if (sourceSound > 0 && GetParam().soundWithoutIndex) {
        EXPECT_GE(testsupport::countPackets(out, "a"), sourceSound * 95 / 100) << "of " << sourceSound;
    } else {
        EXPECT_LE(testsupport::countPackets(out, "a"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, ScannerRepair,
                         ::testing::Values(EndToEnd{"mjpeg.mov", "mjpeg_sample.mov", ScanMjpegFrames},
                                           EndToEnd{"prores_standard.mov", "prores_standard_sample.mov",
                                                    ScanProResFrames},
                                           EndToEnd{"prores_pcm.mov", "prores_pcm_sample.mov", ScanProResFrames},
                                           EndToEnd{"mpeg4_aac.3gp", "mpeg4_aac_sample.3gp", ScanMpeg4Frames},
                                           EndToEnd{"mjpeg_aac.mov", "mjpeg_aac_sample.mov", ScanMjpegFrames},
                                           EndToEnd{"mjpeg_pcm.mov", "mjpeg_pcm_sample.mov", ScanMjpegFrames, false}));

// The real phone .3gp (MPEG-4 video, AMR sound) keeps its moov in front of the media
// data: the damaged copy loses that moov, the sample is the head of a healthy copy.
TEST(ScannerRepair, PhoneClipWithAmrSound) {
    const QString source = fixture("video/sample.3gp");
    const testsupport::OracleMovie movie = testsupport::readMovie(source);
    ASSERT_TRUE(movie.ok);
    const QString sample = testsupport::scratchDir() + "/sample-head.3gp";
    ASSERT_TRUE(testsupport::copyFile(source, sample));
    ASSERT_TRUE(testsupport::truncateFile(sample, movie.moovOffset + movie.moovSize + 200));
    const QString out = repair(source, sample, ScanMpeg4Frames, true);
    ASSERT_FALSE(out.isEmpty());
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    const int sourceFrames = testsupport::countFrames(source, "v");
    EXPECT_GE(testsupport::countFrames(out, "v"), sourceFrames * 95 / 100) << "of " << sourceFrames;
    EXPECT_GT(testsupport::countPackets(out, "a"), 0) << "the AMR frames come back";
}

}  // namespace

namespace {

// ffmpeg's own ProRes with PCM sound: the sample names ProRes and sowt sound, and the
// driver's table must hand the file to the ProRes scanner (no other row takes that pair).
TEST(ScannerRepair, ProResWithPcmSoundGoesThroughTheDriver) {
    const QString dir = testsupport::scratchDir();
    const QString damaged = dir + "/damaged.mov";
    ASSERT_TRUE(testsupport::copyFile(media("prores_pcm.mov"), damaged));
    ASSERT_TRUE(testsupport::truncateBeforeBox(damaged, "moov"));
    {
        QVideoRepairThread dialogs;
        dialogs.SetReferenceFile(media("prores_pcm_sample.mov"));
    }
    stopFlag = false;
    advanceRepairMode = true;
    QVideoRepairThread t;
    QStringList results;
    QObject::connect(&t, &QVideoRepairThread::WriteStatus,
                     [&](bool ok, bool, QString name, bool) { results << name + (ok ? ":true" : ":false"); });
    t.StartProcess({damaged}, 1);
    ASSERT_TRUE(t.wait(120000));
    advanceRepairMode = false;
    {
        QVideoRepairThread dialogs;
        dialogs.SetReferenceFile(QString());
    }
    stopFlag = false;
    EXPECT_EQ(results, QStringList{"damaged.mov:true"});
    const QString out = dir + "/Repaired/damaged.mov";
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    const int sourceFrames = testsupport::countFrames(media("prores_pcm.mov"), "v");
    EXPECT_GE(testsupport::countFrames(out, "v"), sourceFrames * 95 / 100);
}

}  // namespace

