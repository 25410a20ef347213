// The head of an AC-3 frame, as the containers that carry such sound (AVI, MPEG-PS) find
// their frames by it.
#pragma once

#include <cstdint>

struct Ac3Header {
    int rate = 0;          // samples a second
    int channels = 0;      // the coding mode's, the low-frequency one included
    uint32_t bitRate = 0;  // bits a second
    uint32_t length = 0;   // a frame's bytes (1536 samples)
};

// The bit rate (kbit/s) of the frame head at h, from its first six bytes; 0 where none
// stands there: no sync word, a reserved rate or size code, or a later stream kind (E-AC-3
// tells its length otherwise).
inline uint32_t ac3Kbps(const uint8_t* h) {
    static constexpr uint16_t kKbps[19] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                                           192, 224, 256, 320, 384, 448, 512, 576, 640};
    const int rateCode = h[4] >> 6, sizeCode = h[4] & 0x3F;
    if (h[0] != 0x0B || h[1] != 0x77 || rateCode == 3 || sizeCode >= 38 || (h[5] >> 3) > 10)
        return 0;
    return kKbps[sizeCode / 2];
}

// A frame's bytes (1536 samples) from its first six; 0 where no frame head stands there.
inline uint32_t ac3FrameLength(const uint8_t* h) {
    const uint32_t kbps = ac3Kbps(h);
    // 16-bit words: at 44.1 kHz a word is added on odd size codes.
    switch (kbps == 0 ? 3 : h[4] >> 6) {
    case 0: return kbps * 4;
    case 1: return (kbps * 1536000 / 44100 / 16 + uint32_t(h[4] & 1)) * 2;
    case 2: return kbps * 6;
    default: return 0;
    }
}

// False where no frame head stands at h (seven bytes).
inline bool readAc3Header(const uint8_t* h, Ac3Header& a) {
    static constexpr int kRates[3] = {48000, 44100, 32000};
    static constexpr int kFrontChannels[8] = {2, 1, 2, 3, 3, 4, 4, 5};
    const uint32_t kbps = ac3Kbps(h);
    if (kbps == 0)
        return false;
    a.rate = kRates[h[4] >> 6];
    a.bitRate = kbps * 1000;
    a.length = ac3FrameLength(h);
    // The coding mode, then the mix levels it carries, then the low-frequency channel bit.
    const int mode = h[6] >> 5;
    const int bit = 3 + ((mode & 1) && mode != 1 ? 2 : 0) + ((mode & 4) ? 2 : 0) + (mode == 2 ? 2 : 0);
    a.channels = kFrontChannels[mode] + (h[6] >> (7 - bit) & 1);
    return true;
}
