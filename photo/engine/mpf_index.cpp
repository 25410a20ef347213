#include "photo/engine/mpf_index.h"

#include <algorithm>

namespace mpfindex {

Index read(ByteReader& in) {
    Index index;
    const int64_t size = in.size();
    // The index stands among the segments that lead the file, so only those are walked,
    // by their lengths.
    for (int64_t p = 2; p + 4 <= size && in.u8(p) == 0xFF;) {
        const uint8_t code = in.u8(p + 1);
        const int length = in.u16be(p + 2);
        if (code < 0xE0 || code > 0xEF || length < 2)
            break;
        const int64_t end = p + 2 + length;
        if (code == 0xE2 && length >= 16 && in.u32be(p + 4) == 0x4D504600u) {
            const int64_t base = p + 8;
            const bool little = in.u16be(base) == 0x4949;
            // Nothing is read past the segment: a damaged index reads as zeros there.
            auto u16 = [&](int64_t q) { return q + 2 <= end ? (little ? in.u16le(q) : in.u16be(q)) : 0; };
            auto u32 = [&](int64_t q) -> uint32_t { return q + 4 <= end ? (little ? in.u32le(q) : in.u32be(q)) : 0; };
            index.segment = p;
            index.segmentEnd = end;
            index.base = base;
            index.little = little;
            const int64_t ifd = base + u32(base + 4);
            const int entries = u16(ifd);
            for (int i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= end; ++i) {
                const int64_t e = ifd + 2 + 12 * i;
                if (u16(e) != 0xB002)  // the entry list
                    continue;
                const int64_t list = base + u32(e + 8);
                const uint32_t count = u32(e + 4) / 16;
                for (uint32_t k = 0; k < count && list + 16 * (k + 1) <= end; ++k) {
                    const int64_t at = list + 16 * k;
                    index.entries.push_back({u32(at + 4), u32(at + 8), at + 4, at + 8});
                }
            }
            break;
        }
        p = end;
    }
    return index;
}

std::vector<int64_t> laterPictureStarts(ByteReader& in) {
    std::vector<int64_t> starts;
    const Index index = read(in);
    for (const Entry& e : index.entries) {
        // The file's own picture is listed at offset 0.
        const int64_t at = index.base + int64_t(e.offset);
        if (at > index.segmentEnd && at < in.size())
            starts.push_back(at);
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

}  // namespace mpfindex
