// The cut itself, on a hand-built stretch of media data whose every byte is known.
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include "tests/support/builders.h"
#include "tests/support/media.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A length-prefixed unit: an IDR slice (65 88 84: first macroblock 0, I slice, picture
// parameter set 0) or a P slice (41 9A: first macroblock 0, P slice, set 0).
QByteArray unit(int length, bool key = false) {
    QByteArray u;
    put_u32_be(u, uint32_t(length));
    u += key ? bytes({0x65, 0x88, 0x84}) : bytes({0x41, 0x9A, 0x00});
    u += QByteArray(length - 3, char(0x55));
    return u;
}

// An AAC frame: a channel pair's first bytes, and the END element closing its data.
QByteArray audioFrame(int length) {
    return bytes({0x21, 0x1A, 0x8F}) + QByteArray(length - 4, char(0x33)) + bytes({0xE0});
}

QByteArray adts(uint32_t n) {
    EXPECT_TRUE(BuildAdtsHeader(n));
    return QByteArray(reinterpret_cast<const char*>(adtsHeaderBytes), 7);
}

struct Cut {
    QByteArray video, audio;
};

// Cuts damaged data with the given video signature table and the audio signature 21 1A 8F.
Cut cut(const QByteArray& data, const QByteArray& videoTable) {
    const QString dir = scratchDir();
    const QString damaged = dir + "/damaged.mp4";
    EXPECT_TRUE(writeAll(damaged, data));
    EXPECT_TRUE(writeAll(dir + "/VideoUNIQUEfile.txt", videoTable));
    EXPECT_TRUE(writeAll(dir + "/AudioUNIQUEfile.txt", bytes({0x21, 0x1A, 0x8F})));
    QVideoRepairThread t;
    t.workFolder = dir;
    stopFlag = false;
    audioTrackPresent = true;
    audioSampleRate = 48000;
    audioChannelCount = 2;
    averageAudioSampleSize = 400;
    const QString videoPath = dir + "/video.h264", aacPath = dir + "/audio.aac";
    aacStream = std::fopen(QFile::encodeName(aacPath).constData(), "wb+");
    OutputFile video(videoPath);
    QString muxedVideo, muxedAudio;
    t.handlers.MuxH264WithAac = [&](QVideoRepairThread&, const QString& v, const QString& a, const QString&,
                                    const QString&) {
        muxedVideo = v;
        muxedAudio = a;
        return true;
    };
    EXPECT_TRUE(ExtractH264Streams(t, &video, dir + "/AudioUNIQUEfile.txt", dir + "/VideoUNIQUEfile.txt", videoPath,
                                   aacPath, damaged));
    EXPECT_EQ(muxedVideo, videoPath);
    EXPECT_EQ(muxedAudio, aacPath);
    EXPECT_FALSE(audioTrackPresent);
    EXPECT_EQ(aacStream, nullptr);
    return {readAll(videoPath), readAll(aacPath)};
}

const QByteArray startCode("\0\0\0\1", 4);

}  // namespace

// Units follow one another by their lengths, sound between them is cut where the
// sample's frame starts recur; what the end of a cut file truncates is left out.
TEST(StreamExtract, UnitsAndSoundFramesOfATruncatedFile) {
    // P unit (no key picture yet) | IDR | P | audio 300 | audio 9000 | P | audio 100, cut at the file's end
    const QByteArray early = unit(64), key = unit(4096, true), p1 = unit(8), p2 = unit(6);
    const QByteArray a1 = audioFrame(300), a2 = audioFrame(9000), a3 = audioFrame(100);
    const Cut c = cut(early + key + p1 + a1 + a2 + p2 + a3, bytes({0x41, 0x9A, 0x00, 0x55}));
    // The picture before the first key picture cannot be decoded and is left out.
    EXPECT_EQ(c.video, startCode + key.mid(4) + startCode + p1.mid(4) + startCode + p2.mid(4));
    // A "frame" longer than any ADTS frame is not sound the list could cut; the frame the
    // cut file ends in is incomplete.
    EXPECT_EQ(c.audio, adts(300) + a1);
}

// Media data whose box says where it ends: the last unit and the last sound frame lie
// inside it and are written; the index box behind it is never read as media.
TEST(StreamExtract, LastUnitAndFrameOfCompleteDataAreFlushed) {
    const QByteArray key = unit(500, true), p1 = unit(40), a1 = audioFrame(200), a2 = audioFrame(150), p2 = unit(30);
    const QByteArray media = key + a1 + p1 + p2 + a2;
    QByteArray file = bytes({0, 0, 0, 16}) + QByteArray("ftypisom") + QByteArray(4, '\0');
    put_u32_be(file, uint32_t(media.size() + 8));
    file += QByteArray("mdat") + media;
    QByteArray moov;
    put_u32_be(moov, 24);
    moov += QByteArray("moov") + unit(12, true).left(16);
    const Cut c = cut(file + moov, bytes({0x41, 0x9A, 0x00, 0x55}));
    EXPECT_EQ(c.video, startCode + key.mid(4) + startCode + p1.mid(4) + startCode + p2.mid(4));
    EXPECT_EQ(c.audio, adts(200) + a1 + adts(150) + a2);
}
