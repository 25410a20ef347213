/*
 * Reads box fields by their distance from the type field, which lies four bytes past the box's
 * start. Times come from fixed offsets, while the other two functions take box limits from
 * readBoxHeader.
 */
#include "video/engine/media_header.h"

#include "common/iso_box.h"

#include <algorithm>

MediaHeaderTimes readMediaHeaderTimes(ByteReader& in, int64_t typePos) {
    const int64_t body = typePos + 4;  // version byte
    MediaHeaderTimes t;
    if (in.u8(body) == 1) {
        // Version and flags (4 bytes) and two 8-byte times put the time scale at 20; with 4-byte
        // times it lies at 12.
        t.timescale = in.u32be(body + 20);
        t.duration = in.u64be(body + 24);
    } else {
        t.timescale = in.u32be(body + 12);
        t.duration = in.u32be(body + 16);
    }
    return t;
}

bool headerOnlyMovie(ByteReader& in, int64_t typePos) {
    const IsoBox moov = typePos >= 4 ? readBoxHeader(in, typePos - 4, in.size()) : IsoBox{};
    if (!moov.ok() || moov.cut || moov.toEnd)
        return false;
    int64_t pos = moov.payload();
    while (pos + 8 <= moov.end) {
        const IsoBox child = readBoxHeader(in, pos, moov.end);
        if (!child.ok() || child.cut || child.toEnd || in.u32be(child.typePos()) == fourcc("trak"))
            return false;
        pos = child.end;
    }
    // One to seven bytes left over, too few for a box header, make the answer false.
    return pos == moov.end;
}

uint32_t boundedBoxSize(ByteReader& in, int64_t typePos) {
    const int64_t start = typePos - 4;
    if (start < 0 || start >= in.size())
        return 0;
    const IsoBox box = readBoxHeader(in, start, in.size());
    const int64_t end = box.ok() ? box.end : in.size();
    return static_cast<uint32_t>(std::min<int64_t>(end - start, UINT32_MAX));
}
