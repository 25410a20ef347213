// Time scales, picture lengths, chunk offsets and box sizes an MP4, MOV or 3GP states,
// written to harm in a sample or in the damaged file itself, and samples of another
// pace, repaired through the real driver: each output plays as long as the pictures and
// sound it holds, as ffprobe and ffmpeg see it, or there is none.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

quint32 u32At(const QByteArray& b, int at) { return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at); }
void setU32(QByteArray& b, int at, quint32 v) { qToBigEndian<quint32>(v, reinterpret_cast<uchar*>(b.data()) + at); }

// Writes value at `at` bytes past the type field of every box of this type from `from` on
// (all of them, or the first one only); with a stride, into every entry of its table
// (counted at 8 past the type).
void patchBoxes(QByteArray& b, const char* type, int at, quint32 value, int stride = 0, int from = 0, bool all = true) {
    for (int p = b.indexOf(type, from); p >= 4; p = all ? b.indexOf(type, p + 4) : -1) {
        const quint32 entries = stride ? u32At(b, p + 8) : 1;
        for (quint32 k = 0; k < entries && p + at + stride * int(k) + 4 <= b.size(); ++k)
            setU32(b, p + at + stride * int(k), value);
    }
}

// The time scale of the movie header and of every media header (version 0 boxes).
void everyTimescale(QByteArray& b, quint32 value) {
    patchBoxes(b, "mvhd", 16, value);
    patchBoxes(b, "mdhd", 16, value);
}

struct Harm {
    const char* what;
    std::function<void(QByteArray&)> apply;
};

const Harm kAsItIs{"as it is", [](QByteArray&) {}};
const Harm kTimescaleMax{"time scales of 2^32 - 1", [](QByteArray& b) { everyTimescale(b, 0xFFFFFFFFu); }};
const Harm kTimescaleOne{"time scales of 1", [](QByteArray& b) { everyTimescale(b, 1); }};
const Harm kTimescaleZero{"time scales of 0", [](QByteArray& b) { everyTimescale(b, 0); }};
const Harm kDeltaZero{"sample lengths of 0", [](QByteArray& b) { patchBoxes(b, "stts", 16, 0, 8); }};
const Harm kDeltaMax{"sample lengths of 2^32 - 1", [](QByteArray& b) { patchBoxes(b, "stts", 16, 0xFFFFFFFFu, 8); }};
const Harm kChunksAtZero{"chunk offsets of 0", [](QByteArray& b) { patchBoxes(b, "stco", 12, 0, 4); }};
const Harm kWideBandLabel{"AMR labelled wide-band", [](QByteArray& b) { b.replace("samr", "sawb"); }};
// The video track's pictures half as long: a recording of twice the frame rate.
const Harm kTwiceTheRate{"pictures at twice the rate", [](QByteArray& b) {
                             const int stts = b.indexOf("stts", b.indexOf("vmhd"));
                             for (quint32 k = 0; k < u32At(b, stts + 8); ++k)
                                 setU32(b, stts + 16 + 8 * int(k), u32At(b, stts + 16 + 8 * int(k)) / 2);
                         }};
// The movie header's size reads 1, and the 64-bit size that follows, 8, cannot hold its
// own header.
const Harm kMovieHeaderSize8{"a movie header of 64-bit size 8", [](QByteArray& b) {
                                 const int p = b.indexOf("mvhd");
                                 setU32(b, p - 4, 1);
                                 qToBigEndian<quint64>(8, reinterpret_cast<uchar*>(b.data()) + p + 4);
                             }};

QString harmed(const QString& source, const Harm& h, const QString& name) {
    QByteArray bytes = readAll(source);
    EXPECT_FALSE(bytes.isEmpty()) << source.toStdString();
    h.apply(bytes);
    const QString path = scratchDir() + "/" + name;
    EXPECT_TRUE(writeAll(path, bytes));
    return path;
}

QString clip(const char* name) {
    return QByteArray(name).startsWith("video/") ? fixture(QString::fromLatin1(name)) : media(QString::fromLatin1(name));
}

// A row's figures beside the recording's, for the log.
void print(const std::string& what, const realfiles::DriverRun& o) {
    std::printf("| %-60s | %-8s | %8.2f s | %4d pictures | %4d sound packets | marked %llu / %llu |\n", what.c_str(),
                o.repaired ? "repaired" : "not", o.repaired ? duration(o.output) : 0.0,
                o.repaired ? countPackets(o.output, "v") : 0, o.repaired ? countPackets(o.output, "a") : 0,
                static_cast<unsigned long long>(o.picturesLeftOut), static_cast<unsigned long long>(o.soundFramesLeftOut));
}

// What a repaired output must be: no longer than the recording (a picture's length of
// slack), no picture or sound packet the recording did not have, and a clean decode; a
// refused one leaves no file.
void expectBounded(const realfiles::DriverRun& o, const QString& healthy) {
    ASSERT_EQ(o.statusReports(), 1);
    EXPECT_EQ(QFileInfo::exists(o.output), o.repaired);
    if (!o.repaired)
        return;
    EXPECT_LE(duration(o.output), duration(healthy) + 0.1);
    EXPECT_LE(countPackets(o.output, "v"), countPackets(healthy, "v"));
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
}

}  // namespace

// A healthy phone 3GP (H.263, AMR, 222 pictures, 15 s) whose index was lost, repaired with
// a copy of itself as the sample, the copy's timing or tables written to harm: a timing
// that cannot be the recording's, chunk offsets into the sample's own header, AMR
// labelled wide-band on an 8 kHz clock, pictures twice as fast as the sound beside them.
// Each refuses the sample, and nothing else of the file's is left to go by.
TEST(StatedValues, AHostileSampleNeverSpoilsAHealthyRepair) {
    struct Case {
        const Harm* harm;
        bool repaired;
    };
    const Case cases[] = {
        {&kAsItIs, true},        {&kChunksAtZero, false}, {&kTimescaleMax, false}, {&kTimescaleOne, false},
        {&kTimescaleZero, false}, {&kDeltaZero, false},   {&kDeltaMax, false},     {&kWideBandLabel, false},
        {&kTwiceTheRate, false},
    };
    const QString healthy = media("h263_amr.3gp");
    ASSERT_FALSE(healthy.isEmpty());
    const int sound = countPackets(healthy, "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harm->what);
        const QString damaged = scratchDir() + "/clip.3gp";
        ASSERT_TRUE(copyFile(healthy, damaged));
        ASSERT_TRUE(truncateBeforeBox(damaged, "moov"));
        const QString sample = harmed(healthy, *c.harm, "sample.3gp");
        const realfiles::DriverRun o = realfiles::repairThroughDriver(damaged, sample, scratchDir());
        print(std::string("sample with ") + c.harm->what, o);
        expectBounded(o, healthy);
        ASSERT_EQ(o.repaired, c.repaired);
        if (o.repaired) {
            EXPECT_EQ(countPackets(o.output, "v"), countPackets(healthy, "v"));
            EXPECT_NEAR(countPackets(o.output, "a"), sound, 2) << "the sound stays";
            EXPECT_NEAR(duration(o.output), duration(healthy), 0.1);
        }
    }
}

// Damaged files whose own index states such values and is all there is to go by: a cut
// 3GP written index-first, a phone MOV. Each comes back as long as its pictures and sound
// span, or is refused. A movie header too small for itself hides the index from a plain
// remux, not from the repair's own reading of it; any sound it could not keep is marked.
TEST(StatedValues, ADamagedFilesOwnValuesAreBounded) {
    struct Case {
        const char* clip;
        const Harm* harm;
        bool cut;  // at 70 %
        bool repaired;
    };
    const char* phone = "video/apple-iphone-6-with-gps.mov";
    const Case cases[] = {
        {"h263_amr_faststart.3gp", &kAsItIs, true, true},
        {"h263_amr_faststart.3gp", &kTimescaleMax, true, false},
        {"h263_amr_faststart.3gp", &kTimescaleOne, true, false},
        {"h263_amr_faststart.3gp", &kDeltaZero, true, false},
        {"h263_amr_faststart.3gp", &kDeltaMax, true, false},
        {phone, &kAsItIs, false, false},  // undamaged: no better than it stands
        {phone, &kTimescaleZero, false, false},
        {phone, &kDeltaMax, false, false},
        {phone, &kMovieHeaderSize8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " with " + c.harm->what);
        const QString healthy = clip(c.clip);
        ASSERT_FALSE(healthy.isEmpty());
        const QString damaged = harmed(healthy, *c.harm, QFileInfo(healthy).fileName());
        if (c.cut) {
            ASSERT_TRUE(truncateFile(damaged, QFileInfo(healthy).size() * 7 / 10));
        }
        const realfiles::DriverRun o = realfiles::repairThroughDriver(damaged, QString(), scratchDir());
        print(std::string(c.clip) + " with " + c.harm->what, o);
        expectBounded(o, healthy);
        ASSERT_EQ(o.repaired, c.repaired);
        if (o.repaired && countPackets(o.output, "a") <= 0) {
            EXPECT_EQ(o.soundFramesLeftOut, quint64(countPackets(healthy, "a"))) << "the sound lost is marked";
        }
    }
}

// Samples of the phone recording (30 pictures a second) whose pictures were re-timed to 60
// a second: pictures at double speed are no repair. Where the damaged file's own index
// survives, the repair without the sample stands, at the recording's pace; a zeroed head
// leaves nothing to go by.
TEST(StatedValues, ASampleOfAnotherPaceIsRefused) {
    enum class Hurt { None, MiddleZeroed, HeadZeroed };
    struct Case {
        Hurt hurt;
        bool repaired;
    };
    const QString healthy = media("sp_ph_a.mp4");
    const QString sample = media("sp_ph_60fps_b.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    ASSERT_FALSE(sample.isEmpty());
    const int64_t size = QFileInfo(healthy).size();
    // Undamaged, its rebuild changes nothing a player sees and is not kept either.
    for (const Case& c : {Case{Hurt::None, false}, Case{Hurt::MiddleZeroed, true}, Case{Hurt::HeadZeroed, false}}) {
        SCOPED_TRACE(int(c.hurt));
        const QString damaged = scratchDir() + "/clip.mp4";
        ASSERT_TRUE(copyFile(healthy, damaged));
        if (c.hurt == Hurt::MiddleZeroed) {
            ASSERT_TRUE(zeroRange(damaged, size / 2, 64 * 1024));
        } else if (c.hurt == Hurt::HeadZeroed) {
            ASSERT_TRUE(zeroRange(damaged, 0, 4096));
        }
        const realfiles::DriverRun o = realfiles::repairThroughDriver(damaged, sample, scratchDir());
        print("60 fps sample, hurt " + std::to_string(int(c.hurt)), o);
        ASSERT_EQ(o.statusReports(), 1);
        ASSERT_EQ(o.repaired, c.repaired);
        EXPECT_EQ(QFileInfo::exists(o.output), o.repaired);
        if (!o.repaired)
            continue;
        // Each picture lasts a 30th of a second, whichever the repair left out.
        EXPECT_EQ(streamValue(o.output, "v", "r_frame_rate"), streamValue(healthy, "v", "r_frame_rate"));
        EXPECT_GE(duration(o.output, "v"), countPackets(o.output, "v") / 30.0 - 0.1);
        EXPECT_LE(duration(o.output, "v"), duration(healthy, "v") + 0.1);
    }
}
