// CR3: three JPEGs in a box tree: the THMB thumbnail after the CMT1..4 metadata boxes
// (slot 3), the PRVW preview in a top-level uuid box (slot 2), and the first sample of the
// first track (slot 1). Without the CR3 mark, or with none of them, a byte scan takes up to
// three JPEGs. Names are listed together, in slot order, once all slots are written.
#include "common/iso_box.h"
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

#include <algorithm>

using namespace rawpreview;

namespace {

// Offsets from a box's type position T (its size field is at T - 4), unless said otherwise.
constexpr int64_t kFtypMark = 60;          // "CanonCR3"
constexpr int64_t kTrackAfterChild = 112;  // from the end of moov's first child: a 108-byte mvhd, the trak's size
constexpr int64_t kPrvwInUuid = 28;        // from the payload: the 16-byte extended type, 8 more bytes, a size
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

// The header of the box whose type is at `type`, inside a parent that ends at `end`.
IsoBox boxAt(RawFile& f, int64_t type, int64_t end) { return readBoxHeader(f.reader(), type - 4, end); }

BoxWalk walkTopLevel(RawFile& f) {
    BoxWalk w;
    const int64_t size = f.size();
    int64_t p = 0;
    // Every step advances; the budget keeps the walk to one step per byte of the file.
    for (int64_t budget = size; budget > 0 && p < size && !RawFile::stopped(); --budget) {
        const bool known =
            typeIs(f, p, "ftyp") || typeIs(f, p, "moov") || typeIs(f, p, "uuid") || typeIs(f, p, "mdat");
        // Boxes end where the file does, whatever sizes they state.
        const IsoBox box = known ? boxAt(f, p, size) : IsoBox{};
        // A size that cannot be a box's: the search goes on byte by byte.
        const int64_t advance = box.ok() ? box.end - box.start : 1;
        if (typeIs(f, p, "ftyp")) {
            if (!(p + 64 < size && f.has(p + kFtypMark, reinterpret_cast<const uint8_t*>("CanonCR3"), 8)))
                break;
            w.isCr3 = true;
            w.total = advance;
        } else if (typeIs(f, p, "moov")) {
            const IsoBox child = box.ok() ? readBoxHeader(f.reader(), box.payload(), box.end) : IsoBox{};
            if (child.ok() && typeIs(f, child.typePos(), "uuid"))
                w.firstTrack = child.end + kTrackAfterChild;
            w.total += advance;
        } else if (typeIs(f, p, "uuid")) {
            const int64_t prvw = (box.ok() ? box.payload() : p + 4) + kPrvwInUuid;
            if (prvw + 4 < size && typeIs(f, prvw, "PRVW"))
                w.prvw = prvw;
            w.total += advance;
        } else if (typeIs(f, p, "mdat")) {
            if (box.ok())
                w.total += advance;
            break;  // nothing after the media data is used
        }
        p += advance;
    }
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
    // A CMT1 whose size says nothing of where it ends is searched past.
    const IsoBox first = boxAt(f, cmt1, f.size());
    int64_t p = first.ok() && !first.toEnd ? first.end + 4 : cmt1 + 1;
    while (p < f.size() && !RawFile::stopped()) {
        if (typeIs(f, p, "THMB"))
            return p;
        if (typeIs(f, p, "CMT2") || typeIs(f, p, "CMT3") || typeIs(f, p, "CMT4")) {
            const IsoBox box = boxAt(f, p, f.size());
            if (!box.ok() || box.toEnd)
                return -1;
            p = box.end + 4;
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
    const IsoBox trak = boxAt(f, k, walk.total);
    if (!trak.ok() || trak.toEnd)
        return false;
    // Fields are read only inside the boxes the walk met.
    auto field = [&](int64_t pos) -> uint32_t { return pos + 4 < walk.total ? f.u32be(pos) : 0; };
    int64_t length = 0, start = -1;
    for (int64_t q = k; q < trak.end && q + 4 < walk.total && !RawFile::stopped(); ++q) {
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
