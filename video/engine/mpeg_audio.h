// The head of an MPEG audio frame (layers I to III of MPEG-1, MPEG-2 and MPEG-2.5), as the
// containers that carry such sound (AVI, MPEG-PS, MOV/MP4) find their frames by it.
#pragma once

#include <cstdint>

struct MpegAudioHeader {
    int version = 0;       // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int layer = 0;         // 1 to 3
    int rate = 0;          // samples a second
    int channels = 0;
    uint32_t bitRate = 0;  // bits a second
    uint32_t samples = 0;  // a frame's
    uint32_t length = 0;   // a frame's bytes, its padding included
};

// False where no frame head stands at h (four bytes): no sync, a reserved field, or a
// free-format bit rate, which tells no length (no camera writes one).
inline bool readMpegAudioHeader(const uint8_t* h, MpegAudioHeader& m) {
    static constexpr uint16_t kBitRates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    const int version = h[1] >> 3 & 3, layerBits = h[1] >> 1 & 3;
    const int bitRateIndex = h[2] >> 4, rateIndex = h[2] >> 2 & 3;
    if (version == 1 || layerBits == 0 || bitRateIndex == 0 || bitRateIndex == 15 || rateIndex == 3)
        return false;
    m.version = version;
    m.layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    m.rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    m.channels = (h[3] >> 6) == 3 ? 1 : 2;
    m.bitRate = uint32_t(kBitRates[mpeg1 ? 0 : 1][m.layer - 1][bitRateIndex]) * 1000;
    const uint32_t padding = h[2] >> 1 & 1;
    if (m.layer == 1) {
        m.samples = 384;
        m.length = (12 * m.bitRate / uint32_t(m.rate) + padding) * 4;
    } else {
        m.samples = m.layer == 3 && !mpeg1 ? 576 : 1152;
        m.length = m.samples / 8 * m.bitRate / uint32_t(m.rate) + padding;
    }
    return true;
}
