// Frame lengths of the sound the stream paths carry besides AAC, from headers laid out as
// the standards give them: the rates and versions the recipes' 48 kHz MPEG-1 clips never
// show (MPEG-2's half-size layer III frames, AC-3's 44.1 kHz rounding), and frames that are
// not the stream's.
#include "video/mp4/sound_frames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using soundframes::Codec;

struct FrameRow {
    const char* what;
    Codec codec;
    std::vector<uint8_t> header;
    uint32_t length;   // of a frame whose header is its stream's first
    int rate;
    uint32_t samples;  // a frame
};
std::ostream& operator<<(std::ostream& os, const FrameRow& r) { return os << r.what; }

const FrameRow kFrameRows[] = {
    {"MPEG-1 layer III, 128 kbit/s, 44.1 kHz", Codec::MpegAudio, {0xFF, 0xFB, 0x90, 0x64}, 417, 44100, 1152},
    {"the same, padded", Codec::MpegAudio, {0xFF, 0xFB, 0x92, 0x64}, 418, 44100, 1152},
    {"MPEG-2 layer III, 64 kbit/s, 24 kHz", Codec::MpegAudio, {0xFF, 0xF3, 0x84, 0xC4}, 192, 24000, 576},
    {"MPEG-1 layer II, 192 kbit/s, 48 kHz", Codec::MpegAudio, {0xFF, 0xFD, 0xA4, 0x04}, 576, 48000, 1152},
    {"AC-3, 384 kbit/s, 48 kHz", Codec::Ac3, {0x0B, 0x77, 0, 0, 0x1C, 0x40, 0x40, 0}, 1536, 48000, 1536},
    {"AC-3, 32 kbit/s, 44.1 kHz, odd code", Codec::Ac3, {0x0B, 0x77, 0, 0, 0x41, 0x40, 0x40, 0}, 140, 44100, 1536},
    {"AC-3, 32 kbit/s, 32 kHz", Codec::Ac3, {0x0B, 0x77, 0, 0, 0x80, 0x40, 0x40, 0}, 192, 32000, 1536},
};

class SoundFrameLength : public ::testing::TestWithParam<FrameRow> {};

TEST_P(SoundFrameLength, ReadsTheHeaderAsTheStandardSays) {
    const FrameRow& r = GetParam();
    const soundframes::Format f = soundframes::formatOf(r.codec, 2, r.header.data(), r.header.size());
    ASSERT_TRUE(f.usable());
    EXPECT_EQ(f.rate, r.rate);
    EXPECT_EQ(f.frameSamples, r.samples);
    std::vector<uint8_t> frame(r.length + 16, 0x55);
    std::copy(r.header.begin(), r.header.end(), frame.begin());
    EXPECT_EQ(soundframes::frameLength(f, frame.data(), frame.size()), r.length);
    EXPECT_EQ(soundframes::frameLength(f, frame.data(), r.length - 1), 0u) << "a frame the end cuts";
}

INSTANTIATE_TEST_SUITE_P(Headers, SoundFrameLength, ::testing::ValuesIn(kFrameRows));

// Frames of another stream, or no frames at all, are none of the recording's.
TEST(SoundFrames, OnlyTheStreamsOwnFramesAreTaken) {
    const std::vector<uint8_t> mp3 = {0xFF, 0xFB, 0x90, 0x64};
    const soundframes::Format f = soundframes::formatOf(Codec::MpegAudio, 2, mp3.data(), mp3.size());
    std::vector<uint8_t> frame(1024, 0);
    const auto lengthOf = [&](std::vector<uint8_t> header) {
        std::copy(header.begin(), header.end(), frame.begin());
        return soundframes::frameLength(f, frame.data(), frame.size());
    };
    EXPECT_EQ(lengthOf({0xFF, 0xFB, 0x94, 0x64}), 0u) << "48 kHz in a 44.1 kHz stream";
    EXPECT_EQ(lengthOf({0xFF, 0xF3, 0x90, 0x64}), 0u) << "MPEG-2 in an MPEG-1 stream";
    EXPECT_EQ(lengthOf({0xFF, 0xFB, 0xF0, 0x64}), 0u) << "bit rate index 15";
    EXPECT_EQ(lengthOf({0xFF, 0xFB, 0xA0, 0x64}), 522u) << "another bit rate is the same stream";
    // E-AC-3 (stream id 16) is framed otherwise.
    const std::vector<uint8_t> eac3 = {0x0B, 0x77, 0, 0, 0x1C, 0x80, 0x40, 0};
    EXPECT_FALSE(soundframes::formatOf(Codec::Ac3, 2, eac3.data(), eac3.size()).usable());
    // IMA4: 34 bytes a channel, each beginning with a step index of at most 88.
    soundframes::Format ima = soundframes::formatOf(Codec::Ima4, 2, nullptr, 0);
    ima.rate = 44100;
    ASSERT_TRUE(ima.usable());
    std::vector<uint8_t> packet(68, 0);
    packet[1] = 88;
    packet[35] = 0x80 | 88;  // the predictor's low bit above the index
    EXPECT_EQ(soundframes::frameLength(ima, packet.data(), packet.size()), 68u);
    packet[35] = 89;
    EXPECT_EQ(soundframes::frameLength(ima, packet.data(), packet.size()), 0u);
}

// The sample entries that name each codec; MP3 in MP4 is "mp4a" whose decoder config
// names MPEG-1 audio, behind descriptor lengths of one or four bytes.
TEST(SoundFrames, SampleEntriesNameTheirCodec) {
    const auto esds = [](std::vector<uint8_t> descriptors) {
        std::vector<uint8_t> box = {0, 0, 0, 0, 'e', 's', 'd', 's', 0, 0, 0, 0};
        box.insert(box.end(), descriptors.begin(), descriptors.end());
        return box;
    };
    const std::vector<uint8_t> mp3 = esds({0x03, 0x80, 0x80, 0x80, 0x1B, 0x00, 0x04, 0x00, 0x04, 0x80, 0x80, 0x80,
                                           0x0D, 0x6B, 0x15});
    const std::vector<uint8_t> aac = esds({0x03, 0x19, 0x00, 0x02, 0x00, 0x04, 0x11, 0x40, 0x15});
    EXPECT_EQ(soundframes::codecOf("mp4a", mp3.data(), mp3.size()), Codec::MpegAudio);
    EXPECT_EQ(soundframes::codecOf("mp4a", aac.data(), aac.size()), Codec::Aac);
    EXPECT_EQ(soundframes::codecOf("mp4a", mp3.data(), 14), Codec::Aac) << "a box cut short";
    EXPECT_EQ(soundframes::codecOf(".mp3", nullptr, 0), Codec::MpegAudio);
    EXPECT_EQ(soundframes::codecOf("ima4", nullptr, 0), Codec::Ima4);
    EXPECT_EQ(soundframes::codecOf("ac-3", nullptr, 0), Codec::Ac3);
    EXPECT_EQ(soundframes::codecOf("samr", nullptr, 0), Codec::Aac);
}

}  // namespace
