// Rebuilding the item locations of a HEIF file that no phone template knows, from the file
// alone. Its media data is read back into spans, in the order they lie: coded pictures
// (HEVC NAL units with 4-byte lengths, one picture ending where the next one's first slice
// or parameter sets begin) and the metadata blocks between them. Pictures are given to the
// picture items and blocks to the metadata items; grid descriptions are read from the idat
// box. Makers store pictures in different orders (by item, thumbnail first, a grid's first
// tile last), so each likely order is written and decoded: a grid's tiles must join, and
// a single picture must look like its thumbnail.
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"
#include "photo/heic/heic_tile_check.h"

#include "common/copy_range.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"

#include "common/iso_box.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace heic {

namespace {



// The NAL unit whose length field is at p, ending by `end`: a still picture's units are all
// of layer 0 and temporal level 0, which most bytes of a metadata block are not.
bool unitAt(ByteReader& f, int64_t p, int64_t end, uint32_t& length, int& type) {
    if (end - p < 6)
        return false;
    length = f.u32be(p);
    const uint8_t h0 = f.u8(p + 4), h1 = f.u8(p + 5);
    if (length < 2 || int64_t(length) > end - p - 4 || (h0 & 0x81) != 0 || h1 != 1)
        return false;
    type = h0 >> 1;
    return true;
}

// The bytes of the picture whose units start at p, 0 when none starts there. It ends where
// the next one begins (a first slice, or what leads a picture after a slice) or where no
// unit follows. `keyOnly` asks for a picture that can be decoded alone (the search for a
// picture inside a metadata block).
int64_t pictureAt(ByteReader& f, int64_t p, int64_t end, bool keyOnly, int64_t& budget) {
    int64_t q = p;
    bool slice = false;
    for (bool firstUnit = true;; firstUnit = false) {
        uint32_t length = 0;
        int type = 0;
        if (--budget < 0 || !unitAt(f, q, end, length, type))
            break;
        const bool vcl = type < 32;
        const bool firstSlice = vcl && length > 2 && (f.u8(q + 6) & 0x80) != 0;
        const bool leads = firstSlice || (type >= 32 && type <= 35) || type == 39 || (type >= 41 && type <= 44) ||
                           (type >= 48 && type <= 55);
        if (slice && leads)
            break;
        if (firstUnit && !leads)
            return 0;
        if (vcl && !slice && keyOnly && (type < 16 || type > 21))
            return 0;
        slice = slice || vcl;
        q += 4 + int64_t(length);
    }
    return slice ? q - p : 0;
}

bool xmpAt(ByteReader& f, int64_t p) { return f.fourccAt(p, "<?xp") || f.fourccAt(p, "<x:x"); }

bool allZero(ByteReader& f, int64_t at, int64_t length) {
    for (int64_t i = 0; i < length; ++i)
        if (f.u8(at + i) != 0)
            return false;
    return true;
}

}  // namespace

bool readSpans(ByteReader& f, int64_t from, int64_t end, std::vector<Span>& spans) {
    int64_t budget = PhotoLimits::kHeicUnitReads;
    for (int64_t p = from; p < end;) {
        if (stopped() || spans.size() > PhotoLimits::kHeicItems)
            return false;
        const int64_t length = pictureAt(f, p, end, false, budget);
        if (length > 0) {
            spans.push_back({p, length, true, false});
            p += length;
            continue;
        }
        // An XMP packet holds more than one of its own start tags.
        const bool xmp = xmpAt(f, p);
        int64_t q = p + 1;
        while (q < end && (xmp || !xmpAt(f, q)) && pictureAt(f, q, end, true, budget) == 0) {
            if (budget < 0 || stopped())
                return false;
            ++q;
        }
        if (!allZero(f, p, q - p))
            spans.push_back({p, q - p, false, xmp});
        p = q;
    }
    return true;
}

namespace {

// Where the item's data go in the rebuilt file: in the media data (method 0) or in idat.
struct Location {
    int method = 0;
    int64_t at = 0, length = 0;  // file position of a span, or offset inside idat
};

struct Layout {
    Box meta, iloc, mdat;
    uint32_t primary = 0;
    // Where the primary item was lost, its pitm's payload naming the one found again in its
    // place (empty when the pitm names it).
    Box pitm;
    std::vector<uint8_t> pitmPayload;
    std::vector<uint32_t> pictures;      // picture items, by ID
    std::vector<uint32_t> tiles;         // the primary grid's, in grid order
    std::map<uint32_t, Location> fixed;  // metadata and grid items
    std::vector<Span> pictureSpans;      // in the order they lie
};

// Items that `from` names with a reference of `type` in the iref box.
std::vector<uint32_t> references(ByteReader& f, const Box& iref, const char* type, uint32_t from) {
    std::vector<uint32_t> out;
    if (!iref.found())
        return out;
    const int idBytes = f.u8(iref.payload()) == 0 ? 2 : 4;
    auto id = [&](int64_t at) { return idBytes == 2 ? uint32_t(f.u16be(at)) : f.u32be(at); };
    for (int64_t p = iref.payload() + 4; p + 8 + idBytes + 2 <= iref.end();) {
        const IsoBox ref = entryBox(f, p, iref.end());
        if (!ref.ok() || ref.size < uint64_t(8 + idBytes + 2))
            break;
        if (f.fourccAt(p + 4, type) && id(p + 8) == from) {
            const int count = f.u16be(p + 8 + idBytes);
            for (int k = 0; k < count && p + 10 + idBytes + int64_t(k + 1) * idBytes <= ref.end; ++k)
                out.push_back(id(p + 10 + idBytes + int64_t(k) * idBytes));
            return out;
        }
        p = ref.end;
    }
    return out;
}

// What the file keeps of its items, and where the metadata items and grid descriptions lie.
bool readLayout(ByteReader& f, Layout& l, int& tileWidth, int& tileHeight) {
    l.meta = childBox(f, 0, f.size(), "meta");
    l.mdat = mediaData(f);
    if (!l.meta.found() || !l.mdat.found() || l.meta.size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    const int64_t children = l.meta.payload() + 4, metaEnd = l.meta.end();
    l.iloc = childBox(f, children, metaEnd, "iloc");
    const Box iinf = childBox(f, children, metaEnd, "iinf");
    l.pitm = childBox(f, children, metaEnd, "pitm");
    const Box idat = childBox(f, children, metaEnd, "idat");
    const Box iref = childBox(f, children, metaEnd, "iref");
    if (!l.iloc.found() || !iinf.found() || !l.pitm.found())
        return false;
    const std::map<uint32_t, uint32_t> types = itemTypes(f, iinf);
    l.primary = survivingPrimary(f, l.meta, types);
    const auto primaryType = types.find(l.primary);
    if (primaryType == types.end())
        return false;
    const int64_t pitmBytes = l.pitm.size - l.pitm.header;
    const uint32_t named = pitmBytes == 6 ? f.u16be(l.pitm.payload() + 4) : f.u32be(l.pitm.payload() + 4);
    if ((pitmBytes != 6 && pitmBytes != 8) || f.u8(l.pitm.payload()) != (pitmBytes == 6 ? 0 : 1) ||
        named != l.primary) {
        // Rewritten in its own bytes: version 0 with a 16-bit ID, 1 with a 32-bit one.
        if (pitmBytes == 6 && l.primary <= 0xFFFF)
            l.pitmPayload = {0, 0, 0, 0, uint8_t(l.primary >> 8), uint8_t(l.primary)};
        else if (pitmBytes == 8)
            l.pitmPayload = {1, 0, 0, 0, uint8_t(l.primary >> 24), uint8_t(l.primary >> 16), uint8_t(l.primary >> 8),
                             uint8_t(l.primary)};
        else
            return false;
    }

    std::vector<Span> spans;
    for (const Box& box : mediaBoxes(f, l.mdat))
        if (!readSpans(f, box.payload(), std::min(box.end(), f.size()), spans))
            return false;
    std::vector<Span> blocks[2];  // other metadata, XMP packets
    for (const Span& p : spans)
        (p.picture ? l.pictureSpans : blocks[p.xmp ? 1 : 0]).push_back(p);

    size_t used[2] = {0, 0};
    int64_t idatUsed = 0;
    const int64_t idatLength = idat.found() ? idat.size - idat.header : 0;
    for (const auto& [id, type] : types) {
        if (isCodedPicture(type)) {
            l.pictures.push_back(id);
        } else if (type == fourcc("grid")) {
            // Grid descriptions lie in idat one after the other: 8 bytes, 12 with 32-bit sizes.
            if (!idat.found())
                return false;
            const int64_t length = (f.u8(idat.payload() + idatUsed + 1) & 1) != 0 ? 12 : 8;
            if (idatUsed + length > idatLength)
                return false;
            l.fixed[id] = {1, idatUsed, length};
            idatUsed += length;
        } else if (type == fourcc("Exif") || type == fourcc("mime")) {
            const int kind = type == fourcc("mime") ? 1 : 0;
            if (used[kind] >= blocks[kind].size())
                return false;
            const Span& b = blocks[kind][used[kind]++];
            l.fixed[id] = {0, b.at, b.length};
        } else if (type != fourcc("iden")) {
            return false;  // an item whose data cannot be told apart
        }
    }
    if (idatUsed != idatLength || used[0] != blocks[0].size() || used[1] != blocks[1].size() ||
        l.pictures.size() != l.pictureSpans.size() || l.pictures.empty())
        return false;

    tileWidth = tileHeight = 0;
    if (primaryType->second == fourcc("grid")) {
        // The grid must be one its tiles make: libheif would compose a canvas of any size
        // a damaged description claims around them.
        l.tiles = references(f, iref, "dimg", l.primary);
        const Location& g = l.fixed[l.primary];
        const int64_t d = idat.payload() + g.at;
        const bool wide = g.length == 12;
        const uint64_t rows = f.u8(d + 2) + 1u, columns = f.u8(d + 3) + 1u;
        const uint64_t width = wide ? f.u32be(d + 4) : f.u16be(d + 4);
        const uint64_t height = wide ? f.u32be(d + 8) : f.u16be(d + 6);
        const int64_t ispe = l.tiles.empty() ? -1 : ispeOf(f, l.meta.payload(), int(l.tiles.front()));
        if (ispe < 0 || f.remaining(ispe) < 16 || l.tiles.size() != rows * columns)
            return false;
        const uint64_t w = f.u32be(ispe + 8), h = f.u32be(ispe + 12);
        if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX || width > columns * w || width <= (columns - 1) * w ||
            height > rows * h || height <= (rows - 1) * h)
            return false;
        // Each tile a picture item of its own: a damaged list may name one twice.
        std::vector<uint32_t> sorted = l.tiles;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            return false;
        for (uint32_t t : l.tiles)
            if (!std::binary_search(l.pictures.begin(), l.pictures.end(), t))
                return false;
        tileWidth = int(w);
        tileHeight = int(h);
    } else if (!isCodedPicture(primaryType->second)) {
        return false;
    }
    return true;
}

void putField(OutputFile& out, uint64_t v, int size) {
    if (size == 8)
        out.put64be(v);
    else
        out.put32be(uint32_t(v));
}

// The file with a new iloc box in place of the old one: `order` gives, for each picture
// span, the item it is.
bool writeFile(ByteReader& f, const Layout& l, const std::vector<uint32_t>& order, OutputFile& out) {
    if (order.size() != l.pictureSpans.size())
        return false;
    std::map<uint32_t, Location> where = l.fixed;
    for (size_t i = 0; i < order.size(); ++i)
        where[order[i]] = {0, l.pictureSpans[i].at, l.pictureSpans[i].length};
    const bool wideIds = where.rbegin()->first > 0xFFFF;
    int fieldSize = 4;
    int64_t ilocSize = 0, shift = 0;
    auto measure = [&] {
        ilocSize = 14 + (wideIds ? 4 : 2) + int64_t(where.size()) * ((wideIds ? 4 : 2) + 6 + 2 * fieldSize);
        // Media data after the meta box move with its new size.
        shift = l.meta.start < l.mdat.start ? ilocSize - l.iloc.size : 0;
    };
    measure();
    if (!std::all_of(where.begin(), where.end(), [&](const auto& w) {
            return uint64_t(w.second.at + (w.second.method == 0 ? shift : 0)) <= UINT32_MAX &&
                   uint64_t(w.second.length) <= UINT32_MAX;
        })) {
        fieldSize = 8;
        measure();
    }
    const int64_t metaSize = l.meta.size - l.iloc.size + ilocSize;
    if (l.meta.header == 8 && metaSize > int64_t(UINT32_MAX))
        return false;

    // The file's bytes in [from, to), with the pitm's payload rewritten where it lies there.
    auto copy = [&](int64_t from, int64_t to) {
        const int64_t at = l.pitm.payload(), end = at + int64_t(l.pitmPayload.size());
        if (l.pitmPayload.empty() || at < from || end > to)
            return appendRange(f, from, uint64_t(to - from), out);
        return appendRange(f, from, uint64_t(at - from), out) &&
               out.write(l.pitmPayload.data(), l.pitmPayload.size()) && appendRange(f, end, uint64_t(to - end), out);
    };
    if (!appendRange(f, 0, uint64_t(l.meta.start), out))
        return false;
    if (!writeBoxHeader(out, "meta", uint64_t(metaSize), l.meta.header != 8) || !copy(l.meta.payload(), l.iloc.start))
        return false;
    if (!writeBoxHeader(out, "iloc", uint64_t(ilocSize)))
        return false;
    out.put32be(wideIds ? 0x02000000 : 0x01000000);
    out.put8(uint8_t(fieldSize << 4 | fieldSize));
    out.put8(0);  // no base offset, no extent index
    if (wideIds)
        out.put32be(uint32_t(where.size()));
    else
        out.put16be(uint16_t(where.size()));
    for (const auto& [id, at] : where) {
        if (wideIds)
            out.put32be(id);
        else
            out.put16be(uint16_t(id));
        out.put16be(uint16_t(at.method));
        out.put16be(0);  // data reference: this file
        out.put16be(1);
        putField(out, uint64_t(at.method == 0 ? at.at + shift : at.at), fieldSize);
        putField(out, uint64_t(at.length), fieldSize);
    }
    return copy(l.iloc.end(), f.size()) && out.ok();
}

// Writes the file in that order and asks libheif for its picture, the grid's tiles joined.
bool writeAndDecode(ByteReader& f, const Layout& l, const std::vector<uint32_t>& order, OutputFile& out,
                    int tileWidth, int tileHeight) {
    // The seek hands what is buffered to the file, which libheif reads by its name.
    return !stopped() && out.truncate(0) && writeFile(f, l, order, out) && out.seek(out.tell()) &&
           decodesPrimaryImage(out.path(), tileWidth, tileHeight);
}

}  // namespace

bool lostItemLocations(ByteReader& f) {
    const Box meta = childBox(f, 0, f.size(), "meta");
    if (!meta.found() || !childBox(f, meta.payload() + 4, meta.end(), "iinf").found() || !mediaData(f).found())
        return false;
    const Box iloc = childBox(f, meta.payload() + 4, meta.end(), "iloc");
    if (!iloc.found() || iloc.size < iloc.header + 8)
        return iloc.found();
    // Wiped: no item, or field sizes no writer uses.
    const int64_t p = iloc.payload();
    const int version = f.u8(p);
    const uint8_t sizes = f.u8(p + 4), more = f.u8(p + 5);
    auto valid = [](int s) { return s == 0 || s == 4 || s == 8; };
    const uint32_t count = version < 2 ? f.u16be(p + 6) : f.u32be(p + 6);
    return version > 2 || count == 0 || !valid(sizes >> 4) || !valid(sizes & 15) || !valid(more >> 4) ||
           (version >= 1 && !valid(more & 15));
}

bool rebuildOwnLayout(ByteReader& f, OutputFile& out, int& tileWidth, int& tileHeight, bool wholeOnly) {
    Layout l;
    if (!readLayout(f, l, tileWidth, tileHeight))
        return false;
    // The orders makers store pictures in: by item; the other pictures (a thumbnail) before
    // the grid's tiles; after them.
    std::vector<uint32_t> others;
    for (uint32_t id : l.pictures)
        if (std::find(l.tiles.begin(), l.tiles.end(), id) == l.tiles.end())
            others.push_back(id);
    std::vector<std::vector<uint32_t>> orders = {l.pictures};
    // A single picture and its thumbnail: either may come first; the thumbnail must then
    // show the picture.
    const bool single = l.tiles.empty();
    if (single && l.pictures.size() > 1)
        orders.emplace_back(l.pictures.rbegin(), l.pictures.rend());
    // A grid's tiles lie together, in the order the grid names them or in their items'
    // order, either way round (writers number tiles as they lie or as the grid places them,
    // and some store the last first), the other pictures before or after them: a thumbnail
    // first, a depth map last, say. Each split of the others (in their items' order) is
    // tried, all first to all last; a file holds a few such pictures.
    std::vector<std::vector<uint32_t>> runs;
    if (!l.tiles.empty()) {
        std::vector<uint32_t> byItem = l.tiles;
        std::sort(byItem.begin(), byItem.end());
        for (const std::vector<uint32_t>& run : {l.tiles, byItem}) {
            runs.push_back(run);
            runs.emplace_back(run.rbegin(), run.rend());
        }
    }
    constexpr size_t kOthersSplit = 4;
    auto add = [&orders](std::vector<uint32_t> order) {
        if (std::find(orders.begin(), orders.end(), order) == orders.end())
            orders.push_back(std::move(order));
    };
    for (const std::vector<uint32_t>& run : runs) {
        if (others.size() <= kOthersSplit) {
            for (size_t before = others.size() + 1; before-- > 0;) {
                std::vector<uint32_t> order(others.begin(), others.begin() + std::ptrdiff_t(before));
                order.insert(order.end(), run.begin(), run.end());
                order.insert(order.end(), others.begin() + std::ptrdiff_t(before), others.end());
                add(std::move(order));
            }
        } else {
            std::vector<uint32_t> order = others;
            order.insert(order.end(), run.begin(), run.end());
            add(std::move(order));
            order = run;
            order.insert(order.end(), others.begin(), others.end());
            add(std::move(order));
        }
    }
    // An order whose every tile reads whole wins; else the first that libheif shows (a
    // tile the damage reached is then marked when the output is checked).
    std::vector<uint32_t> shown;
    auto tried = [&](const std::vector<uint32_t>& order) {
        if (!writeAndDecode(f, l, order, out, tileWidth, tileHeight) || (single && !thumbnailAgrees(out.path())))
            return false;
        if (shown.empty())
            shown = order;
        return checkTiles(out.path()).whole();
    };
    for (const std::vector<uint32_t>& order : orders) {
        if (tried(order))
            return true;
        if (single || stopped())
            continue;
        // The tiles shown, but out of their places: some makers store the first tile last.
        const int k = bestTileShift(out.path(), tileWidth, tileHeight);
        if (k <= 0)
            continue;
        std::vector<size_t> slot(l.tiles.size());
        for (size_t s = 0; s < l.tiles.size(); ++s)
            slot[s] = size_t(std::find(order.begin(), order.end(), l.tiles[s]) - order.begin());
        std::vector<uint32_t> shifted = order;
        for (size_t s = 0; s < l.tiles.size(); ++s)
            shifted[slot[(s + size_t(k)) % l.tiles.size()]] = l.tiles[s];
        if (tried(shifted))
            return true;
    }
    return !wholeOnly && !shown.empty() && writeAndDecode(f, l, shown, out, tileWidth, tileHeight);
}

}  // namespace heic
