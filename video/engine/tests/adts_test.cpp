#include "video/engine/adts.h"
#include "video/engine/video_state.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<int> header() { return {adtsHeaderBytes, adtsHeaderBytes + 7}; }
}  // namespace

TEST(Adts, HeaderVectors) {
    struct Case { int rate, channels; uint32_t n; std::vector<int> bytes; };
    const Case cases[] = {
        {48000, 2, 371, {0xFF, 0xF1, 0x4C, 0x80, 0x2F, 0x5F, 0xFC}},
        {44100, 2, 0, {0xFF, 0xF1, 0x50, 0x80, 0x00, 0xFF, 0xFC}},
        {44100, 1, 8184, {0xFF, 0xF1, 0x50, 0x43, 0xFF, 0xFF, 0xFC}},
        {7350, 0, 10, {0xFF, 0xF1, 0x70, 0x00, 0x02, 0x3F, 0xFC}},  // channel_configuration 000
        {96000, 7, 100, {0xFF, 0xF1, 0x41, 0xC0, 0x0D, 0x7F, 0xFC}},
    };
    for (const Case& c : cases) {
        audioSampleRate = c.rate;
        audioChannelCount = c.channels;
        ASSERT_TRUE(BuildAdtsHeader(c.n)) << c.rate;
        EXPECT_EQ(header(), c.bytes) << c.rate << " Hz " << c.channels << " ch n=" << c.n;
    }
}

TEST(Adts, FrameSizeChangesOnlyTheLengthBytes) {
    audioSampleRate = 48000;
    audioChannelCount = 2;
    ASSERT_TRUE(BuildAdtsHeader(100));
    const std::vector<int> a = header();
    ASSERT_TRUE(BuildAdtsHeader(5000));
    const std::vector<int> b = header();
    for (int i : {0, 1, 2, 6})
        EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_NE(std::vector<int>(a.begin() + 3, a.begin() + 6), std::vector<int>(b.begin() + 3, b.begin() + 6));
}

TEST(Adts, ParametersNoHeaderCanCarryAreRefused) {
    audioSampleRate = 48000;
    audioChannelCount = 2;
    ASSERT_TRUE(BuildAdtsHeader(10));
    const std::vector<int> before = header();
    for (auto [rate, channels] : {std::pair{12345, 2}, {48000, 8}, {0, 2}, {48000, -1}}) {
        audioSampleRate = rate;
        audioChannelCount = channels;
        EXPECT_FALSE(adtsParametersValid()) << rate << " " << channels;
        EXPECT_FALSE(BuildAdtsHeader(10));
        EXPECT_EQ(header(), before);  // nothing malformed is left behind
    }
    audioSampleRate = 48000;
    audioChannelCount = 2;
    EXPECT_FALSE(BuildAdtsHeader(kMaxAdtsPayload + 1));
    EXPECT_EQ(aacSampleRateBits().size(), 13u);
    EXPECT_EQ(aacSampleRateBits().at(96000), "0000");
    EXPECT_EQ(aacSampleRateBits().at(7350), "1100");
}

TEST(Adts, BitTextHelpers) {
    EXPECT_EQ(ToBinaryString(5, 3), "101");
    EXPECT_EQ(ToBinaryString(0, 3), "000");
    EXPECT_EQ(ToBinaryString(9, 3), "1001");  // never cut
    EXPECT_EQ(ToBinaryString(-4, 2), "00");
    EXPECT_EQ(BuildBitStringHexMap("00010010"), "12");
    EXPECT_EQ(BuildBitStringHexMap("101011110001"), "AF 1");
    EXPECT_EQ(BuildBitStringHexMap(QString(56, QLatin1Char('1'))), "FF FF FF FF FF FF FF");
}
