// MP4, MOV and 3GP forms of writers our own clips did not have, made from ffmpeg clips and
// the shared fixtures, damaged as users' files are and repaired through the real driver.
// Each output is checked as a user would: it decodes without a word from ffmpeg, it keeps
// at least the sound a plain remux of the damaged file keeps, and the pictures it keeps
// and the mark's count of those it lacks add up to the recording's, within a few.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

// The bytes [pos, pos + 4) as the big-endian word a box header holds.
void setU32(QByteArray& b, int pos, quint32 v) { qToBigEndian<quint32>(v, reinterpret_cast<uchar*>(b.data()) + pos); }
void setU64(QByteArray& b, int pos, quint64 v) { qToBigEndian<quint64>(v, reinterpret_cast<uchar*>(b.data()) + pos); }

// The type field of the nth box of that type (from 0), or -1.
int boxAt(const QByteArray& b, const char* type, int nth = 0) {
    int p = -1;
    for (int k = 0; k <= nth; ++k)
        if ((p = b.indexOf(type, p + 1)) < 0)
            return -1;
    return p;
}

// Cut at 70 %, with the media data box then stating 60 times the bytes it kept: in its
// 32-bit size, or as a 64-bit one (the 8-byte "free" box ahead of it gives the room).
bool cutStatingSixtyTimes(QByteArray& b, bool wide) {
    b.truncate(b.size() * 7 / 10);
    const int mdat = boxAt(b, "mdat");
    if (mdat < 4)
        return false;
    const quint64 kept = quint64(b.size() - (mdat + 4));
    if (!wide) {
        setU32(b, mdat - 4, quint32(8 + 60 * kept));
        return true;
    }
    if (mdat < 12 || b.mid(mdat - 8, 4) != "free")
        return false;
    setU32(b, mdat - 12, 1);
    b.replace(mdat - 8, 4, "mdat");
    setU64(b, mdat - 4, 16 + 60 * kept);
    return true;
}

// The box's size field reads 1, and the 64-bit size after its type, 8 (no box holds its
// own 16-byte header in 8 bytes), or one far past the movie box.
bool wideSizeOf(QByteArray& b, const char* type, int nth, quint64 size) {
    const int p = boxAt(b, type, nth);
    if (p < 4)
        return false;
    setU32(b, p - 4, 1);
    setU64(b, p + 4, size);
    return true;
}

bool zeroedMiddle(QByteArray& b) {
    const int from = b.size() / 2 - int(realfiles::kSpan / 2);
    b.replace(from, int(realfiles::kSpan), QByteArray(int(realfiles::kSpan), '\0'));
    return true;
}

bool cut70(QByteArray& b) {
    b.truncate(b.size() * 7 / 10);
    return true;
}

bool headZeroed4k(QByteArray& b) {
    b.replace(0, 4096, QByteArray(4096, '\0'));
    return true;
}

struct MovCase {
    const char* what;
    const char* clip;  // a recipe's file, or a fixture under "video/"
    std::function<bool(QByteArray&)> damage;
    bool ownSample;  // the undamaged original as the sample
    // The damage left every sound sample and the index that names it: all the sound stays.
    bool soundWhole = false;
};
std::ostream& operator<<(std::ostream& os, const MovCase& c) {
    return os << c.what << (c.ownSample ? ", its own original as the sample" : "");
}

const char* kPhone = "video/apple-iphone-6-with-gps.mov";

const MovCase kCases[] = {
    {"3GP cut, its media data stating 60x the bytes kept", "h263_amr.3gp",
     [](QByteArray& b) { return cutStatingSixtyTimes(b, false); }, true},
    {"3GP cut, its media data stating 60x the bytes kept in a 64-bit size", "h263_amr.3gp",
     [](QByteArray& b) { return cutStatingSixtyTimes(b, true); }, true},
    {"phone MOV whose movie header states a 64-bit size of 8", kPhone,
     [](QByteArray& b) { return wideSizeOf(b, "mvhd", 0, 8); }, false, true},
    {"phone MOV whose movie header states a 64-bit size past the file", kPhone,
     [](QByteArray& b) { return wideSizeOf(b, "mvhd", 0, 0x7FFFFFFFFFFFFFFFull); }, false, true},
    {"phone MOV whose sound track header states a 64-bit size of 8", kPhone,
     [](QByteArray& b) { return wideSizeOf(b, "tkhd", 0, 8); }, false, true},
    {"phone MOV whose picture track header states a 64-bit size of 8", kPhone,
     [](QByteArray& b) { return wideSizeOf(b, "tkhd", 1, 8); }, false, true},
    {"Motion JPEG MOV with PCM sound, 64 KiB zeroed in the middle", "mjpeg_testsrc_pcm.mov", zeroedMiddle, false, true},
    {"Motion JPEG MOV with PCM sound, 64 KiB zeroed in the middle", "mjpeg_testsrc_pcm.mov", zeroedMiddle, true, true},
    {"MP4 of pictures in bursts, cut at 70 %", "h264_aac_bursts.mp4", cut70, true},
    {"phone MP4 whose sound follows all its pictures, cut at 70 %", "video/portrait-4k60-rotate-90.mp4", cut70, true},
    {"MP4 of two picture tracks, its first 4 KiB zeroed", "h264_two_tracks_aac.mp4", headZeroed4k, true},
    {"HEVC MP4 of two picture tracks, its first 4 KiB zeroed", "hevc_two_tracks_aac.mp4", headZeroed4k, true},
    {"MP4 of two picture tracks, its first 4 KiB zeroed", "h264_two_tracks_aac.mp4", headZeroed4k, false},
    {"HEVC MP4 of two picture tracks, its first 4 KiB zeroed", "hevc_two_tracks_aac.mp4", headZeroed4k, false},
};

QString clipPath(const char* name) {
    return QByteArray(name).startsWith("video/") ? fixture(QString::fromLatin1(name)) : media(QString::fromLatin1(name));
}

// Seconds of sound a file plays (its first sound stream's), and what a plain remux of the
// damaged file keeps of it (0: the remux writes nothing).
double soundSeconds(const QString& path) {
    const MediaListing m = mediaListing(path);
    const int stream = m.firstOfKind(QStringLiteral("a"));
    double seconds = 0;
    for (const MediaPacket& p : m.packets)
        if (p.stream == stream)
            seconds += p.durationTime.toDouble();
    return stream < 0 ? 0 : seconds;
}
double remuxSoundSeconds(const QString& damaged) {
    const QString out = scratchDir() + QStringLiteral("/remux-") + QFileInfo(damaged).fileName();
    QFile::remove(out);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-i"), damaged, QStringLiteral("-map"), QStringLiteral("0:a?"),
                                       QStringLiteral("-c"), QStringLiteral("copy"), out});
    return QFileInfo::exists(out) ? soundSeconds(out) : 0;
}

class MovCases : public ::testing::TestWithParam<MovCase> {};

TEST_P(MovCases, KeepWhatTheRemuxKeepsAndMarkTheRest) {
    const MovCase& c = GetParam();
    const QString healthy = clipPath(c.clip);
    ASSERT_FALSE(healthy.isEmpty()) << c.clip;
    QByteArray bytes = readAll(healthy);
    ASSERT_TRUE(c.damage(bytes));
    const QString damaged = scratchDir() + QStringLiteral("/") + QFileInfo(healthy).fileName();
    ASSERT_TRUE(writeAll(damaged, bytes));

    const realfiles::DriverRun o = realfiles::repairThroughDriver(damaged, c.ownSample ? healthy : QString(), scratchDir());
    ASSERT_EQ(o.statusReports(), 1);
    ASSERT_TRUE(o.repaired);
    const int recorded = countPackets(healthy, QStringLiteral("v"));
    const int kept = countPackets(o.output, QStringLiteral("v"));
    const double sound = soundSeconds(o.output), remuxed = remuxSoundSeconds(damaged);
    std::printf("| %-70s | %4d of %4d pictures, marked %llu | %.2f s of sound, the remux %.2f s, marked %llu%s |\n",
                c.what, kept, recorded, static_cast<unsigned long long>(o.picturesLeftOut), sound, remuxed,
                static_cast<unsigned long long>(o.soundFramesLeftOut), o.soundLost ? " (lost)" : "");
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
    EXPECT_LE(kept, recorded);
    EXPECT_NEAR(double(kept + int64_t(o.picturesLeftOut)), double(recorded), 3.0)
        << "the mark comes within a few pictures of what the output lacks";
    EXPECT_GE(sound, remuxed - 0.05) << "at least the remux's sound";
    if (c.soundWhole) {
        EXPECT_GE(sound, soundSeconds(healthy) - 0.05) << "all the sound the index names";
    }
    if (sound < soundSeconds(healthy) - 0.1) {
        EXPECT_TRUE(o.soundFramesLeftOut > 0 || o.soundLost) << "the sound lost is marked";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, MovCases, ::testing::ValuesIn(kCases));

}  // namespace
