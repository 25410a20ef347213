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

QByteArray unit(int length, uint8_t filler) {
    QByteArray u;
    put_u32_be(u, uint32_t(length));
    u += bytes({0x41, 0x9A, 0x00});
    u += QByteArray(length - 3, char(filler));
    return u;
}

QByteArray audioFrame(int length) { return bytes({0x21, 0x1A, 0x8F}) + QByteArray(length - 3, char(0x33)); }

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

TEST(StreamExtract, PlainModeUnitsAndAudioFrames) {
    // unit 4096 | unit 8 | audio 300 | audio 9000 | unit 6 | audio 100 (cut by the end of the file)
    const QByteArray u1 = unit(4096, 0x55), u2 = unit(8, 0x55), u3 = unit(6, 0x55);
    const QByteArray a1 = audioFrame(300), a2 = audioFrame(9000), a3 = audioFrame(100);
    const Cut c = cut(u1 + u2 + a1 + a2 + u3 + a3, bytes({0x41, 0x9A, 0x00, 0x55}));
    EXPECT_EQ(c.video, startCode + u1.mid(4) + startCode + u2.mid(4) + startCode + u3.mid(4));
    // A frame cut longer than a header can say is written at the sample's mean size; the
    // frame the file ends in is not written.
    EXPECT_EQ(c.audio, adts(300) + a1 + adts(400) + a2.left(400));
}

TEST(StreamExtract, DelimiterModePicksUpAtEachDelimiter) {
    // AUD | unit 8 | audio 300 | AUD | unit 6 | audio 100 (cut by the end of the file)
    const QByteArray aud = bytes({0, 0, 0, 2, 0x09, 0xF0});
    const QByteArray u1 = unit(8, 0x55), u2 = unit(6, 0x55), a1 = audioFrame(300), a2 = audioFrame(100);
    const Cut c = cut(aud + u1 + a1 + aud + u2 + a2, bytes({0x09, 0xF0, 0x00, 0x00, 0x41, 0x9A, 0x00, 0x55}));
    // A unit that ends where audio begins is cut three bytes long, as the delimiter walk has it.
    const QByteArray audioStart = a1.left(3);
    EXPECT_EQ(c.video, startCode + aud.mid(4) + startCode + u1.mid(4) + audioStart + startCode + aud.mid(4) + startCode +
                           u2.mid(4) + audioStart);
    EXPECT_EQ(c.audio, adts(300) + a1);
}
