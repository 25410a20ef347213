// CR2: the large preview is IFD0's strip (found by the raw bytes of its StripOffsets and
// StripByteCounts tags), the thumbnail IFD1's 513/514. Without the CR mark two scanned
// JPEGs take the slots in reverse order.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

constexpr uint32_t kIfd1Bound = 54;
const MarkerSet kMarkers{0xDB, 0xC4};

// The first scanned JPEG from `from`: start, and its length (0 when no FF D9 follows).
bool scannedFrom(RawFile& f, int64_t from, Candidate& c) {
    const int64_t p = findJpegStart(f, from, kMarkers);
    if (p < 0)
        return false;
    const int64_t q = f.findEoi(p + 4);
    c = {p, q < 0 ? 0 : q + 2 - p};
    return true;
}

// Two JPEGs in file order: the first feeds slot 2, the second slot 1.
void twoJpegScan(RawFile& f, Candidate& a, Candidate& b) {
    if (!scannedFrom(f, 0, b))
        return;
    // Without an end the second search starts at the first JPEG itself and finds it again,
    // with no length: nothing is written and the fallback stays off.
    const int64_t next = b.length != 0 ? b.start + b.length : b.start;
    if (next < f.size())
        scannedFrom(f, next, a);
}

void directorySearch(RawFile& f, Candidate& a, Candidate& b) {
    const int64_t size = f.size();
    const uint32_t n = f.u16(16);
    const int64_t ifd1 = 22 + 12 * int64_t(n) < size ? f.u32(18 + 12 * int64_t(n)) : 0;
    const uint32_t m = ifd1 + 4 < size ? f.u16(ifd1) : 0;
    if (m == 0) {
        twoJpegScan(f, a, b);
        return;
    }
    if (m <= kIfd1Bound)
        b = findPair(f, ifd1, m, PairRule::DirectPair);

    // The strip pair is taken from the raw bytes, not from a walk of IFD0.
    const int64_t s = f.find(0, {0x11, 0x01});
    if (s < 0)
        return;
    a.start = s + 20 < size ? f.u32(s + 8) : 0;
    const int64_t t = f.find(s + 12, {0x17, 0x01});
    a.length = t < 0 ? 0 : f.u32(t + 8);
}

}  // namespace

void jpg_repair::ExtractCr2Preview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    Candidate a, b;
    if (f.has(0, {0x49, 0x49, 0x2A, 0x00}) && f.has(8, {0x43, 0x52, 0x02, 0x00}))
        directorySearch(f, a, b);
    else
        twoJpegScan(f, a, b);
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, kMarkers); });
}
