/*
 * Groundwork for the repair engine's walks: clearing the per-file state in gState, reading at an
 * offset, and judging from markers how far a JPEG's structure reaches. CutBeforeScanData steps
 * from segment to segment by their lengths and falls back on a byte search, while lastMarkerPair
 * searches a file backwards in chunks; both searches give up when a stop is requested. ResetState
 * leaves gState.altSegmentList as it is, so FreeAltSegmentList has to be called for that list.
 */
#include "photo/engine/jpg_repair.h"

#include "photo/engine/jpeg_markers.h"

#include <algorithm>
#include <cstring>
#include <vector>

int jpg_repair::ResetState() {
    gState.segmentList.clear();
    gState.strayOffsetList.clear();
    dataEnds.clear();
    gState.currentFile.close();
    gState.dqtNoMatch = 1;
    gState.dhtTableOffsets.fill(0);
    gState.dhtReplacement.length = 0;
    gState.dhtSegmentCount = 0;
    gState.dqtSegmentLength = 0;
    gState.oneTableDqtCount = 0;
    gState.dqtSingleTableCount = 0;
    gState.dqtPairPrefixFilled = 0;
    gState.dqtTriplePrefixFilled = 0;
    gState.dqtPrefixes[0][0] = 0;
    gState.dqtPrefixes[1][0] = 0;
    return 0;
}

int jpg_repair::FreeAltSegmentList() {
    gState.altSegmentList.clear();
    return 0;
}

// The true size, never narrowed: the scanners refuse what they cannot address
// (PhotoLimits::sizeSupported) instead of walking a wrapped-around size.
int64_t jpg_repair::FileSize(ByteReader& f) {
    return f.isOpen() ? f.size() : 0;
}

int jpg_repair::ReadUInt16(const uint8_t* p, int swap) {
    return swap == 1 ? (p[0] << 8 | p[1]) : (p[0] | p[1] << 8);
}

int jpg_repair::ReadAt(ByteReader& f, uint64_t offset, void* buf, uint32_t len) {
    // The cast below would turn a larger offset negative, so the caller gets zeros instead.
    if (offset > uint64_t(INT64_MAX))
        std::memset(buf, 0, len);
    else
        f.readAt(int64_t(offset), buf, len);
    return 1;
}

size_t jpg_repair::AfterFirstImage(const std::deque<JpegSegmentNode>& list) {
    using namespace jpegmarker;
    // Matched strictly in this order: for SOI, DQT, SOS, EOI, SOI the third match is at index 3
    // and the loop's last increment makes the answer 4.
    const uint16_t wanted[] = {SOI, SOS, EOI};
    size_t step = 0, i = 0;
    for (; i < list.size() && step < 3; ++i)
        if (list[i].marker == wanted[step])
            ++step;
    return step == 3 ? i : list.size();
}

bool jpg_repair::CutBeforeScanData(ByteReader& in) {
    const int64_t size = in.size();
    if (size < 4 || in.u16be(0) != 0xFFD8)
        return false;
    // A scan segment further on (the cut did not come first, a length was damaged): the
    // photo's data may well be there.
    auto scanFurtherOn = [&](int64_t from) {
        for (int64_t q = from; q + 1 < size; ++q) {
            // Polled once per MiB; a stop answers true, so the caller does not report a cut it has
            // not proved.
            if ((q & 0xFFFFF) == 0 && stopped())
                return true;
            if (in.u8(q) == 0xFF && in.u8(q + 1) == 0xDA)
                return true;
        }
        return false;
    };
    for (int64_t p = 2;;) {
        while (p + 1 < size && in.u8(p) == 0xFF && in.u8(p + 1) == 0xFF)
            ++p;  // fill bytes before a marker
        // A single leftover byte counts as a cut marker whatever its value; two or three must
        // begin with 0xFF.
        if (p + 4 > size)
            return p + 2 > size || in.u8(p) == 0xFF;
        const uint8_t code = in.u8(p + 1);
        const int length = in.u16be(p + 2);
        // 0xD0 to 0xD9 carry no length field, and a length counts its own two bytes, so less than
        // 2 is damage.
        if (in.u8(p) != 0xFF || code < 0xC0 || (code >= 0xD0 && code <= 0xD9) || code == 0xFF || length < 2)
            return false;
        // The length leaves out the marker: at p = 2 a length of 16 leads to 20.
        const int64_t next = p + 2 + length;
        if (code == 0xDA)
            return next >= size;
        if (next >= size)
            return !scanFurtherOn(p + 4);
        p = next;
    }
}

int64_t lastMarkerPair(ByteReader& in, uint8_t code) {
    constexpr int64_t kChunk = int64_t(PhotoLimits::kChunk);
    std::vector<uint8_t> buf(size_t(kChunk) + 1);
    for (int64_t end = in.size(); end > 1 && gState.stopRequested == 0;) {
        // Going from the end back makes the first hit the last pair in the file. A pair at offset
        // 0 is not looked for.
        const int64_t start = std::max<int64_t>(1, end - kChunk);
        const size_t len = size_t(end - start);
        in.readAt(start, buf.data(), len + 1);  // one byte of overlap joins the chunks
        for (size_t i = len; i-- > 0;)
            if (buf[i] == 0xFF && buf[i + 1] == code)
                return start + int64_t(i);
        end = start;
    }
    return -1;
}
