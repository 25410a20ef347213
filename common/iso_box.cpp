/*
 * Parses box headers into an IsoBox whose header field stays 0 until every check has passed, which
 * is how ok() tells a refusal. The scan helpers step back 4 bytes from type to size field.
 */
#include "common/iso_box.h"

IsoBox readBoxHeader(ByteReader& in, int64_t start, int64_t parentEnd, uint64_t limit) {
    IsoBox box;
    if (start < 0 || parentEnd - start < 8)
        return box;
    const uint64_t room = uint64_t(parentEnd - start);
    uint64_t size = in.u32be(start);
    int64_t header = 8;
    if (size == 1) {
        header = 16;
        if (room < 16)
            return box;
        size = in.u64be(start + 8);
    } else if (size == 0) {
        box.toEnd = true;
        size = room;
    }
    if (size < uint64_t(header) || size > limit)
        return box;
    box.start = start;
    box.header = header;
    box.size = size;
    // With start = 100, parentEnd = 150 and a stated size of 80, room is 50, so end becomes 150.
    box.cut = size > room;
    box.end = start + int64_t(box.cut ? room : size);
    return box;
}

uint64_t boxScanStep(ByteReader& in, int64_t typePos) {
    const IsoBox box = readBoxHeader(in, typePos - 4, in.size(), uint64_t(INT64_MAX));
    return box.ok() && !box.toEnd ? box.size : 8;
}

int64_t boxTypeToPayload(ByteReader& in, int64_t typePos) {
    const IsoBox box = readBoxHeader(in, typePos - 4, in.size());
    return box.ok() ? box.header - 4 : 4;
}
