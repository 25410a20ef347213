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

// False where no frame head stands at h (seven bytes): no sync word, a reserved rate or
// size code, or a later stream kind (E-AC-3 tells its length otherwise).
inline bool readAc3Header(const uint8_t* h, Ac3Header& a) {
    static constexpr uint16_t kKbps[19] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                                           192, 224, 256, 320, 384, 448, 512, 576, 640};
    static constexpr int kRates[3] = {48000, 44100, 32000};
    static constexpr int kFrontChannels[8] = {2, 1, 2, 3, 3, 4, 4, 5};
    const int rateCode = h[4] >> 6, sizeCode = h[4] & 0x3F;
    if (h[0] != 0x0B || h[1] != 0x77 || rateCode == 3 || sizeCode >= 38 || (h[5] >> 3) > 10)
        return false;
    a.rate = kRates[rateCode];
    a.bitRate = uint32_t(kKbps[sizeCode / 2]) * 1000;
    // The coding mode, then the mix levels it carries, then the low-frequency channel bit.
    const int mode = h[6] >> 5;
    const int bit = 3 + ((mode & 1) && mode != 1 ? 2 : 0) + ((mode & 4) ? 2 : 0) + (mode == 2 ? 2 : 0);
    a.channels = kFrontChannels[mode] + (h[6] >> (7 - bit) & 1);
    // 16-bit words a frame holds: at 44.1 kHz a word is added on odd size codes.
    const uint32_t words = uint32_t(uint64_t(a.bitRate) * 1536 / (uint64_t(a.rate) * 16)) +
                           (rateCode == 1 ? uint32_t(sizeCode & 1) : 0);
    a.length = words * 2;
    return true;
}
