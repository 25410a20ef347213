// Finding the surviving tiles of a damaged HEIC, naming its camera layout and recognising
// its box order. Positions are 64-bit and every length read from the file is a suggestion:
// a walk ends when a step would leave the file, and every step moves forward.
#include "photo/heic/heic_scan.h"

#include "photo/engine/jpg_repair.h"

#include "common/iso_box.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace heic {

namespace {


// The box at `typePos - 4` and the one after it: the type position of the next sibling,
// or -1 when the size cannot be a box or the step leaves the file. The phones' layouts
// have only 8-byte headers and sized boxes, so a box running to the end or with a 64-bit
// size ends the walk.
int64_t nextSibling(ByteReader& f, int64_t typePos, int64_t size) {
    const IsoBox box = readBoxHeader(f, typePos - 4, size);
    if (!box.ok() || box.header != 8 || box.toEnd || box.cut)
        return -1;
    const int64_t next = typePos + int64_t(box.size);
    return next < size ? next : -1;
}

// Sibling steps from the box whose type field is at t through the given types in turn;
// the position of the last one's type field, or -1.
int64_t followSiblings(ByteReader& f, int64_t t, int64_t size, std::initializer_list<const char*> types) {
    for (const char* type : types) {
        t = nextSibling(f, t, size);
        if (t < 0 || !f.fourccAt(t, type))
            return -1;
    }
    return t;
}

}  // namespace

uint32_t readLength(const jpg_repair& engine, ByteReader& f, int64_t pos) {
    return engine.byteSwap == 1 ? f.u32be(pos) : f.u32le(pos);
}

int64_t firstTile(ByteReader& f) {
    const int64_t size = f.size();
    for (int64_t p = 4; p < size && !stopped(); ++p)
        if (signatureAt(f, p))
            return p - 4;
    return -1;
}

bool scanTiles(jpg_repair& engine, ByteReader& f, const QString& path) {
    GlobalState& s = gState;
    s.heicTileCount = 0;
    engine.heicOffset = 0;
    if (!f.open(path))
        return false;
    engine.fileName = QFileInfo(path).fileName();
    const int64_t size = f.size();
    engine.heicFileSize = size;

    const int64_t first = firstTile(f);
    if (first < 0)
        return true;

    // The chain: each unit is a 4-byte length L and L bytes; every step moves at least 4
    // bytes on, and a length past the end ends the walk after its unit.
    int64_t q = first;
    uint32_t length = 0;
    int count = 0;
    while (q <= size && !stopped()) {
        q += length;
        if (q < size + 4)
            length = readLength(engine, f, q);
        q += 4;
        if (signatureAt(f, q)) {
            if (count < PhotoLimits::kHeicTiles)
                engine.tileOffsets[static_cast<size_t>(count)] =
                    static_cast<int32_t>(std::min<int64_t>(int64_t(length) + 4, INT32_MAX));
            ++count;
        }
    }
    engine.heicOffset = q;
    s.heicTileCount = count;
    return true;
}

bool walkBoxes(jpg_repair& engine, ByteReader& f, int64_t size, int& iinfOffset, BoxOrder* found) {
    GlobalState& s = gState;
    int64_t p = 0;
    while (p < size && !stopped() && !f.fourccAt(p, "ftyp"))
        ++p;
    if (p >= size || stopped())
        return false;
    engine.heicOffset = p;

    // The ftyp box is taken to start the file: its size is where the next box starts.
    const IsoBox ftyp = readBoxHeader(f, p - 4, size);
    if (!ftyp.ok() || ftyp.header != 8 || ftyp.toEnd || ftyp.size >= uint64_t(size))
        return false;
    const int64_t next = int64_t(ftyp.size);

    if (f.fourccAt(next + 4, "meta")) {
        int64_t i = next + 8;
        while (i < size && !stopped() && !f.fourccAt(i, "iinf"))
            ++i;
        if (i >= size || stopped())
            return false;
        iinfOffset = static_cast<int>(std::min<int64_t>(i - next, INT_MAX));
        engine.heicOffset = i;
        if (followSiblings(f, i, size, {"iref", "iprp", "idat", "iloc"}) < 0)
            return false;
        s.heicBoxOrderA = 1;
        if (found)
            *found = BoxOrder::A;
        return true;
    }

    if (!f.fourccAt(next + 4, "mdat"))
        return false;
    const IsoBox mdat = readBoxHeader(f, next, size);
    if (!mdat.ok() || mdat.header != 8 || mdat.toEnd)
        return false;
    const int64_t meta = next + int64_t(mdat.size);
    if (meta + 50 >= size || !f.fourccAt(meta + 4, "meta") || !f.fourccAt(meta + 50, "iinf"))
        return false;
    engine.heicOffset = meta + 50;
    const int64_t iloc = followSiblings(f, meta + 50, size, {"pitm", "iprp", "iloc"});
    if (iloc < 0)
        return false;
    if (followSiblings(f, iloc, size, {"iref", "idat"}) < 0 && followSiblings(f, iloc, size, {"idat", "iref"}) < 0)
        return false;
    s.heicBoxOrderB = 1;
    if (found)
        *found = BoxOrder::B;
    return true;
}

}  // namespace heic

int jpg_repair::CountSampleTiles(QString path) {
    GlobalState& s = gState;
    s.heicLayoutFlags.fill(0);
    ByteReader f;
    if (!heic::scanTiles(*this, f, path))
        return 0;
    heic::selectLayouts(s.heicTileCount, s.heicLayoutFlags);
    return s.heicTileCount;
}

void jpg_repair::CountHeicTiles(QString path) {
    heic::scanTiles(*this, gState.heicSourceFile, path);
}

int jpg_repair::ScanSampleHeicBoxes(QString path) {
    ByteReader f;
    if (f.open(path))
        heic::walkBoxes(*this, f, f.size(), gState.heicSampleIinfOffset);
    return 0;
}
