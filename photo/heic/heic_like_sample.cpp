// Rebuilding a HEIF file of any maker's layout from a sample of the same kind: grids and
// single pictures, stereo pairs, thumbnails and metadata items alike. The sample gives every
// box; only its item locations change, moved onto the damaged file's media data. A coded
// picture is measured by its own NAL units (the count the sample's item holds), so a
// sample of another photo still fits; an item that is no picture keeps the sample's length
// unless the picture after it is found a little earlier or later.
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"

#include "common/copy_range.h"
#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"

#include <algorithm>
#include <map>
#include <vector>

namespace heic {

namespace {

// NAL units in [from, end), when they fill it exactly; 0 otherwise.
int unitCount(ByteReader& f, int64_t from, int64_t end) {
    int n = 0;
    for (int64_t p = from; p < end; ++n) {
        const uint32_t length = f.u32be(p);
        if (length < 2 || int64_t(length) > end - p - 4)
            return 0;
        p += 4 + length;
        if (p == end)
            return n + 1;
    }
    return 0;
}

// The bytes `units` NAL units take from `at` (the first of HEVC type `firstType`), ending
// by `end`; 0 when they are not there. `budget`, when given, is charged a unit per unit read.
int64_t unitsLength(ByteReader& f, int64_t at, int64_t end, int units, int firstType, int64_t* budget = nullptr) {
    int64_t p = at;
    for (int k = 0; k < units; ++k) {
        if (budget && --*budget < 0)
            return 0;
        const uint32_t length = f.u32be(p);
        const uint8_t header = f.u8(p + 4);
        if (length < 2 || int64_t(length) > end - p - 4 || (header & 0x80) != 0 ||
            (k == 0 && ((header >> 1) & 0x3F) != firstType))
            return 0;
        p += 4 + length;
    }
    return p - at;
}

// An item of the media data: where it lies and how long it is, first in the sample, then
// in the damaged file.
struct Placed {
    const Item* item;
    const Extent* extent;
    uint64_t length;
    int64_t at;
};

bool fits(uint64_t v, int size) { return size == 8 || (size == 4 && v <= UINT32_MAX); }

void patchField(std::vector<uint8_t>& b, int64_t at, uint64_t v, int size) {
    for (int i = size - 1; i >= 0; --i, v >>= 8)
        b[size_t(at + i)] = uint8_t(v);
}

// Bytes of a damaged tile's start that are rewritten: its length field, the sample's unit
// header (type and layer), and the start of a slice header that begins the picture with
// the phones' settings, as their tiles begin (28 01 AE E0, 26 01 AF E0). What the rest of
// the tile holds decodes to a blur or not at all; the decode check decides.
constexpr int kMendedHeader = 8;
constexpr uint8_t kSliceStart[2] = {0xAF, 0xE0};

// Whether the picture at placed[i], whose units do not measure at dAt, keeps the sample's
// length: the first item after it that measures lies where the sample's lengths put it (a
// hole may take several tiles in a row, each of which then keeps its length too), or the
// tiles run to the last item and fit.
bool damagedTileKept(ByteReader& d, ByteReader& s, const std::vector<Placed>& placed, const std::vector<int64_t>& gap,
                     size_t i, int64_t dAt, int64_t dEnd, int units) {
    // A hole of a few dozen kilobytes takes a few tiles; a longer run is no hole to bridge,
    // and each tile of it would walk the run again.
    constexpr size_t kLongestRun = 16;
    int64_t next = dAt;
    for (size_t j = i; j < placed.size() && j < i + kLongestRun; ++j) {
        const Placed& p = placed[j];
        const int pUnits = j == i ? units : unitCount(s, p.at, p.at + int64_t(p.length));
        if (j > i) {
            next += gap[j];
            if (pUnits != 0 && unitsLength(d, next, dEnd, pUnits, (s.u8(p.at + 4) >> 1) & 0x3F) != 0)
                return true;
        }
        if (p.length < uint64_t(kMendedHeader) + 2 || int64_t(p.length) > dEnd - next || pUnits > 1)
            return false;
        next += int64_t(p.length);
    }
    return next <= dEnd && placed.size() <= i + kLongestRun;
}

// The sample's items in its media data, in the order they lie there; false when one lies
// elsewhere, in pieces or not at all.
bool sampleItemsInOrder(const Iloc& loc, const Box& sMdat, std::vector<Placed>& placed) {
    for (const Item& item : loc.items) {
        if (item.method == 1)
            continue;  // in the meta box's idat: copied with it
        if (item.method != 0 || item.extents.size() != 1)
            return false;
        const Extent& x = item.extents.front();
        const uint64_t at = item.base + x.offset;
        if (x.length == 0 || at < uint64_t(sMdat.payload()) || at > uint64_t(sMdat.end()) ||
            x.length > uint64_t(sMdat.end()) - at)
            return false;
        placed.push_back({&item, &x, x.length, int64_t(at)});
    }
    if (placed.empty())
        return false;
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.at < b.at; });
    return true;
}

// The picture at placed[i], after a metadata item of another length, starts near dAt: its
// length at the nearest place it measures (0 when none), with that item and dAt moved to fit.
int64_t pictureNearby(ByteReader& d, std::vector<Placed>& placed, const std::vector<int64_t>& gap, size_t i,
                      int64_t& dAt, int64_t dEnd, int units, int firstType) {
    const int64_t expected = dAt;
    int64_t length = 0;
    int64_t budget = PhotoLimits::kHeicUnitReads;
    for (int64_t shift = 1; shift <= PhotoLimits::kHeicShiftWindow && length == 0 && budget > 0; ++shift) {
        for (const int64_t at : {expected + shift, expected - shift}) {
            if (at - gap[i] <= placed[i - 1].at || at >= dEnd)
                continue;
            length = unitsLength(d, at, dEnd, units, firstType, &budget);
            if (length != 0) {
                placed[i - 1].length = uint64_t(at - gap[i] - placed[i - 1].at);
                dAt = at;
                break;
            }
        }
    }
    return length;
}

// Each item moved onto the damaged file: a picture measured by its units, another item by
// the sample's length, or by where the picture after it is found. A damaged tile of a grid
// keeps the sample's length and is listed in `damaged`; `payloadEnd` is where the items end.
bool placeOnDamaged(ByteReader& d, ByteReader& s, const Box& dMdat, const Box& sMdat,
                    const std::map<uint32_t, uint32_t>& types, bool grid, std::vector<Placed>& placed,
                    std::vector<size_t>& damaged, int64_t& payloadEnd) {
    std::vector<int64_t> gap(placed.size(), 0);  // the sample's bytes before each item
    for (size_t i = 1; i < placed.size(); ++i) {
        gap[i] = placed[i].at - (placed[i - 1].at + int64_t(placed[i - 1].length));
        if (gap[i] < 0)
            return false;  // items that share bytes
    }
    auto codedPicture = [&](const Placed& p) {
        const auto type = types.find(p.item->id);
        return type != types.end() && isCodedPicture(type->second);
    };
    const int64_t dEnd = std::min(dMdat.end(), d.size());
    int64_t dAt = dMdat.payload() + (placed.front().at - sMdat.payload());
    for (size_t i = 0; i < placed.size(); ++i) {
        if (stopped())
            return false;
        Placed& p = placed[i];
        dAt += gap[i];
        if (codedPicture(p)) {
            // A picture the sample cannot measure itself (the sample is then the damaged
            // file, its own layout) is one the damage reached: only a tile may stay.
            const int counted = unitCount(s, p.at, p.at + int64_t(p.length));
            if (counted == 0 && !grid)
                return false;
            const int units = std::max(counted, 1);
            const int firstType = (s.u8(p.at + 4) >> 1) & 0x3F;
            int64_t length = counted == 0 ? 0 : unitsLength(d, dAt, dEnd, units, firstType);
            // A damaged tile: the picture after it lies where the sample's length puts it.
            const bool damagedTile = length == 0 && grid && damagedTileKept(d, s, placed, gap, i, dAt, dEnd, units);
            if (length == 0 && !damagedTile && i > 0 && !codedPicture(placed[i - 1]))
                length = pictureNearby(d, placed, gap, i, dAt, dEnd, units, firstType);
            if (damagedTile)
                damaged.push_back(i);
            else if (length == 0)
                return false;
            else
                p.length = uint64_t(length);
        } else if (int64_t(p.length) > dEnd - dAt) {
            return false;
        }
        p.at = dAt;
        dAt += int64_t(p.length);
    }
    payloadEnd = dAt;
    return true;
}

// The sample's bytes before and after its media data, its iloc giving the items' new
// places (relative to `dPayload`, where the damaged file's media data begins).
bool sampleBytesWithLocations(ByteReader& s, const Box& meta, const Box& sMdat, const Iloc& loc,
                              const std::vector<Placed>& placed, int64_t dPayload, std::vector<uint8_t>& head,
                              std::vector<uint8_t>& tail) {
    if (sMdat.start > PhotoLimits::kHeicRewrittenBoxBytes || s.remaining(sMdat.end()) > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    head = s.bytesAt(0, size_t(sMdat.start));
    tail = s.bytesAt(sMdat.end(), size_t(s.remaining(sMdat.end())));
    const int64_t newPayload = sMdat.payload();
    const bool metaFirst = meta.start < sMdat.start;
    for (const Placed& p : placed) {
        const uint64_t abs = uint64_t(newPayload + (p.at - dPayload));
        if (abs < p.item->base || !fits(abs - p.item->base, loc.offsetSize) || !fits(p.length, loc.lengthSize) ||
            loc.offsetSize == 0 || loc.lengthSize == 0)
            return false;
        std::vector<uint8_t>& b = metaFirst ? head : tail;
        const int64_t shift = metaFirst ? 0 : sMdat.end();
        const int64_t offsetAt = p.extent->offsetField - shift, lengthAt = p.extent->lengthField - shift;
        if (offsetAt < 0 || lengthAt < 0 || lengthAt + loc.lengthSize > int64_t(b.size()))
            return false;
        patchField(b, offsetAt, abs - p.item->base, loc.offsetSize);
        patchField(b, lengthAt, p.length, loc.lengthSize);
    }
    return true;
}

// Whether two bytes are the header of a unit that holds a picture's slice: no forbidden
// bit, a coded-slice type, a temporal layer.
bool isSliceHeader(uint8_t first, uint8_t second) {
    return (first & 0x80) == 0 && (first >> 1) < 32 && (second & 7) != 0;
}

// The damaged file's media data from `from` up to the last damaged tile. A damaged tile is
// written as one NAL unit of its length behind the sample's unit header, so that libheif
// decodes the tiles around it; what it shows is lost. `from` ends past the last one.
bool writeMendedTiles(ByteReader& d, ByteReader& s, OutputFile& out, const std::vector<Placed>& placed,
                      const std::vector<int64_t>& sampleAt, const std::vector<size_t>& damaged, int64_t& from) {
    for (size_t i : damaged) {
        const Placed& p = placed[i];
        uint8_t head[kMendedHeader];
        const uint32_t unit = uint32_t(p.length - 4);
        for (int k = 0; k < 4; ++k)
            head[k] = uint8_t(unit >> (24 - 8 * k));
        head[4] = s.u8(sampleAt[i] + 4);
        head[5] = s.u8(sampleAt[i] + 5);
        // The sample's own header lost too (the sample is the damaged file): a neighbouring
        // tile's, which the same encoder wrote alike.
        for (size_t k = 1; !isSliceHeader(head[4], head[5]) && k < placed.size(); ++k)
            for (const size_t j : {i + k, i - k})
                if (j < placed.size() && std::find(damaged.begin(), damaged.end(), j) == damaged.end() &&
                    isSliceHeader(d.u8(placed[j].at + 4), d.u8(placed[j].at + 5))) {
                    head[4] = d.u8(placed[j].at + 4);
                    head[5] = d.u8(placed[j].at + 5);
                    break;
                }
        head[6] = kSliceStart[0];
        head[7] = kSliceStart[1];
        if (!appendRange(d, from, uint64_t(p.at - from), out) || !out.write(head, sizeof head))
            return false;
        from = p.at + kMendedHeader;
    }
    return true;
}

}  // namespace

bool rebuildLikeSample(ByteReader& d, ByteReader& s, OutputFile& out, int& tileWidth, int& tileHeight,
                       int* lostRows) {
    if (lostRows)
        *lostRows = 0;
    const Box meta = childBox(s, 0, s.size(), "meta");
    const Box sMdat = childBox(s, 0, s.size(), "mdat");
    const Box dMdat = mediaData(d);
    if (!meta.found() || !sMdat.found() || !dMdat.found() || meta.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    const Box iloc = childBox(s, meta.payload() + 4, meta.end(), "iloc");
    const Box iinf = childBox(s, meta.payload() + 4, meta.end(), "iinf");
    Iloc loc;
    if (!iloc.found() || !iinf.found() || !readIloc(s, iloc, loc))
        return false;
    const std::map<uint32_t, uint32_t> types = itemTypes(s, iinf);

    std::vector<Placed> placed;
    if (!sampleItemsInOrder(loc, sMdat, placed))
        return false;
    // Where each item lies in the sample, for the pictures whose own units were damaged.
    std::vector<int64_t> sampleAt(placed.size());
    for (size_t i = 0; i < placed.size(); ++i)
        sampleAt[i] = placed[i].at;
    // The primary picture's tiles, when it is a grid: a tile whose units were damaged may
    // keep the sample's length when the picture after it is where that length puts it.
    std::vector<uint32_t> tiles;
    const uint32_t primary = primaryItem(s, meta, tileWidth, tileHeight, tiles);
    std::vector<size_t> damaged;
    int64_t dPayloadEnd = 0;
    if (!placeOnDamaged(d, s, dMdat, sMdat, types, tileWidth > 0, placed, damaged, dPayloadEnd))
        return false;
    std::vector<uint8_t> head, tail;
    if (!sampleBytesWithLocations(s, meta, sMdat, loc, placed, dMdat.payload(), head, tail))
        return false;
    const int64_t payloadLength = dPayloadEnd - dMdat.payload();

    // Not one tile of the photo's own left: nothing of it to keep.
    if (!damaged.empty() && damaged.size() * 2 > placed.size())
        return false;
    // The sample's turn and grid must be the photo's.
    Grid grid;
    const bool gridPrimary = tileWidth > 0 && fileGrid(s, grid);
    if (primary == 0 || primary > INT32_MAX ||
        !keepsPhotoShape(d, s, iinf.start + 4, int(primary), gridPrimary ? &grid : nullptr))
        return false;
    out.write(head.data(), head.size());
    const bool wide = sMdat.header == 16;
    if (!writeBoxHeader(out, "mdat", uint64_t(sMdat.header + payloadLength), wide))
        return false;
    int64_t from = dMdat.payload();
    if (!writeMendedTiles(d, s, out, placed, sampleAt, damaged, from))
        return false;
    if (lostRows && gridPrimary) {
        // The rows of the tiles the damage reached: those rewritten, and those whose units
        // measure but hold what a hole left.
        std::vector<uint32_t> hurt;
        for (size_t i = 0; i < placed.size(); ++i)
            if (std::find(damaged.begin(), damaged.end(), i) != damaged.end() ||
                (std::find(tiles.begin(), tiles.end(), placed[i].item->id) != tiles.end() &&
                 holdsZeroRun(d, placed[i].at, int64_t(placed[i].length))))
                hurt.push_back(placed[i].item->id);
        *lostRows = rowsTaken(tiles, hurt, grid.columns, tileHeight, grid.height);
    }
    return appendRange(d, from, uint64_t(dPayloadEnd - from), out) && out.write(tail.data(), tail.size()) &&
           out.ok();
}

}  // namespace heic
