// Rebuilding a HEIF file of any maker's layout from a sample of the same kind: grids and
// single pictures, stereo pairs, thumbnails and metadata items alike. The sample gives every
// box; only its item locations change, moved onto the damaged file's media data. A coded
// picture is measured by its own NAL units (the count the sample's item holds), so a
// sample of another photo still fits; an item that is no picture keeps the sample's length
// unless the picture after it is found a little earlier or later.
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"
#include "photo/heic/heic_tile_check.h"

#include "common/copy_range.h"
#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"

#include <algorithm>
#include <map>
#include <set>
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
// elsewhere or not at all. An item stored in several extents counts as one when they lie
// back to back (a reader joins them): its bytes are measured whole and shared out again.
// `declaredEnd` is where the media data box says it ends, past the end of a file cut short.
bool sampleItemsInOrder(const Iloc& loc, const Box& sMdat, int64_t declaredEnd, std::vector<Placed>& placed) {
    const uint64_t end = uint64_t(std::max(sMdat.end(), declaredEnd));
    for (const Item& item : loc.items) {
        if (item.method == 1)
            continue;  // in the meta box's idat: copied with it
        if (item.method != 0 || item.extents.empty())
            return false;
        const uint64_t at = item.base + item.extents.front().offset;
        uint64_t length = 0;
        for (const Extent& x : item.extents) {
            if (x.length == 0 || item.base + x.offset != at + length || at + length < at || x.length > end - at - length)
                return false;
            length += x.length;
        }
        if (at < uint64_t(sMdat.payload()) || at > end || length > end - at)
            return false;
        placed.push_back({&item, length, int64_t(at)});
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

}  // namespace

bool holdsItsKind(ByteReader& d, int64_t at, int64_t length, uint32_t type) {
    if (type == fourcc("Exif")) {
        const int64_t header = 4 + int64_t(d.u32be(at));
        return length >= 12 && header >= 4 && header + 8 <= length &&
               (d.fourccAt(at + header, "MM\0*") || d.fourccAt(at + header, "II*\0"));
    }
    if (type == fourcc("mime"))
        return length > 0 && d.u8(at) == '<';
    return true;
}

namespace {

// A picture that is no grid's tile whose data the end of the file cut: its units measured
// from `at` until the end cuts one. The bytes it keeps (0 when its units do not run into the
// end, or keep nothing); `field` receives where the length of the unit the end cut stands
// (-1 when the end fell between units) and `length` what that unit keeps of itself.
int64_t cutPicture(ByteReader& d, int64_t at, int64_t end, int sampleUnits, int64_t& field, uint32_t& length) {
    field = -1;
    int units = 0;
    int64_t p = at;
    for (; p + 4 + 2 <= end; ++units) {
        const uint32_t unit = d.u32be(p);
        if (unit < 2 || (d.u8(p + 4) & 0x80) != 0)
            return 0;
        if (int64_t(unit) > end - p - 4) {
            field = p;
            length = uint32_t(end - p - 4);
            return end - at;
        }
        p += 4 + int64_t(unit);
    }
    // The end fell between units: a cut only when the picture had more of them.
    return units > 0 && (sampleUnits == 0 || units < sampleUnits) ? p - at : 0;
}

// Each item moved onto the damaged file: a picture measured by its units, another item by
// the sample's length, or by where the picture after it is found. A damaged tile of a grid
// keeps the sample's length and is listed in `damaged`; `payloadEnd` is where the items end.
// A file cut short: the items from the first that runs past its end on are taken out of
// `placed` into `cut` (by ID); so is an item that is no tile and whose data the damage
// took (a thumbnail that does not measure, an Exif block without its TIFF header). A primary
// picture that is no grid keeps what the cut left of it (`lastUnit` tells where it ends);
// the file is cut when its end falls inside the picture by its stated length, or when its
// media data box states more than the file holds (`mdatCut`).
struct CutUnit {
    bool picture = false; // the primary picture was cut
    int64_t field = -1;   // the length field of the unit the end of the file cut
    uint32_t length = 0;  // what that unit keeps of itself
};
// `gap` holds the sample's bytes before each place of the list, and `firstAt` where its
// first item lies, as the sample lays them out (its tiles may since have taken the photo's
// order).
bool placeOnDamaged(ByteReader& d, ByteReader& s, const Box& dMdat, const Box& sMdat,
                    const std::map<uint32_t, uint32_t>& types, const std::vector<uint32_t>& tiles, uint32_t primary,
                    bool mdatCut, const std::vector<int64_t>& gap, int64_t firstAt, std::vector<Placed>& placed,
                    std::vector<size_t>& damaged, int64_t& payloadEnd, std::vector<uint32_t>& cut,
                    CutUnit& lastUnit) {
    const bool grid = !tiles.empty();
    auto isTile = [&](const Placed& p) { return std::find(tiles.begin(), tiles.end(), p.item->id) != tiles.end(); };
    std::vector<size_t> lost;
    auto codedPicture = [&](const Placed& p) {
        const auto type = types.find(p.item->id);
        return type != types.end() && isCodedPicture(type->second);
    };
    const int64_t dEnd = std::min(dMdat.end(), d.size());
    int64_t dAt = dMdat.payload() + (firstAt - sMdat.payload());
    for (size_t i = 0; i < placed.size(); ++i) {
        if (stopped())
            return false;
        Placed& p = placed[i];
        dAt += gap[i];
        // (A single picture's thumbnail or the other eye of a pair is cut with what follows.)
        if (int64_t(p.length) > dEnd - dAt && dEnd == d.size() && (grid || p.item->id != primary)) {
            const int units = unitCount(s, p.at, p.at + int64_t(p.length));
            if (!codedPicture(p) || units == 0 ||
                unitsLength(d, dAt, dEnd, units, (s.u8(p.at + 4) >> 1) & 0x3F) == 0) {
                for (size_t j = i; j < placed.size(); ++j)
                    cut.push_back(placed[j].item->id);
                placed.resize(i);
                break;
            }
        }
        if (codedPicture(p)) {
            // A picture the sample cannot measure itself (the sample is then the damaged
            // file, its own layout) is one the damage reached: only a tile may stay.
            const int counted = unitCount(s, p.at, p.at + int64_t(p.length));
            const int units = std::max(counted, 1);
            const int firstType = (s.u8(p.at + 4) >> 1) & 0x3F;
            int64_t length = counted == 0 ? 0 : unitsLength(d, dAt, dEnd, units, firstType);
            if (length == 0 && !grid && p.item->id == primary && dEnd == d.size() &&
                (mdatCut || int64_t(p.length) > dEnd - dAt)) {
                const int64_t kept = cutPicture(d, dAt, dEnd, counted, lastUnit.field, lastUnit.length);
                if (kept > 0) {
                    lastUnit.picture = true;
                    p.length = uint64_t(kept);
                    p.at = dAt;
                    dAt += kept;
                    for (size_t j = i + 1; j < placed.size(); ++j)
                        cut.push_back(placed[j].item->id);
                    placed.resize(i + 1);
                    break;
                }
            }
            if (counted == 0 && !grid)
                return false;
            // A damaged tile: the picture after it lies where the sample's length puts it.
            const bool damagedTile =
                length == 0 && grid && isTile(p) && damagedTileKept(d, s, placed, gap, i, dAt, dEnd, units);
            if (length == 0 && !damagedTile && i > 0 && !codedPicture(placed[i - 1]))
                length = pictureNearby(d, placed, gap, i, dAt, dEnd, units, firstType);
            if (damagedTile)
                damaged.push_back(i);
            else if (length == 0 && grid && !isTile(p) && int64_t(p.length) <= dEnd - dAt)
                lost.push_back(i);
            else if (length == 0)
                return false;
            else
                p.length = uint64_t(length);
        } else if (int64_t(p.length) > dEnd - dAt) {
            return false;
        } else if (const auto type = types.find(p.item->id);
                   type != types.end() && !holdsItsKind(d, dAt, int64_t(p.length), type->second)) {
            lost.push_back(i);
        }
        p.at = dAt;
        dAt += int64_t(p.length);
    }
    payloadEnd = dAt;
    // Lost items leave the list last, so that the indices of the damaged tiles hold.
    for (auto i = lost.rbegin(); i != lost.rend(); ++i) {
        cut.push_back(placed[*i].item->id);
        for (size_t& k : damaged)
            k -= k > *i ? 1 : 0;
        placed.erase(placed.begin() + std::ptrdiff_t(*i));
    }
    return !placed.empty();
}

// A byte of the sample's header, in the bytes before its media data or after it.
uint8_t* headerByte(std::vector<uint8_t>& head, std::vector<uint8_t>& tail, const Box& sMdat, int64_t at) {
    if (at >= 0 && at < int64_t(head.size()))
        return &head[size_t(at)];
    const int64_t t = at - sMdat.end();
    return t >= 0 && t < int64_t(tail.size()) ? &tail[size_t(t)] : nullptr;
}

bool patchHeader(std::vector<uint8_t>& head, std::vector<uint8_t>& tail, const Box& sMdat, int64_t at, uint64_t v,
                 int size) {
    for (int i = size - 1; i >= 0; --i, v >>= 8) {
        uint8_t* b = headerByte(head, tail, sMdat, at + i);
        if (!b)
            return false;
        *b = uint8_t(v);
    }
    return true;
}

// A rewritten box back in its place: the bytes the dropped entries took go to a free box
// behind it, so that nothing after it moves.
bool putInPlace(std::vector<uint8_t>& kept, size_t removed, size_t size, int64_t start, const Box& sMdat,
                std::vector<uint8_t>& head, std::vector<uint8_t>& tail) {
    const uint8_t freeBox[8] = {uint8_t(removed >> 24), uint8_t(removed >> 16), uint8_t(removed >> 8),
                                uint8_t(removed), 'f', 'r', 'e', 'e'};
    kept.insert(kept.end(), freeBox, freeBox + 8);
    kept.resize(size, 0);
    for (size_t k = 0; k < kept.size(); ++k)
        if (!patchHeader(head, tail, sMdat, start + int64_t(k), kept[k], 1))
            return false;
    return true;
}

}  // namespace

bool dropLocations(const Box& ilocBox, const Iloc& loc, const std::vector<uint32_t>& cut, const Box& sMdat,
                   std::vector<uint8_t>& head, std::vector<uint8_t>& tail) {
    // The header up to the item count: a box that ends before it holds no entry to drop.
    constexpr int64_t kVersionAt = 8, kCountAt = 14;
    if (ilocBox.size <= kVersionAt || ilocBox.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    std::vector<uint8_t> b(size_t(ilocBox.size));
    for (size_t k = 0; k < b.size(); ++k) {
        const uint8_t* at = headerByte(head, tail, sMdat, ilocBox.start + int64_t(k));
        if (!at)
            return false;
        b[k] = *at;
    }
    const int version = b[kVersionAt];
    const int idSize = version < 2 ? 2 : 4;
    const int64_t entriesAt = kCountAt + idSize;
    if (int64_t(b.size()) < entriesAt)
        return false;
    const int64_t fixed = idSize + (version >= 1 ? 2 : 0) + 2 + loc.baseSize + 2;
    std::vector<bool> dropped(b.size(), false);
    size_t removed = 0, entries = 0;
    for (const Item& item : loc.items) {
        if (std::find(cut.begin(), cut.end(), item.id) == cut.end() || item.extents.empty())
            continue;
        const int64_t start = item.extents.front().offsetField - loc.indexSize - fixed - ilocBox.start;
        const int64_t end = item.extents.back().lengthField + loc.lengthSize - ilocBox.start;
        if (start < entriesAt || end > int64_t(b.size()) || start >= end)
            return false;
        for (int64_t k = start; k < end; ++k)
            dropped[size_t(k)] = true;
        removed += size_t(end - start);
        ++entries;
    }
    if (removed == 0)
        return true;
    if (removed < 8)
        return false;
    std::vector<uint8_t> kept;
    for (size_t k = 0; k < b.size(); ++k)
        if (!dropped[k])
            kept.push_back(b[k]);
    patchField(kept, 0, kept.size(), 4);
    const uint64_t count =
        version < 2 ? uint64_t(kept[kCountAt] << 8 | kept[kCountAt + 1]) : uint64_t(be32(kept, kCountAt));
    if (count < entries)
        return false;
    patchField(kept, kCountAt, count - entries, idSize);
    return putInPlace(kept, removed, b.size(), ilocBox.start, sMdat, head, tail);
}

namespace {

// The item entries without those of the items a cut took, the bytes they took given to a
// free box after the box.
bool dropEntries(ByteReader& s, const Box& iinf, const std::vector<uint32_t>& cut, const Box& sMdat,
                 std::vector<uint8_t>& head, std::vector<uint8_t>& tail) {
    if (iinf.size < 14 || iinf.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    std::vector<uint8_t> b = s.bytesAt(iinf.start, size_t(iinf.size));
    const int version = b[8];
    const int64_t first = version == 0 ? 14 : 16;
    std::vector<uint8_t> kept(b.begin(), b.begin() + first);
    size_t removed = 0, entries = 0;
    for (int64_t p = first; p < iinf.size;) {
        const IsoBox entry = entryBox(s, iinf.start + p, iinf.end());
        const int64_t size = int64_t(entry.size);
        if (!entry.ok() || size < 16)
            return false;
        const int infeVersion = b[size_t(p) + 8];
        const uint32_t id = infeVersion == 3 ? be32(b, p + 12) : uint32_t(b[size_t(p) + 12] << 8 | b[size_t(p) + 13]);
        if (infeVersion >= 2 && std::find(cut.begin(), cut.end(), id) != cut.end()) {
            removed += size_t(size);
            ++entries;
        } else {
            kept.insert(kept.end(), b.begin() + p, b.begin() + p + size);
        }
        p += size;
    }
    if (removed == 0)
        return true;
    if (removed < 8)
        return false;
    patchField(kept, 0, kept.size(), 4);
    const uint64_t count = version == 0 ? uint64_t(kept[12] << 8 | kept[13]) : uint64_t(be32(kept, 12));
    if (count < entries)
        return false;
    patchField(kept, 12, count - entries, version == 0 ? 2 : 4);
    return putInPlace(kept, removed, b.size(), iinf.start, sMdat, head, tail);
}

// The references without those from or to the items dropped, the bytes they took given to
// a free box after the box.
bool dropReferences(ByteReader& s, const Box& iref, const std::vector<uint32_t>& dropped, const Box& sMdat,
                    std::vector<uint8_t>& head, std::vector<uint8_t>& tail) {
    if (!iref.found())
        return true;
    if (iref.size < 12 || iref.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    const std::vector<uint8_t> b = s.bytesAt(iref.start, size_t(iref.size));
    const int idBytes = b[8] == 0 ? 2 : 4;
    auto id = [&](int64_t at) { return idBytes == 2 ? uint32_t(b[size_t(at)] << 8 | b[size_t(at) + 1]) : be32(b, at); };
    auto gone = [&](uint32_t v) { return std::find(dropped.begin(), dropped.end(), v) != dropped.end(); };
    std::vector<uint8_t> kept(b.begin(), b.begin() + 12);
    for (int64_t p = 12; p + 8 + idBytes + 2 <= iref.size;) {
        const IsoBox ref = entryBox(s, iref.start + p, iref.end());
        if (!ref.ok())
            return false;
        const int64_t end = ref.end - iref.start;
        const int count = b[size_t(p + 8 + idBytes)] << 8 | b[size_t(p + 9 + idBytes)];
        if (p + 10 + idBytes + int64_t(count) * idBytes > end)
            return false;
        std::vector<uint8_t> entry(b.begin() + p, b.begin() + p + 10 + idBytes);
        int left = 0;
        for (int k = 0; k < count; ++k) {
            const int64_t at = p + 10 + idBytes + int64_t(k) * idBytes;
            if (!gone(id(at))) {
                entry.insert(entry.end(), b.begin() + at, b.begin() + at + idBytes);
                ++left;
            }
        }
        if (!gone(id(p + 8)) && left > 0) {
            patchField(entry, 0, entry.size(), 4);
            patchField(entry, 8 + idBytes, uint64_t(left), 2);
            kept.insert(kept.end(), entry.begin(), entry.end());
        }
        p = end;
    }
    const size_t removed = b.size() - kept.size();
    if (removed == 0)
        return true;
    if (removed < 8)
        return false;
    patchField(kept, 0, kept.size(), 4);
    return putInPlace(kept, removed, b.size(), iref.start, sMdat, head, tail);
}

// The header of a grid whose rows were cut off, made to show the `rows` rows that are left
// (its tile references keep only theirs): the grid description and the grid's size
// property say the smaller picture.
bool keepRows(ByteReader& s, const Box& meta, const Box& sMdat, const Iloc& loc, uint32_t primary, int rows,
                 uint32_t height, std::vector<uint8_t>& head, std::vector<uint8_t>& tail) {
    const Box idat = childBox(s, meta.payload() + 4, meta.end(), "idat");
    const auto item = std::find_if(loc.items.begin(), loc.items.end(),
                                   [primary](const Item& i) { return i.id == primary && i.method == 1; });
    if (!idat.found() || item == loc.items.end() || item->extents.size() != 1)
        return false;
    const int64_t description = idat.payload() + int64_t(item->base + item->extents[0].offset);
    if (description < idat.payload() || description + 8 > idat.end())
        return false;
    const int fieldSize = (s.u8(description + 1) & 1) ? 4 : 2;
    const int64_t ispe = ispeOf(s, meta.payload(), int(primary));
    if (description + 4 + 2 * fieldSize > idat.end() || ispe < 0 || s.remaining(ispe) < 16 ||
        !patchHeader(head, tail, sMdat, description + 2, uint64_t(rows - 1), 1) ||
        !patchHeader(head, tail, sMdat, description + 4 + fieldSize, height, fieldSize) ||
        !patchHeader(head, tail, sMdat, ispe + 12, height, 4))
        return false;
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
        if (abs < p.item->base || loc.offsetSize == 0 || loc.lengthSize == 0)
            return false;
        std::vector<uint8_t>& b = metaFirst ? head : tail;
        const int64_t shift = metaFirst ? 0 : sMdat.end();
        // The extents stay back to back: each keeps the sample's length but the last, which
        // takes what is left, as far as the item's bytes reach (none may be empty).
        uint64_t offset = abs - p.item->base, left = p.length;
        const std::vector<Extent>& extents = p.item->extents;
        for (size_t e = 0; e < extents.size(); ++e) {
            const uint64_t after = extents.size() - 1 - e;  // extents still to come
            if (left <= after)
                return false;
            const uint64_t length = after == 0 ? left : std::min(extents[e].length, left - after);
            const int64_t offsetAt = extents[e].offsetField - shift, lengthAt = extents[e].lengthField - shift;
            if (offsetAt < 0 ||
                lengthAt < 0 || lengthAt + loc.lengthSize > int64_t(b.size()) || !fits(offset, loc.offsetSize) ||
                !fits(length, loc.lengthSize))
                return false;
            patchField(b, offsetAt, offset, loc.offsetSize);
            patchField(b, lengthAt, length, loc.lengthSize);
            offset += length;
            left -= length;
        }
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

// Every picture besides the primary one that lost a part (a second eye's grid short of a
// tile, a gain map's composition without the map) is left out whole with its parts, and so
// is what describes only pictures left out (their thumbnails, depth maps, metadata): libheif
// refuses a file that keeps a picture broken. The pictures are then counted as lost.
void leaveOutBroken(ByteReader& s, const Box& meta, uint32_t primary, std::vector<uint32_t>& cut) {
    std::set<uint32_t> gone(cut.begin(), cut.end());
    const auto made = references(s, meta, "dimg");
    auto describing = references(s, meta, "thmb");
    for (const char* type : {"auxl", "cdsc"}) {
        const auto more = references(s, meta, type);
        describing.insert(describing.end(), more.begin(), more.end());
    }
    auto leave = [&](uint32_t id) {
        if (id == primary || !gone.insert(id).second)
            return false;
        cut.push_back(id);
        return true;
    };
    auto isGone = [&](uint32_t id) { return gone.count(id) != 0; };
    // Each round leaves out at least one item more, or ends; pictures are made of pictures
    // a few levels deep at most, so a hostile chain of references is not walked to its end.
    constexpr int kRounds = 16;
    bool more = true;
    for (int round = 0; more && round < kRounds && !stopped(); ++round) {
        more = false;
        for (const auto& ref : made) {
            if (std::any_of(ref.second.begin(), ref.second.end(), isGone))
                more |= leave(ref.first);
            if (isGone(ref.first))
                for (const uint32_t part : ref.second)
                    more |= leave(part);
        }
        for (const auto& ref : describing)
            if (!ref.second.empty() && std::all_of(ref.second.begin(), ref.second.end(), isGone))
                more |= leave(ref.first);
    }
}

// Where the photo's own item locations still place its grid's tiles, they tell the order
// the tiles lie in, which a sample (even of the same phone) need not share: the sample's
// tiles take the places of the list in the photo's order, each matched to the photo's by
// its place in the grid. `tiles` is the sample's grid, in the grid's order.
void takePhotoTileOrder(ByteReader& d, const std::vector<uint32_t>& tiles, uint32_t primary,
                        std::vector<Placed>& placed) {
    const Box meta = childBox(d, 0, d.size(), "meta");
    Iloc loc;
    if (tiles.empty() || !meta.found() || lostItemLocations(d) ||
        !readIloc(d, childBox(d, meta.payload() + 4, meta.end(), "iloc"), loc))
        return;
    std::vector<uint32_t> grid;
    for (const auto& ref : references(d, meta, "dimg"))
        if (ref.first == primary && ref.second.size() == tiles.size())
            grid = ref.second;
    struct Lying {
        uint64_t at, length;
        size_t place;
        bool operator<(const Lying& o) const { return at < o.at; }
    };
    std::map<uint32_t, const Item*> items;
    for (const Item& item : loc.items)
        if (item.method == 0 && !item.extents.empty())
            items.emplace(item.id, &item);
    std::vector<Lying> lying;
    for (size_t k = 0; k < grid.size(); ++k) {
        const auto item = items.find(grid[k]);
        if (item == items.end())
            return;
        uint64_t length = 0;
        for (const Extent& x : item->second->extents)
            length += x.length;
        lying.push_back({item->second->base + item->second->extents.front().offset, length, k});
    }
    if (lying.size() != tiles.size())
        return;
    std::sort(lying.begin(), lying.end());
    // Locations that overlap are no writer's: the damage reached them.
    for (size_t k = 1; k < lying.size(); ++k)
        if (lying[k - 1].length > lying[k].at - lying[k - 1].at)
            return;
    const std::set<uint32_t> isTile(tiles.begin(), tiles.end());
    std::map<uint32_t, Placed> byItem;
    std::vector<size_t> places;
    for (size_t i = 0; i < placed.size(); ++i)
        if (isTile.count(placed[i].item->id)) {
            byItem.emplace(placed[i].item->id, placed[i]);
            places.push_back(i);
        }
    if (places.size() != tiles.size() || byItem.size() != tiles.size())
        return;
    for (size_t k = 0; k < places.size(); ++k)
        placed[places[k]] = byItem.at(tiles[lying[k].place]);
}

}  // namespace

bool sampleKeepsShape(ByteReader& photo, ByteReader& sample) {
    const Box meta = childBox(sample, 0, sample.size(), "meta");
    const Box iinf = meta.found() ? childBox(sample, meta.payload() + 4, meta.end(), "iinf") : Box{};
    if (!iinf.found())
        return true;
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    const uint32_t primary = primaryItem(sample, meta, tileWidth, tileHeight, tiles);
    Grid grid;
    const bool gridPrimary = tileWidth > 0 && fileGrid(sample, grid);
    return primary == 0 || primary > INT32_MAX ||
           keepsPhotoShape(photo, sample, iinf.start + 4, int(primary), gridPrimary ? &grid : nullptr);
}

int picturesLeftOut(ByteReader& s, const Box& meta, const std::map<uint32_t, uint32_t>& types, uint32_t primary,
                    const std::vector<uint32_t>& cut) {
    std::map<uint32_t, uint32_t> madeInto;  // a picture's part -> the picture
    for (const auto& ref : references(s, meta, "dimg"))
        for (const uint32_t part : ref.second)
            madeInto.emplace(part, ref.first);
    std::set<uint32_t> thumbnails;
    for (const auto& ref : references(s, meta, "thmb"))
        thumbnails.insert(ref.first);
    std::set<uint32_t> lacking;
    for (const uint32_t id : cut) {
        const auto whole = madeInto.find(id);
        const uint32_t picture = whole == madeInto.end() ? id : whole->second;
        const auto type = types.find(picture);
        if (picture != primary && type != types.end() && isPicture(type->second) && !thumbnails.count(picture))
            lacking.insert(picture);
    }
    return int(lacking.size());
}

bool rebuildLikeSample(ByteReader& d, ByteReader& s, OutputFile& out, int& tileWidth, int& tileHeight,
                       int* lostRows, int* mendedTiles, int* lostPictures, bool* otherShape) {
    if (lostRows)
        *lostRows = 0;
    if (lostPictures)
        *lostPictures = 0;
    if (mendedTiles)
        *mendedTiles = 0;
    const Box meta = childBox(s, 0, s.size(), "meta");
    Box dMdat = mediaData(d);
    // The file's own layout: its media data may run past its end (a cut), its items with it.
    const bool own = &s == &d;
    const Box sMdat = own ? dMdat : mediaRun(s, childBox(s, 0, s.size(), "mdat"));
    // A photo whose media data header was wiped with its head: its media data lies where the
    // sample's does (the pictures are then measured where that puts them).
    if (!own && !dMdat.found() && sMdat.found() && sMdat.payload() < d.size())
        dMdat = {sMdat.start, std::min(sMdat.size, d.size() - sMdat.start), sMdat.header};
    const int64_t declaredEnd = own ? statedEnd(s, sMdat) : sMdat.end();
    if (!meta.found() || !sMdat.found() || !dMdat.found() || meta.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    const Box iloc = childBox(s, meta.payload() + 4, meta.end(), "iloc");
    const Box iinf = childBox(s, meta.payload() + 4, meta.end(), "iinf");
    Iloc loc;
    if (!iloc.found() || !iinf.found() || !readIloc(s, iloc, loc))
        return false;
    const std::map<uint32_t, uint32_t> types = itemTypes(s, iinf);

    std::vector<Placed> placed;
    if (!sampleItemsInOrder(loc, sMdat, declaredEnd, placed))
        return false;
    // An auxiliary picture (a depth or gain map) whose properties do not say what kind it
    // is makes the whole file unreadable to libheif: it is left out, as a picture lost. Its
    // bytes then lie between the items around it.
    std::vector<uint32_t> cut;
    for (const auto& ref : references(s, meta, "auxl"))
        if (ref.first <= INT32_MAX && propertyOf(s, meta.payload(), int(ref.first), "auxC") < 0 &&
            std::find(cut.begin(), cut.end(), ref.first) == cut.end()) {
            cut.push_back(ref.first);
            placed.erase(std::remove_if(placed.begin(), placed.end(),
                                        [&](const Placed& p) { return p.item->id == ref.first; }),
                         placed.end());
        }
    if (placed.empty())
        return false;
    std::vector<int64_t> gap(placed.size(), 0);  // the sample's bytes before each item
    for (size_t i = 1; i < placed.size(); ++i) {
        gap[i] = placed[i].at - (placed[i - 1].at + int64_t(placed[i - 1].length));
        if (gap[i] < 0)
            return false;  // items that share bytes
    }
    const int64_t firstAt = placed.front().at;
    // The primary picture's tiles, when it is a grid: a tile whose units were damaged may
    // keep the sample's length when the picture after it is where that length puts it.
    std::vector<uint32_t> tiles;
    const uint32_t primary = primaryItem(s, meta, tileWidth, tileHeight, tiles);
    if (tileWidth <= 0)
        tiles.clear();
    if (!own)
        takePhotoTileOrder(d, tiles, primary, placed);
    // Where each item lies in the sample, for the pictures whose own units were damaged.
    std::vector<int64_t> sampleAt(placed.size());
    for (size_t i = 0; i < placed.size(); ++i)
        sampleAt[i] = placed[i].at;
    std::vector<size_t> damaged;
    int64_t dPayloadEnd = 0;
    CutUnit lastUnit;
    if (!placeOnDamaged(d, s, dMdat, sMdat, types, tiles, primary, statedEnd(d, dMdat) > d.size(), gap, firstAt,
                        placed, damaged, dPayloadEnd, cut, lastUnit))
        return false;
    // A single picture the cut took the end of keeps the rows from its top that decode as
    // the whole picture's would; what it shows below them is lost.
    int pictureLostRows = 0;
    if (lastUnit.picture) {
        const Placed& p = placed.back();
        if (int64_t(p.length) > PhotoLimits::kHeicLargestPicture)
            return false;
        std::vector<uint8_t> bytes = d.bytesAt(p.at, size_t(p.length));
        const int64_t field = lastUnit.field - p.at;
        if (lastUnit.field >= 0 && field >= 0 && field + 4 <= int64_t(bytes.size()))
            for (int k = 0; k < 4; ++k)
                bytes[size_t(field + k)] = uint8_t(lastUnit.length >> (24 - 8 * k));
        int height = 0;
        const int kept = rowsBeforeCut(s, meta, primary, bytes, height);
        if (kept <= 0)
            return false;
        pictureLostRows = height - kept;
    }
    std::vector<uint8_t> head, tail;
    if (!sampleBytesWithLocations(s, meta, sMdat, loc, placed, dMdat.payload(), head, tail))
        return false;
    // A file cut short keeps the whole rows of its grid that it still holds (the longest
    // run of rows whose tiles all survive: a layout may store its first tile last), and
    // every other item that lies before the cut; the items it lost (and the tiles of the
    // rows left out) leave the header.
    Grid whole;
    int cutRows = 0;
    uint32_t keptHeight = 0;
    const bool tilesCut = std::any_of(cut.begin(), cut.end(), [&](uint32_t id) {
        return std::find(tiles.begin(), tiles.end(), id) != tiles.end();
    });
    if (tilesCut) {
        if (!fileGrid(s, whole) || whole.columns < 1 || tileHeight <= 0)
            return false;
        auto isCut = [&](uint32_t id) { return std::find(cut.begin(), cut.end(), id) != cut.end(); };
        const int gridRows = std::min(whole.rows, int(tiles.size() / size_t(whole.columns)));
        int firstRow = 0;
        for (int r = 0, run = 0; r < gridRows; ++r) {
            const auto row = tiles.begin() + std::ptrdiff_t(r) * whole.columns;
            run = std::none_of(row, row + whole.columns, isCut) ? run + 1 : 0;
            if (run > cutRows) {
                cutRows = run;
                firstRow = r - run + 1;
            }
        }
        const uint64_t top = uint64_t(firstRow) * uint32_t(tileHeight);
        const uint64_t bottom = std::min<uint64_t>(whole.height, uint64_t(firstRow + cutRows) * uint32_t(tileHeight));
        if (cutRows < 1 || cutRows >= whole.rows || bottom <= top)
            return false;
        keptHeight = uint32_t(bottom - top);
        if (!keepRows(s, meta, sMdat, loc, primary, cutRows, keptHeight, head, tail))
            return false;
        std::vector<uint32_t> band(tiles.begin() + std::ptrdiff_t(firstRow) * whole.columns,
                                   tiles.begin() + std::ptrdiff_t(firstRow + cutRows) * whole.columns);
        for (const uint32_t id : tiles)
            if (std::find(band.begin(), band.end(), id) == band.end() && !isCut(id))
                cut.push_back(id);
        tiles = band;
    }
    if (!cut.empty())
        leaveOutBroken(s, meta, primary, cut);
    if (!cut.empty()) {
        if (std::find(cut.begin(), cut.end(), primary) != cut.end() ||
            !dropLocations(iloc, loc, cut, sMdat, head, tail) || !dropEntries(s, iinf, cut, sMdat, head, tail) ||
            !dropReferences(s, childBox(s, meta.payload() + 4, meta.end(), "iref"), cut, sMdat, head, tail))
            return false;
    }
    const int64_t payloadLength = dPayloadEnd - dMdat.payload();

    // Not one tile of the photo's own left: nothing of it to keep.
    if (!damaged.empty() && damaged.size() * 2 > placed.size())
        return false;
    // The sample's turn and grid must be the photo's.
    Grid grid;
    const bool gridPrimary = tileWidth > 0 && fileGrid(s, grid);
    if (cutRows > 0)
        grid = whole;
    if (primary == 0 || primary > INT32_MAX)
        return false;
    if (!keepsPhotoShape(d, s, iinf.start + 4, int(primary), gridPrimary ? &grid : nullptr)) {
        if (otherShape)
            *otherShape = true;
        return false;
    }
    out.write(head.data(), head.size());
    const bool wide = sMdat.header == 16;
    if (!writeBoxHeader(out, "mdat", uint64_t(sMdat.header + payloadLength), wide))
        return false;
    int64_t from = dMdat.payload();
    if (!writeMendedTiles(d, s, out, placed, sampleAt, damaged, from))
        return false;
    if (mendedTiles)
        *mendedTiles = int(damaged.size());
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
        if (cutRows > 0)
            *lostRows = int(std::min<uint64_t>(grid.height, uint64_t(*lostRows) + grid.height - keptHeight));
    }
    if (lostRows && lastUnit.picture)
        *lostRows = pictureLostRows;
    if (lostPictures)
        *lostPictures = picturesLeftOut(s, meta, types, primary, cut);
    // A single picture the cut took the end of: its last unit states what is left of it.
    if (lastUnit.field >= 0) {
        const uint8_t length[4] = {uint8_t(lastUnit.length >> 24), uint8_t(lastUnit.length >> 16),
                                   uint8_t(lastUnit.length >> 8), uint8_t(lastUnit.length)};
        if (lastUnit.field < from || !appendRange(d, from, uint64_t(lastUnit.field - from), out) ||
            !out.write(length, sizeof length))
            return false;
        from = lastUnit.field + 4;
    }
    return appendRange(d, from, uint64_t(dPayloadEnd - from), out) && out.write(tail.data(), tail.size()) &&
           out.ok();
}

}  // namespace heic
