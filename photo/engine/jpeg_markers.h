#pragma once
// JPEG marker words as the engine handles them: the two file bytes (0xFF, code) read as
// one little-endian word, so SOI is 0xD8FF.
#include <cstdint>

class ByteReader;

namespace jpegmarker {

constexpr uint16_t word(uint8_t code) { return uint16_t(code << 8 | 0xFF); }
constexpr uint8_t code(uint16_t w) { return uint8_t(w >> 8); }

constexpr uint16_t SOI = word(0xD8), EOI = word(0xD9), SOS = word(0xDA), DQT = word(0xDB),
                   DHT = word(0xC4), DRI = word(0xDD), SOF0 = word(0xC0), SOF1 = word(0xC1),
                   SOF2 = word(0xC2), APP0 = word(0xE0), APP1 = word(0xE1), APP2 = word(0xE2),
                   APP3 = word(0xE3), APP13 = word(0xED), APP14 = word(0xEE), COM = word(0xFE);
constexpr uint16_t StuffedZero = 0x00FF;  // FF 00

// SOF0..SOF15 and DHT without DAC, RST0..7, EOI, SOS, DQT, DRI, APP0..15, COM.
inline bool isKnown(uint16_t w) {
    if ((w & 0xFF) != 0xFF)
        return false;
    const uint8_t c = code(w);
    return (c >= 0xC0 && c <= 0xCF && c != 0xCC) || (c >= 0xD0 && c <= 0xD7) || c == 0xD9 ||
           c == 0xDA || c == 0xDB || c == 0xDD || (c >= 0xE0 && c <= 0xEF) || c == 0xFE;
}

// An 0xFF inside entropy-coded data that is neither a stuffed zero nor a marker a
// decoder accepts there: FF D8 and FF FF count, RSTn and EOI do not.
inline bool isStray(uint16_t w) { return (w & 0xFF) == 0xFF && w != StuffedZero && w != EOI && !isKnown(w); }

// Markers that may follow the SOI of a real image.
inline bool isImageOpener(uint16_t w) {
    return w == DQT || w == DHT || w == APP0 || w == APP1 || w == APP2 || w == APP3 || w == SOF0 ||
           w == SOS || w == APP13 || w == APP14;
}

// The stricter test for images nested in APP1, APP2 and APP13: the follower's length
// must fit what a thumbnail header carries.
inline bool isBoundedImageOpener(uint16_t w, uint16_t length) {
    switch (w) {
    case DQT: return length <= 197;
    case DHT: return length <= 418;
    case APP0: return length <= 16;
    case SOF0: return length <= 17;
    case SOS: return length <= 12;
    case APP13: return length <= 12;
    case APP14: case APP2: case APP1: return true;
    default: return false;
    }
}

}  // namespace jpegmarker

// Position of the last pair FF code that starts in [1, size), or -1; the file is read
// backwards in chunks and the search ends on a stop request.
int64_t lastMarkerPair(ByteReader& in, uint8_t code);
