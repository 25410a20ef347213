#pragma once
// The big-endian length in front of each H.264/HEVC unit of a stream framed as MP4 frames
// it: 1, 2 or 4 bytes, as the stream's avcC or hvcC states.
#include <cstddef>
#include <cstdint>

namespace nallength {

// The prefix size an avcC (hevc: hvcC) configuration record states in its
// lengthSizeMinusOne, the record's n bytes at record (the box's payload): 1, 2 or 4; 0 for
// the 3 no decoder reads, or a record too short to state it.
inline int statedSize(const uint8_t* record, size_t n, bool hevc) {
    const size_t at = hevc ? 21 : 4;
    if (n <= at)
        return 0;
    const int size = (record[at] & 0x03) + 1;
    return size == 3 ? 0 : size;
}

// The length prefix of n bytes at b.
inline uint32_t at(const uint8_t* b, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | b[i];
    return v;
}

}  // namespace nallength
