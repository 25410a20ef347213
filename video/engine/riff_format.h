#pragma once
// RIFF as the AVI rebuilds write it: four-character ids and little-endian numbers, the
// fixed sizes of the AVI headers, and the WAVE format tags of the sound they carry.
#include <QByteArray>
#include <cstdint>

namespace riff {

// WAVE format tags.
constexpr uint16_t kWavePcm = 0x0001;
constexpr uint16_t kWaveFloat = 0x0003;
constexpr uint16_t kWaveMpeg = 0x0050;  // MPEG audio layers I and II
constexpr uint16_t kWaveMp3 = 0x0055;
constexpr uint16_t kWaveAac = 0x00FF;
constexpr uint16_t kWaveAc3 = 0x2000;

constexpr uint32_t kMainHeaderSize = 56;    // avih
constexpr uint32_t kStreamHeaderSize = 56;  // strh as the rebuilds write it
constexpr uint32_t kBitmapInfoSize = 40;    // BITMAPINFOHEADER
constexpr uint32_t kWaveFormatSize = 14;    // WAVEFORMAT
constexpr uint32_t kWaveFormatExSize = 18;  // WAVEFORMATEX ahead of its extra bytes

// Header bytes in RIFF's order.
class Writer {
public:
    void id(const char* cc) { bytes.append(cc, 4); }
    void u16(uint32_t v) { bytes.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF)); }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void zeros(int n) { bytes.append(n, '\0'); }
    QByteArray bytes;
};

// An AVI stream header's fields, in file order.
struct StreamHeader {
    char type[4] = {0, 0, 0, 0};
    char handler[4] = {0, 0, 0, 0};
    uint32_t flags = 0, priorityLanguage = 0, initialFrames = 0;
    uint32_t scale = 0, rate = 0, start = 0, length = 0;
    uint32_t buffer = 0, quality = 0xFFFFFFFFu, sampleSize = 0;  // quality: the default
    uint16_t frame[4] = {0, 0, 0, 0};                             // left, top, right, bottom
};

// "strh", its size and the fields.
inline void appendStreamHeader(Writer& w, const StreamHeader& h) {
    w.id("strh");
    w.u32(kStreamHeaderSize);
    w.id(h.type);
    w.id(h.handler);
    for (const uint32_t v : {h.flags, h.priorityLanguage, h.initialFrames, h.scale, h.rate, h.start, h.length,
                             h.buffer, h.quality, h.sampleSize})
        w.u32(v);
    for (const uint16_t v : h.frame)
        w.u16(v);
}

}  // namespace riff
