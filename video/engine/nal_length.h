#pragma once
// The big-endian length in front of each H.264/HEVC unit of a stream framed as MP4 frames
// it: 1, 2 or 4 bytes, as the stream's avcC or hvcC states.
#include <cstdint>

namespace nallength {

// The length prefix of n bytes at b.
inline uint32_t at(const uint8_t* b, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | b[i];
    return v;
}

}  // namespace nallength
