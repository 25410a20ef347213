/*
 * Runs two probes of the movie box, ProbeMovCodec on the damaged file and ReadReferenceParameters
 * on an opened sample, and compares what they leave behind with a table or with what test helpers
 * read from the same file. Either probe needs prepareFile first and then scanPos and moovSize set,
 * usually by placeOnMvhd; the sample probe also needs openSample before it runs. Codec flags and
 * track values land in the thread object, while moovProbed, audioTrackPresent, is3gpFile and
 * stopFlag are shared outside it. Real recordings come first, then hand-built and randomly damaged
 * boxes. The last tests check the header reader and the size bounding on their own.
 */
#include "mp4_test_support.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/engine/media_header.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/sample_walk.h"

#include <QFile>
#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <random>

using testsupport::fixture;
using testsupport::media;

namespace {

// One row of expectations, used by both parameterised suites, so a change to a row changes what
// both probes must report.
struct ProbeCase {
    const char* name;
    bool isFixture;
    // At most one of the four picture flags is set in a row. The H.264 rows set none, so there the
    // test is that no other codec is claimed.
    bool hevc, proRes, mpeg4, jpeg, twos, sowt;
    bool sound;
};

QString pathOf(const ProbeCase& c) { return c.isFixture ? fixture(c.name) : media(c.name); }

// Lets the test framework print a failing parameter as its file name instead of the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const ProbeCase& c) { return os << c.name; }

// The flags are positional, so a new one must go into every row at the same place. The H.263 row
// expects the MPEG-4 flag, as the probe has no flag of its own for it in this table.
const ProbeCase kCases[] = {
    //  name                              fixture hevc  prores mpeg4  jpeg   twos   sowt   sound
    {"h264_aac_25fps.mp4",                false, false, false, false, false, false, false, true},
    {"h264_pcm_s16le.mov",                false, false, false, false, false, false, true,  true},
    {"h264_pcm_s16be.mov",                false, false, false, false, false, true,  false, true},
    {"mjpeg.mov",                         false, false, false, false, true,  false, false, false},
    {"prores_proxy.mov",                  false, false, true,  false, false, false, false, false},
    {"prores_lt.mov",                     false, false, true,  false, false, false, false, false},
    {"prores_standard.mov",               false, false, true,  false, false, false, false, false},
    {"prores_hq.mov",                     false, false, true,  false, false, false, false, false},
    {"mpeg4_aac.3gp",                     false, false, false, true,  false, false, false, true},
    {"mpeg4_aac.mp4",                     false, false, false, true,  false, false, false, true},
    {"mpeg4_only.mov",                    false, false, false, true,  false, false, false, false},
    {"h263.3gp",                          false, false, false, true,  false, false, false, false},
    {"mjpeg.mp4",                         false, false, false, false, true,  false, false, false},  // "mp4v" naming JPEG
    {"mjpeg_mjpa.mov",                    false, false, false, false, true,  false, false, false},
    {"hevc_aac.mp4",                      false, true,  false, false, false, false, false, true},
    {"video/gopro-hero5-karma.mp4",       true,  false, false, false, false, false, false, true},
    {"video/apple-iphone-6-with-gps.mov", true,  false, false, false, false, false, false, true},
    {"video/with-gps.mp4",                true,  false, false, false, false, false, false, true},
    {"video/sample.3gp",                  true,  false, false, true,  false, false, false, true},
};

class DamagedFileProbe : public ::testing::TestWithParam<ProbeCase> {};

// The healthy file plays the damaged one here: its moov is intact, so whatever the probe reads can
// be checked against the file itself.
TEST_P(DamagedFileProbe, ReadsWhatTheFileDescribes) {
    const ProbeCase& c = GetParam();
    const QString path = pathOf(c);
    ASSERT_FALSE(path.isEmpty());
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    // Must succeed before the probe runs, since the probe starts from the scanPos and the moovSize
    // this leaves in the thread object.
    ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
    ProbeMovCodec(t);

    EXPECT_TRUE(moovProbed);
    EXPECT_EQ(t.isHevc, c.hevc);
    EXPECT_EQ(t.isProRes, c.proRes);
    EXPECT_EQ(t.isMpeg4, c.mpeg4);
    EXPECT_EQ(t.isJpeg, c.jpeg);
    EXPECT_EQ(t.isTwos, c.twos);
    EXPECT_EQ(t.isSowt, c.sowt);
    EXPECT_EQ(audioTrackPresent, c.sound);

    // The numbers below are not in the table: they are read from the file by separate helpers, so
    // an error in the probe's own parsing can't hide in both sides.
    const testsupport::OracleMovie movie = testsupport::readMovie(path);
    const testsupport::OracleTrack* video = movie.track("vide");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(t.mp4.frameWidth, testsupport::streamValue(path, "v", "width").toUInt());
    EXPECT_EQ(t.mp4.frameHeight, testsupport::streamValue(path, "v", "height").toUInt());
    // The time base is compared as text, a time scale of 12800 giving "1/12800".
    EXPECT_EQ(QStringLiteral("1/%1").arg(t.mp4.videoTimescale), testsupport::streamValue(path, "v", "time_base"));
    EXPECT_EQ(t.mp4.videoStsdSize, video->stsdSize);
    // The size is checked whatever it is, but the copy only for descriptions under 1000 bytes. For
    // a larger one the test makes no claim about the copy.
    if (video->stsdSize < 1000) {
        EXPECT_EQ(t.mp4.videoStsdCopy.size(), int(video->stsdSize));
    }
    if (c.sound) {
        const testsupport::OracleTrack* sound = movie.track("soun");
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(QStringLiteral("1/%1").arg(t.mp4.soundTimescale), testsupport::streamValue(path, "a", "time_base"));
        EXPECT_EQ(t.mp4.soundStsdSize, sound->stsdSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, DamagedFileProbe, ::testing::ValuesIn(kCases));

class SampleProbe : public ::testing::TestWithParam<ProbeCase> {};

// Same rows as above, through the sample route: the values must match, and the probe must also
// write the log and let go of the sample file.
TEST_P(SampleProbe, ReadsTheSampleWritesItsSizeLinesAndClosesIt) {
    const ProbeCase& c = GetParam();
    const QString path = pathOf(c);
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    mp4test::openSample(t, path);
    ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
    ReadReferenceParameters(t);

    EXPECT_FALSE(t.referenceFile.isOpen());
    EXPECT_TRUE(moovProbed);
    EXPECT_EQ(t.isHevc, c.hevc);
    EXPECT_EQ(t.isProRes, c.proRes);
    EXPECT_EQ(t.isMpeg4, c.mpeg4);
    EXPECT_EQ(t.isJpeg, c.jpeg);
    EXPECT_EQ(t.isTwos, c.twos);
    EXPECT_EQ(t.isSowt, c.sowt);
    // Little-endian PCM must leave the 3GP mark cleared. Other rows don't check it.
    if (c.sowt) {
        EXPECT_FALSE(is3gpFile);
    }
    EXPECT_EQ(t.mp4.frameWidth, testsupport::streamValue(path, "v", "width").toUInt());
    // Closed before the file is read back by its path, so that lines still held in a buffer are in
    // it.
    t.logHandle.close();
    const QByteArray log = testsupport::readAll(t.logFilePath);
    // The two size lines must be the very first bytes of the log, with CR LF ends. The count after
    // this shows that the width is written just once.
    EXPECT_TRUE(log.startsWith(QStringLiteral("FrameWidth = %1\r\nFrameHeight = %2\r\n")
                                   .arg(t.mp4.frameWidth)
                                   .arg(t.mp4.frameHeight)
                                   .toLatin1()))
        << log.left(80).toStdString();
    EXPECT_EQ(log.count("FrameWidth"), 1);
}

INSTANTIATE_TEST_SUITE_P(Media, SampleProbe, ::testing::ValuesIn(kCases));

TEST(MoovProbe, ImplausibleMoovSizeLeavesEverythingAndReleasesTheSample) {
    const QString path = media("h264_aac_25fps.mp4");
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    mp4test::openSample(t, path);
    ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
    // The smallest size that must be refused: a movie box can't be as large as the file that holds
    // it.
    t.moovSize = uint32_t(t.referenceFileSize);  // not smaller than the file
    const uint64_t at = t.scanPos;
    ReadReferenceParameters(t);
    EXPECT_FALSE(moovProbed);
    // A refused size leaves the scan where it was and writes no log line, yet the sample file is
    // still closed.
    EXPECT_EQ(t.scanPos, at);
    EXPECT_FALSE(t.referenceFile.isOpen());
    t.logHandle.close();
    EXPECT_TRUE(testsupport::readAll(t.logFilePath).isEmpty());

    QVideoRepairThread d;
    mp4test::prepareFile(d, path);
    ASSERT_TRUE(mp4test::placeOnMvhd(d, path));
    // The same limit for the other probe, which measures against the damaged file's size instead
    // of the sample's.
    d.moovSize = uint32_t(d.damagedFileSize);
    ProbeMovCodec(d);
    EXPECT_FALSE(moovProbed);
}

TEST(MoovProbe, FrameScannerGetsItsPositionBack) {
    const QString path = media("h264_aac_25fps.mp4");
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
    const uint64_t at = t.scanPos;
    // This caller goes on scanning from scanPos after the probe, so the position must come back
    // unchanged even though the probe succeeded.
    ProbeMovCodec(t, ProbeCaller::FrameScanner);
    EXPECT_EQ(t.scanPos, at);
    EXPECT_TRUE(moovProbed);
}

// ctts handling on a synthetic trak: entry 2's count picks the third offset.
TEST(MoovProbe, CompositionOffsetsFollowTheSecondEntrysCount) {
    using namespace testsupport;
    // The entries are (1, 100), (count2, 200), (1, 300). With a count of 2 the third picture is
    // still in entry 2, giving 200; with 1 it falls in entry 3, giving 300. A count of 5 is
    // expected to leave the third offset at 0.
    struct Case { uint32_t count2; uint64_t expectedThird; };
    for (const Case& c : {Case{2, 200}, Case{1, 300}, Case{5, 0}}) {
        QByteArray ctts;
        put_u32_be(ctts, 3);  // entries
        for (uint32_t i = 0; i < 3; ++i) {
            put_u32_be(ctts, i == 1 ? c.count2 : 1);
            put_u32_be(ctts, 100 * (i + 1));
        }
        QByteArray vmhd(12, '\0');
        // The four zero bytes are an entry count of 0, so the stsc box is present but empty.
        QByteArray stbl = make_full_box("ctts", 0, 0, ctts) + make_full_box("stsc", 0, 0, QByteArray(4, '\0'));
        QByteArray trak = make_box("trak", make_box("mdia", make_box("minf", make_box("vmhd", vmhd) + make_box("stbl", stbl))));
        // Four bytes of version and flags plus these 96 make the payload of a version 0 mvhd,
        // whose whole box is 108 bytes.
        QByteArray mvhd = make_full_box("mvhd", 0, 0, QByteArray(96, '\0'));
        // The length is given because the brand is followed by zero bytes, at which a plain string
        // literal would be cut.
        QByteArray file = make_box("ftyp", QByteArray("isom\0\0\0\0", 8)) + make_box("moov", mvhd + trak) +
                          make_box("free", QByteArray(64, '\0'));
        const QString path = scratchDir() + "/ctts.mp4";
        ASSERT_TRUE(writeAll(path, file));
        QVideoRepairThread t;
        mp4test::prepareFile(t, path);
        ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
        ProbeMovCodec(t);
        EXPECT_TRUE(t.mp4.cttsPresent) << c.count2;
        EXPECT_EQ(t.mp4.cttsOffset1, 100u);
        EXPECT_EQ(t.mp4.cttsOffset2, 200u);
        EXPECT_EQ(t.mp4.cttsOffset3, c.expectedThird) << c.count2;
    }
}

// A moov packed with "trak" codes whose sizes claim 4 GB: every trak search ends at the
// file's end and goes on from where the one before it stopped, so the walk is one pass
// (a fuzzed sample once held the probe for minutes). Both walks run under a deadline that
// the quadratic search missed by far; past it, Stop ends the walk and the test fails.
TEST(MoovProbe, TrakCodesClaimingHugeSizesCostOneWalk) {
    using namespace testsupport;
    // With the vmhd box at the end the walk has something to find behind all the codes; without
    // it, the searches run out at the end of the file.
    for (const bool headerAtEnd : {true, false}) {
        QByteArray body = make_full_box("mvhd", 0, 0, QByteArray(96, '\0'));
        // 60000 codes of 8 bytes make 480 kB. If each search ran from its own code to the end,
        // that would be about 14 GB of reading in place of one pass.
        for (int i = 0; i < 60000; ++i) {
            put_u32_be(body, 0xFFFFFFFFu);
            body += "trak";
        }
        if (headerAtEnd)
            body += make_full_box("vmhd", 0, 0, QByteArray(8, '\0'));
        const QByteArray file = make_box("ftyp", QByteArray("isom\0\0\0\0", 8)) + make_box("moov", body) +
                                make_box("free", QByteArray(64, '\0'));
        const QString path = scratchDir() + "/trak-codes.mp4";
        ASSERT_TRUE(writeAll(path, file));
        for (const bool sample : {true, false}) {
            QVideoRepairThread t;
            mp4test::prepareFile(t, path);
            ASSERT_TRUE(mp4test::placeOnMvhd(t, path));
            if (sample)
                mp4test::openSample(t, path);
            // Cleared before the thread starts, as a flag left set would end the walk at once and
            // let the deadline pass for the wrong reason.
            stopFlag = false;
            // The walk runs on its own thread so that this one can time it. It holds t by
            // reference, so it must have ended before t goes out of scope.
            auto walk = std::async(std::launch::async, [&] { sample ? ReadReferenceParameters(t) : ProbeMovCodec(t); });
            const bool ended = walk.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
            // The result is taken before Stop is raised, so a walk ended by Stop still counts as
            // late. The flag may be cleared only after the wait, or a slow walk could miss it.
            stopFlag = true;
            walk.wait();
            stopFlag = false;
            ASSERT_TRUE(ended) << "headerAtEnd " << headerAtEnd << " sample " << sample;
            EXPECT_TRUE(moovProbed);
            // The video track is recognised exactly when the vmhd box is there, so the false codes
            // in front neither hide it nor stand in for it.
            EXPECT_EQ(t.mp4.videoPhase, headerAtEnd) << sample;
        }
    }
}

// A stsd box claiming a huge size must not make the probe allocate it, and random
// damage to a moov never crashes or hangs either probe.
TEST(MoovProbe, SurvivesDamagedMoovs) {
    const QString healthy = media("h264_aac_25fps.mp4");
    const testsupport::OracleMovie movie = testsupport::readMovie(healthy);
    const QByteArray original = testsupport::readAll(healthy);
    // A fixed seed gives the same damage on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    const QString path = testsupport::scratchDir() + "/mutated.mp4";
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes = original;
        const int flips = 1 + int(rng() % 16);
        for (int i = 0; i < flips; ++i) {
            // Damage stays inside the movie box, and the same byte may be hit twice. A quarter of
            // the hits or more write 0xFF, which makes huge sizes and counts likelier than even
            // chance would.
            const int at = int(movie.moovOffset + rng() % movie.moovSize);
            bytes[at] = char(rng() % 4 == 0 ? 0xFF : rng());
        }
        ASSERT_TRUE(testsupport::writeAll(path, bytes));
        QVideoRepairThread t;
        mp4test::prepareFile(t, path);
        // Position and size come from the healthy file, since the damage may have hit the mvhd
        // code or the moov size itself. Both probes thus start in the right place and meet the
        // damage while parsing.
        t.scanPos = uint64_t(movie.mvhdTypeOffset);
        t.moovSize = movie.moovSize;
        // Odd rounds take the damaged-file probe and even ones the sample probe, 750 rounds each.
        if (round % 2) {
            ProbeMovCodec(t);
        } else {
            mp4test::openSample(t, path);
            ReadReferenceParameters(t);
        }
        // Whatever size the damaged box states, the kept copies stay within 1000 bytes for video
        // and 670 for sound.
        ASSERT_LE(t.mp4.videoStsdCopy.size(), 1000);
        ASSERT_LE(t.mp4.soundStsdCopy.size(), 670);
    }
}

}  // namespace

// Movie and media headers of both versions: version 1 widens the two times and the
// duration to 64 bits, which moves the time scale.
TEST(MediaHeaderTimes, ReadsBothVersions) {
    struct Case {
        const char* what;
        QByteArray box;
        uint32_t timescale;
        uint64_t duration;
    };
    auto header = [](uint8_t version, uint32_t timescale, uint64_t duration) {
        QByteArray b;
        // Version 0 adds up as 8 of box header, 4 of version and flags, 8 of times, 4 of scale, 4
        // of duration and 80 of the rest, 108 in all. Version 1 has three fields 4 bytes wider, so
        // 120.
        testsupport::put_u32_be(b, version ? 120 : 108);
        b += "mvhd";
        b += char(version);
        b += QByteArray(3, '\0');
        const int timeBytes = version ? 8 : 4;
        // The filler is not zero, so a version 1 header read with version 0 widths gives a scale
        // of 0x11111111 and fails, rather than a harmless-looking 0.
        b += QByteArray(2 * timeBytes, '\x11');  // creation and modification times
        testsupport::put_u32_be(b, timescale);
        if (version)
            testsupport::put_u64_be(b, duration);
        else
            testsupport::put_u32_be(b, uint32_t(duration));
        b += QByteArray(80, '\0');
        return b;
    };
    // The version 1 duration needs more than 32 bits, so a reader that drops the upper half fails.
    const Case cases[] = {
        {"version 0", header(0, 600, 6006), 600, 6006},
        {"version 1", header(1, 90000, 0x1'2345'6789ULL), 90000, 0x1'2345'6789ULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = testsupport::scratchDir() + "/mvhd";
        ASSERT_TRUE(testsupport::writeAll(path, c.box));
        ByteReader in(path);
        // The offset is that of the type code, 4 bytes into the box, not of the size in front of
        // it.
        const MediaHeaderTimes t = readMediaHeaderTimes(in, 4);
        EXPECT_EQ(t.timescale, c.timescale);
        EXPECT_EQ(t.duration, c.duration);
    }
}

// The sizes the top-level walk keeps of the movie box and of a box it steps over are the
// file's to give: a stated size past the end, a 64-bit one, none (0) or one below its own
// header ends with the file; one that fits stays as stated.
TEST(MoovProbe, KeptBoxSizesAreBoundedByTheFile) {
    struct Case {
        const char* what;
        quint32 size32;
        quint64 size64;  // after the type when size32 is 1
        quint32 expected;  // 0: the rest of the file
    };
    const QByteArray ftyp = testsupport::make_box("ftyp", QByteArray("isom\0\0\0\0isom", 12));
    const QByteArray body(64, '\0');
    // A 64-bit size needs a 16-byte header, so 8 is too small there, as 4 is for the plain 8-byte
    // header. The low 32 bits of 2^40 are all zero, so the bound has to be applied before the
    // value is narrowed.
    const Case cases[] = {
        {"a size that fits", 8 + 64, 0, 8 + 64},
        {"a size past the end", 0xFFFFFFF0u, 0, 0},
        {"a 64-bit size past the end", 1, quint64(1) << 40, 0},
        {"a 64-bit size of 8", 1, 8, 0},
        {"a size below its header", 4, 0, 0},
        {"no size", 0, 0, 0},
    };
    for (const char* type : {"moov", "free"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + ", " + c.what);
            QByteArray file = ftyp;
            testsupport::put_u32_be(file, c.size32);
            file += type;
            // The wide size stands between the type and the body and makes the header 16 bytes
            // long.
            if (c.size32 == 1)
                testsupport::put_u64_be(file, c.size64);
            file += body;
            if (QByteArray(type) == "free")  // a movie box behind it, for the walk to reach
                file += testsupport::make_box("moov", body);
            const QString path = testsupport::scratchDir() + "/boxes.mp4";
            ASSERT_TRUE(testsupport::writeAll(path, file));
            QVideoRepairThread t;
            ByteReader in(path);
            samplewalk::findMoov(t, in);
            // Everything from the box's first byte to the end of the file. For moov a fitting size
            // equals it, 72 bytes; for free the movie box behind adds 72 more, so only there does
            // the fitting row tell a stated size from the rest.
            const quint32 rest = quint32(file.size() - ftyp.size());
            const quint32 kept = QByteArray(type) == "moov" ? t.moovSize : t.skippedBoxSize;
            EXPECT_EQ(kept, c.expected ? c.expected : rest);
            // The helper is also asked directly, at the box's type code, and must give the same
            // bound as the walk kept.
            EXPECT_EQ(boundedBoxSize(in, ftyp.size() + 4), c.expected ? c.expected : rest);
        }
    }
}
