#include "video/engine/media_header.h"

MediaHeaderTimes readMediaHeaderTimes(ByteReader& in, int64_t typePos) {
    const int64_t body = typePos + 4;  // version byte
    MediaHeaderTimes t;
    if (in.u8(body) == 1) {
        t.timescale = in.u32be(body + 20);
        t.duration = in.u64be(body + 24);
    } else {
        t.timescale = in.u32be(body + 12);
        t.duration = in.u32be(body + 16);
    }
    return t;
}
