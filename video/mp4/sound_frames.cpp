#include "video/mp4/sound_frames.h"

#include "video/engine/mpeg_audio.h"

#include <cstring>

namespace soundframes {

namespace {

uint32_t be32At(const uint8_t* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

// --- IMA4: a packet per channel of a 2-byte preamble (predictor, step index) and 32 bytes
// of nibbles. The step index runs from 0 to 88; nothing else marks a packet.
constexpr uint32_t kImaPacket = 34;
constexpr uint32_t kImaSamples = 64;
constexpr int kImaLastStep = 88;

uint32_t imaLength(const Format& f, const uint8_t* b, size_t n) {
    const uint32_t length = kImaPacket * uint32_t(f.channels);
    if (length > n)
        return 0;
    for (int c = 0; c < f.channels; ++c)
        if ((b[c * kImaPacket + 1] & 0x7F) > kImaLastStep)
            return 0;
    return length;
}

// --- MPEG audio, layers I to III of MPEG-1, MPEG-2 and MPEG-2.5.
using MpegHeader = MpegAudioHeader;

// The fields every frame of one stream shares: sync, version, layer, rate index.
constexpr uint32_t kMpegFixed = 0xFFFE0C00u;

bool readMpeg(uint32_t h, MpegHeader& m) {
    const uint8_t bytes[4] = {uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
    return readMpegAudioHeader(bytes, m);
}

// --- AC-3: sync word 0x0B77, CRC, then the rate code and the frame size code.
struct Ac3Header {
    int rate = 0;
    int channels = 0;
    uint32_t length = 0;
};

// The fields every frame of one stream shares: sync, rate code, bit stream id, channel
// mode (bytes 0-1, the top two bits of 4, the top five of 5 and three of 6).
uint32_t ac3Fixed(const uint8_t* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[4] & 0xC0) << 8 | uint32_t(b[5] & 0xF8);
}

bool readAc3(const uint8_t* b, Ac3Header& a) {
    static const int kBitrates[19] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160,
                                      192, 224, 256, 320, 384, 448, 512, 576, 640};
    static const int kRates[3] = {48000, 44100, 32000};
    static const int kModeChannels[8] = {2, 1, 2, 3, 3, 4, 4, 5};
    if (b[0] != 0x0B || b[1] != 0x77)
        return false;
    const int rateCode = b[4] >> 6;
    const int sizeCode = b[4] & 0x3F;
    const int streamId = b[5] >> 3;
    if (rateCode == 3 || sizeCode >= 38 || streamId > 10)  // 11 and up: E-AC-3, framed otherwise
        return false;
    a.rate = kRates[rateCode];
    const uint32_t bitrate = uint32_t(kBitrates[sizeCode / 2]);
    // 16-bit words of 1536 samples at the bit rate; 44.1 kHz rounds down, its odd codes up.
    const uint32_t words = rateCode == 0   ? bitrate * 2
                           : rateCode == 2 ? bitrate * 3
                                           : bitrate * 1000 * 1536 / (44100 * 16) + uint32_t(sizeCode & 1);
    a.length = words * 2;
    const int mode = b[6] >> 5;
    // The low-frequency channel's flag follows the mode's mix levels: enough to tell 5.1.
    a.channels = kModeChannels[mode];
    return true;
}

}  // namespace

bool Format::usable() const {
    switch (codec) {
    case Codec::Ima4: return channels >= 1 && channels <= 8 && rate > 0;
    case Codec::MpegAudio:
    case Codec::Ac3: return header != 0 && rate > 0 && frameSamples > 0;
    case Codec::Aac: break;
    }
    return false;
}

Codec codecOf(const QByteArray& entryType, const uint8_t* stsd, size_t n) {
    if (entryType == "ima4")
        return Codec::Ima4;
    if (entryType == ".mp3" || entryType == QByteArray("ms\0U", 4))
        return Codec::MpegAudio;
    if (entryType == "ac-3")
        return Codec::Ac3;
    if (entryType != "mp4a" || !stsd)
        return Codec::Aac;
    // esds: version and flags, then the ES descriptor (tag 3) whose fields lead to the
    // decoder config descriptor (tag 4), which names the object type first. Each
    // descriptor's length takes one to four bytes.
    const auto skipLength = [&](size_t p) {
        for (size_t k = 0; k < 4 && p < n; ++k)
            if (!(stsd[p++] & 0x80))
                break;
        return p;
    };
    for (size_t i = 0; i + 4 <= n; ++i) {
        if (std::memcmp(stsd + i, "esds", 4) != 0)
            continue;
        size_t p = i + 8;
        if (p >= n || stsd[p] != 0x03)
            return Codec::Aac;
        p = skipLength(p + 1) + 2;  // ES_ID
        if (p >= n)
            return Codec::Aac;
        const uint8_t flags = stsd[p++];
        if (flags & 0x80)
            p += 2;  // dependsOn_ES_ID
        if ((flags & 0x40) && p < n)
            p += 1 + stsd[p];  // URL
        if (flags & 0x20)
            p += 2;  // OCR_ES_ID
        if (p >= n || stsd[p] != 0x04)
            return Codec::Aac;
        p = skipLength(p + 1);
        return p < n && (stsd[p] == 0x69 || stsd[p] == 0x6B) ? Codec::MpegAudio : Codec::Aac;
    }
    return Codec::Aac;
}

Format formatOf(Codec codec, int channels, const uint8_t* first, size_t n) {
    Format f;
    f.codec = codec;
    switch (codec) {
    case Codec::Ima4:
        f.channels = channels;
        f.frameSamples = kImaSamples;
        return f;
    case Codec::MpegAudio: {
        MpegHeader m;
        if (n < 4 || !readMpeg(be32At(first), m))
            return {};
        f.channels = m.channels;
        f.rate = m.rate;
        f.frameSamples = m.samples;
        f.header = be32At(first) & kMpegFixed;
        return f;
    }
    case Codec::Ac3: {
        Ac3Header a;
        if (n < 8 || !readAc3(first, a))
            return {};
        f.channels = a.channels;
        f.rate = a.rate;
        f.frameSamples = 1536;
        f.header = ac3Fixed(first);
        return f;
    }
    case Codec::Aac: break;
    }
    return {};
}

uint32_t frameLength(const Format& f, const uint8_t* b, size_t n) {
    switch (f.codec) {
    case Codec::Ima4: return imaLength(f, b, n);
    case Codec::MpegAudio: {
        MpegHeader m;
        if (n < 4 || (be32At(b) & kMpegFixed) != f.header || !readMpeg(be32At(b), m) || m.length > n || m.length < 4)
            return 0;
        return m.length;
    }
    case Codec::Ac3: {
        Ac3Header a;
        if (n < 8 || ac3Fixed(b) != f.header || !readAc3(b, a) || a.length > n)
            return 0;
        return a.length;
    }
    case Codec::Aac: break;
    }
    return 0;
}

}  // namespace soundframes
