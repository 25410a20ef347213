#pragma once
// The big-endian length in front of each H.264/HEVC unit of a stream framed as MP4 frames
// it: 1, 2 or 4 bytes, as the stream's avcC or hvcC states.
#include <cstdint>

namespace nallength {

// The length prefix of n bytes at b; any n but 1 or 2 reads 4.
inline uint32_t at(const uint8_t* b, int n) {
    switch (n) {
    case 1: return b[0];
    case 2: return uint32_t(b[0]) << 8 | b[1];
    default: return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
}

}  // namespace nallength
