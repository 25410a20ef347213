// CR3: three JPEGs in a box tree: the THMB thumbnail after the CMT1..4 metadata boxes
// (slot 3), the PRVW preview in a top-level uuid box (slot 2), and the first sample of the
// first track (slot 1). Without the CR3 mark, or with none of them, a byte scan takes up to
// three JPEGs. Names are listed together, in slot order, once all slots are written.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

#include <algorithm>

using namespace rawpreview;

namespace {

// Offsets from a box's type position T (its size field is at T - 4).
constexpr int64_t kFtypMark = 60;          // "CanonCR3"
constexpr int64_t kMovieHeaderSkip = 116;  // first trak after moov's first child and a 108-byte mvhd
constexpr int64_t kPrvwInUuid = 32;        // after the 16-byte extended type and 8 more bytes
constexpr int64_t kCmt1Window = 512;
constexpr int64_t kThmbLength = 12, kPrvwLength = 16, kImageData = 20;
constexpr int64_t kStszSampleSize = 8, kCo64Offset = 16;

bool typeIs(RawFile& f, int64_t pos, const char* type) {
    return f.has(pos, reinterpret_cast<const uint8_t*>(type), 4);
}

struct BoxWalk {
    bool isCr3 = false;
    int64_t total = 0;  // sizes of the ftyp, moov, uuid and mdat boxes met
    int64_t prvw = 0;
    int64_t firstTrack = 0;
};

BoxWalk walkTopLevel(RawFile& f) {
    BoxWalk w;
    const int64_t size = f.size();
    int64_t p = 0;
    // Every step advances; the budget keeps the walk to one step per byte of the file.
    for (int64_t budget = size; budget > 0 && p < size && !RawFile::stopped(); --budget) {
        int64_t advance = 1;
        if (typeIs(f, p, "ftyp")) {
            if (!(p + 64 < size && f.has(p + kFtypMark, reinterpret_cast<const uint8_t*>("CanonCR3"), 8)))
                break;
            w.isCr3 = true;
            w.total = f.u32be(p - 4);
            advance = w.total;
        } else if (typeIs(f, p, "moov")) {
            advance = f.u32be(p - 4);
            if (p + 12 < size && typeIs(f, p + 8, "uuid"))
                w.firstTrack = p + f.u32be(p + 4) + kMovieHeaderSkip;
            w.total += advance;
        } else if (typeIs(f, p, "uuid")) {
            if (p + 36 < size && typeIs(f, p + kPrvwInUuid, "PRVW"))
                w.prvw = p + kPrvwInUuid;
            advance = f.u32be(p - 4);
            w.total += advance;
        } else if (typeIs(f, p, "mdat")) {
            if (f.u32be(p - 4) == 1)
                w.total += f.u32be(p + 8);
            break;  // nothing after the media data is used
        }
        if (advance <= 0)
            break;  // a box of size 0 would never end the walk
        p += advance;
    }
    // Boxes end where the file does, whatever sizes they state.
    w.total = std::min(w.total, size);
    return w;
}

// Position of the THMB box's type after CMT1..CMT4, or -1.
int64_t findThumbnailBox(RawFile& f) {
    int64_t cmt1 = -1;
    for (int64_t p = f.find(0, {'C', 'M', 'T', '1'}, kCmt1Window + 3); p >= 0;
         p = f.find(p + 1, {'C', 'M', 'T', '1'}, kCmt1Window + 3))
        cmt1 = p;
    if (cmt1 < 0)
        return -1;
    int64_t p = cmt1 + f.u32be(cmt1 - 4);
    while (p < f.size() && !RawFile::stopped()) {
        if (typeIs(f, p, "THMB"))
            return p;
        if (typeIs(f, p, "CMT2") || typeIs(f, p, "CMT3") || typeIs(f, p, "CMT4")) {
            const int64_t boxSize = f.u32be(p - 4);
            if (boxSize == 0)
                return -1;
            p += boxSize;
        } else {
            ++p;
        }
    }
    return -1;
}

// A box slot's data is written only when it is a JPEG that starts inside the file; only
// then does it count as found (and keep the byte scan off).
bool writeBoxSlot(RawFile& f, PreviewWriter& w, int slot, int64_t start, int64_t length) {
    if (length == 0 || start >= f.size() || !f.has(start, {0xFF, 0xD8, 0xFF}))
        return false;
    w.write(slot, start, length);
    return true;
}

bool trackJpeg(RawFile& f, PreviewWriter& w, const BoxWalk& walk) {
    const int64_t k = walk.firstTrack;
    if (k == 0 || k >= f.size())
        return false;
    const int64_t n = f.u32be(k - 4);
    if (n == 0 || n >= walk.total)
        return false;
    // Fields are read only inside the boxes the walk met.
    auto field = [&](int64_t pos) -> uint32_t { return pos + 4 < walk.total ? f.u32be(pos) : 0; };
    int64_t length = 0, start = -1;
    for (int64_t q = k; q < k + n && q + 4 < walk.total && !RawFile::stopped(); ++q) {
        if (typeIs(f, q, "stsz")) {
            length = field(q + kStszSampleSize);
        } else if (typeIs(f, q, "co64")) {
            start = field(q + kCo64Offset);
            break;
        }
    }
    // A sample size without a chunk offset says nothing about where the JPEG is.
    return start >= 0 && writeBoxSlot(f, w, 1, start, length);
}

// Up to three JPEGs, into slots 3, 2, 1 in file order; none that starts at 0 or ends with the file.
void byteScan(RawFile& f, PreviewWriter& w) {
    const MarkerSet markers{0xDB, 0xC4, 0xE0};
    int64_t from = 0;
    for (int slot = 3; slot >= 1; --slot) {
        const int64_t s = findJpegStart(f, from, markers);
        if (s < 0)
            return;
        const int64_t q = f.findEoi(s + 4);
        if (q < 0)
            return;
        if (q + 2 < f.size() && (s != 0 || slot == 2))
            w.write(slot, s, q + 2 - s);
        from = q;
    }
}

}  // namespace

void jpg_repair::ExtractCr3Preview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    const BoxWalk walk = f.size() == 0 ? BoxWalk{} : walkTopLevel(f);
    if (walk.isCr3) {
        bool found = false;
        const int64_t thmb = findThumbnailBox(f);
        if (thmb >= 0) {
            const int64_t length = thmb + 16 < f.size() ? f.u32be(thmb + kThmbLength) : 0;
            found |= writeBoxSlot(f, w, 3, thmb + kImageData, length);
        }
        if (walk.prvw != 0 && walk.prvw < f.size()) {
            const int64_t length = walk.prvw + 20 < f.size() ? f.u32be(walk.prvw + kPrvwLength) : 0;
            found |= writeBoxSlot(f, w, 2, walk.prvw + kImageData, length);
        }
        if (!trackJpeg(f, w, walk) && !found)
            byteScan(f, w);
    } else {
        byteScan(f, w);
    }
}
