// The cut itself, on a hand-built stretch of media data whose every byte is known.
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include "tests/support/builders.h"
#include "tests/support/media.h"

#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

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

// Bits written most significant first.
struct BitWriter {
    QByteArray out;
    uint64_t acc = 0;
    int bits = 0;  // bits in acc
    int64_t total = 0;
    void put(uint32_t value, int n) {
        acc = acc << n | value;
        total += n;
        for (bits += n; bits >= 8; bits -= 8)
            out += char(acc >> (bits - 8) & 0xFF);
    }
    void fill(int count, char byte) {  // a fill element of count bytes (0..269)
        put(6, 3);
        put(uint32_t(std::min(count, 15)), 4);
        if (count >= 15)
            put(uint32_t(count - 14), 8);
        for (int i = 0; i < count; ++i)
            put(uint8_t(byte), 8);
    }
};

// A stereo AAC frame of length bytes whose syntax parses: an optional fill element ahead
// (an encoder's name), a channel pair sharing one long window with no band coded (first
// bytes 21 00, then the gain), fill elements up to the length, END.
QByteArray audioFrame(int length, uint8_t gain = 100, const QByteArray& leadingFill = {}) {
    BitWriter w;
    if (!leadingFill.isEmpty()) {
        w.put(6, 3);
        w.put(15, 4);
        w.put(uint32_t(leadingFill.size() - 14), 8);
        for (const char c : leadingFill)
            w.put(uint8_t(c), 8);
    }
    w.put(1, 3);   // channel pair
    w.put(0, 4);   // instance tag
    w.put(1, 1);   // common window
    w.put(0, 11);  // reserved, long window, shape, max_sfb 0, no prediction
    w.put(0, 2);   // no mid/side
    for (int channel = 0; channel < 2; ++channel) {
        w.put(gain, 8);
        w.put(0, 3);  // no pulse, TNS or gain control data
    }
    auto bytesWith = [&](int64_t extra) { return int((w.total + extra + 3 + 7) / 8); };
    while (bytesWith(0) < length) {
        bool done = false;
        for (int c = 0; c <= 269 && !done; ++c) {
            if (bytesWith(c < 15 ? 7 + 8 * c : 15 + 8 * c) == length) {
                w.fill(c, char(0x33));
                done = true;
            }
        }
        if (!done)
            w.fill(bytesWith(15 + 8 * 269) < length ? 269 : 0, char(0x33));
    }
    w.put(7, 3);  // END
    w.put(0, int((8 - w.total % 8) % 8));
    EXPECT_EQ(w.out.size(), length);
    return w.out;
}
const QByteArray kFrameStart = audioFrame(300).left(3);

QByteArray adts(uint32_t n) {
    EXPECT_TRUE(BuildAdtsHeader(n));
    return QByteArray(reinterpret_cast<const char*>(adtsHeaderBytes), 7);
}

struct Cut {
    QByteArray video, audio;
    uint64_t soundDropped = 0;
    uint64_t picturesDropped = 0;
};

// Cuts damaged data with the given video signature table and audio signatures (3 bytes each).
// keys: the layouts of the sample's frames (AacFrameStart::key).
Cut cut(const QByteArray& data, const QByteArray& videoTable, const QByteArray& audioTable = kFrameStart,
        const std::vector<uint32_t>& keys = {}) {
    const QString dir = scratchDir();
    const QString damaged = dir + "/damaged.mp4";
    EXPECT_TRUE(writeAll(damaged, data));
    EXPECT_TRUE(writeAll(dir + "/VideoUNIQUEfile.txt", videoTable));
    EXPECT_TRUE(writeAll(dir + "/AudioUNIQUEfile.txt", audioTable));
    QVideoRepairThread t;
    t.workFolder = dir;
    t.stream.audioFrameKeys = keys;
    stopFlag = false;
    audioTrackPresent = true;
    audioSampleRate = 48000;
    audioChannelCount = 2;
    averageAudioSampleSize = 400;
    const QString videoPath = dir + "/video.h264", aacPath = dir + "/audio.aac";
    aacStream = std::fopen(QFile::encodeName(aacPath).constData(), "wb+");
    OutputFile video(videoPath);
    QString muxedVideo, muxedAudio;
    t.handlers.tool.MuxH264WithAac = [&](QVideoRepairThread&, const QString& v, const QString& a, const QString&,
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
    return {readAll(videoPath), readAll(aacPath), t.stream.audioBytesDropped, t.stream.videoBytesDropped};
}

const QByteArray startCode("\0\0\0\1", 4);

}  // namespace

// Units follow one another by their lengths, sound between them is cut where the
// sample's frame starts recur; what the end of a cut file truncates is left out.
TEST(StreamExtract, UnitsAndSoundFramesOfATruncatedFile) {
    // P unit (no key picture yet) | IDR | P | audio 300 | audio 9000 | P | audio 100, cut at the file's end
    const QByteArray early = unit(64), key = unit(4096, true), p1 = unit(8), p2 = unit(6);
    const QByteArray a1 = audioFrame(300), a2 = audioFrame(9000), a3 = audioFrame(100);
    const Cut c = cut(early + key + p1 + a1 + a2 + p2 + a3.left(90), bytes({0x41, 0x9A, 0x00, 0x55}));
    // The picture before the first key picture cannot be decoded and is left out.
    EXPECT_EQ(c.video, startCode + key.mid(4) + startCode + p1.mid(4) + startCode + p2.mid(4));
    // A "frame" longer than any ADTS frame is not sound the list could cut; the frame the
    // cut file ends in is incomplete. Both are counted as dropped.
    EXPECT_EQ(c.audio, adts(300) + a1);
    EXPECT_EQ(c.soundDropped, 9000u + 90u);
    EXPECT_EQ(c.picturesDropped, uint64_t(early.size()));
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

// The end of a cut file going through the first unit of a video chunk: the unit is known
// by the fields of it that survive, the sound before it is whole and kept, and the
// truncated picture is left out. Wherever the cut falls in the unit.
TEST(StreamExtract, UnitCutByTheEndEndsTheSoundBeforeIt) {
    const QByteArray key = unit(500, true), p1 = unit(40), a1 = audioFrame(300), a2 = audioFrame(200);
    const QByteArray cutUnit = unit(400);
    const struct {
        const char* where;
        int kept;  // bytes of the cut unit left in the file
    } cases[] = {{"inside the length field", 2}, {"before the header", 4}, {"inside the slice header", 6},
                 {"inside the payload", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const Cut out = cut(key + p1 + a1 + a2 + cutUnit.left(c.kept), bytes({0x41, 0x9A, 0x00, 0x55}));
        EXPECT_EQ(out.video, startCode + key.mid(4) + startCode + p1.mid(4));
        EXPECT_EQ(out.audio, adts(300) + a1 + adts(200) + a2);
    }
}

// Bytes inside a sound frame that read like such a unit (a frame could end before them and
// their length runs past the end) do not cut the frame when the next frame follows.
TEST(StreamExtract, IntactSoundIsNotTakenForACutUnit) {
    const QByteArray key = unit(500, true), a1 = audioFrame(300), a3 = audioFrame(250);
    QByteArray a2 = audioFrame(200);
    const QByteArray lookalike = bytes({0xE0, 0x00, 0x00, 0x10, 0x00, 0x41, 0x9A, 0x00});
    a2.replace(100, lookalike.size(), lookalike);
    const Cut out = cut(key + a1 + a2 + a3 + audioFrame(150).left(90), bytes({0x41, 0x9A, 0x00, 0x55}));
    EXPECT_EQ(out.video, startCode + key.mid(4));
    EXPECT_EQ(out.audio, adts(300) + a1 + adts(200) + a2 + adts(250) + a3);
}

// A frame that begins with a fill element (an encoder's name, written every few hundred
// frames) is a frame of its own, known by the channel pair behind the fill.
TEST(StreamExtract, FrameLedByAFillElementIsCutOnItsOwn) {
    const QByteArray filled = audioFrame(240, 100, QByteArray("Lavc58.91.100\0\0\0", 16));
    const QByteArray key = unit(500, true), p1 = unit(40), a1 = audioFrame(300), a3 = audioFrame(200);
    const Cut out = cut(key + a1 + filled + a3 + p1, bytes({0x41, 0x9A, 0x00, 0x55}),
                        kFrameStart + filled.left(3));
    EXPECT_EQ(out.video, startCode + key.mid(4) + startCode + p1.mid(4));
    EXPECT_EQ(out.audio, adts(300) + a1 + adts(uint32_t(filled.size())) + filled + adts(200) + a3);
}

// A picture somewhat larger than any of the sample's, whose bytes happen to hold a unit
// header with a length that leads on to real units: the lengths read by chance inside a
// picture are long, and such a "run" does not unmake the picture around it.
TEST(StreamExtract, LargePictureHoldingAChanceRunIsKept) {
    const QByteArray key = unit(500, true), a1 = audioFrame(300), a2 = audioFrame(200), p2 = unit(40), p3 = unit(40);
    QByteArray big = unit(5000);  // above the 4096 bytes taken for the sample's largest
    const int chanceAt = 4 + 100;
    const int chanceLength = (big.size() - chanceAt) + a2.size() - 4;  // reaches p2
    QByteArray chance;
    put_u32_be(chance, uint32_t(chanceLength));
    chance += bytes({0x41, 0x9A, 0x00});
    big.replace(chanceAt, chance.size(), chance);
    const Cut out = cut(key + a1 + big + a2 + p2 + p3, bytes({0x41, 0x9A, 0x00, 0x55}));
    EXPECT_EQ(out.video, startCode + key.mid(4) + startCode + big.mid(4) + startCode + p2.mid(4) + startCode + p3.mid(4));
    EXPECT_EQ(out.audio, adts(300) + a1 + adts(200) + a2);
}

// A stereo frame whose first bytes differ from every sample frame's only in the gain bits
// they hold, where its layout is one of the sample's: a frame of its own.
TEST(StreamExtract, StereoFrameWithAnotherGainIsCutOnItsOwn) {
    const QByteArray key = unit(500, true), p1 = unit(40), a1 = audioFrame(300), a3 = audioFrame(200);
    // The gain's top bits stand in the third byte.
    const QByteArray a2 = audioFrame(250, 0xE4), sampleFrame = audioFrame(250, 0xA4);
    ASSERT_NE(a2.left(3), kFrameStart);
    const uint32_t layout = AacFrameStart(2).key(reinterpret_cast<const uint8_t*>(sampleFrame.leftJustified(300).constData()));
    ASSERT_NE(layout, AacFrameStart::kNone);
    const Cut out = cut(key + a1 + a2 + a3 + p1, bytes({0x41, 0x9A, 0x00, 0x55}), kFrameStart + sampleFrame.left(3),
                        {layout});
    EXPECT_EQ(out.video, startCode + key.mid(4) + startCode + p1.mid(4));
    EXPECT_EQ(out.audio, adts(300) + a1 + adts(250) + a2 + adts(200) + a3);
}

// A frame whose first bytes the sample never showed, right behind a frame: its own syntax
// says where the first ends, so the two never become one packet.
TEST(StreamExtract, FramesBackToBackAreNeverJoined) {
    const QByteArray key = unit(500, true), p1 = unit(40);
    const QByteArray a1 = audioFrame(288), a2 = audioFrame(346, 0xE4), a3 = audioFrame(200);
    ASSERT_NE(a2.left(3), kFrameStart);
    const Cut out = cut(key + a1 + a2 + a3 + p1, bytes({0x41, 0x9A, 0x00, 0x55}));
    EXPECT_EQ(out.video, startCode + key.mid(4) + startCode + p1.mid(4));
    EXPECT_EQ(out.audio, adts(288) + a1 + adts(346) + a2 + adts(200) + a3);
    EXPECT_EQ(out.soundDropped, 0u);
}
