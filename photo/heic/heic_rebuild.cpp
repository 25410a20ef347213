// Rebuilding a damaged HEIC's header around its surviving tiles, from the built-in
// templates or from a healthy sample of the same camera, and appending the tiles.
//
// The rebuilt file must open in libheif, so the written header differs from the
// template bytes in a few places: pitm names the grid item; the copied iinf and iref keep
// only the items the new item locations describe (n tiles and the grid); the meta,
// iloc and mdat sizes are the bytes actually written; the tiles sit in an mdat box.
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"
#include "photo/heic/heic_tile_check.h"

#include "common/copy_range.h"
#include "common/free_name.h"
#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "photo/engine/jpg_repair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <set>
#include <vector>

namespace heic {

namespace {

constexpr int kMdatHeaderSize = 8;

// The 24 bits of flags of the full box whose bytes b holds.
uint32_t flagsOf(const std::vector<uint8_t>& b) { return be32(b, 8) & 0xFFFFFF; }

void writeFtyp(BoxBuffer& b) {
    const OpenBox ftyp = b.beginBox("ftyp");
    b.raw("heic", 4);
    b.u32(0);
    b.raw("mif1heic", 8);
    b.endBox(ftyp);
}

// The handler box: 34 bytes with a two-byte empty name, or 33 with a one-byte one.
void writeHdlr(BoxBuffer& b, int size) {
    const OpenBox hdlr = b.beginFullBox("hdlr", 0, 0);
    b.u32(0);
    b.raw("pict", 4);
    b.zeros(size_t(size - 20));
    b.endBox(hdlr);
}

void writePitm(BoxBuffer& b, int primaryItem) {
    const OpenBox pitm = b.beginFullBox("pitm", 0, 0);
    b.u16(uint16_t(primaryItem));
    b.endBox(pitm);
}

// Everything of the meta box after its header and before its iinf box, appended to b. Order
// A keeps the source's handler length (the iinf offset 99 or 100 tells it); false when that
// offset is neither.
bool writeMetaPrefix(BoxBuffer& b, BoxOrder order, int iinfOffset, int primaryItem) {
    if (order == BoxOrder::A && iinfOffset != 99 && iinfOffset != 100)
        return false;
    b.u32(0);  // version and flags
    if (order == BoxOrder::B) {
        writeHdlr(b, 34);
        writePitm(b, primaryItem);
        return true;
    }
    writeHdlr(b, iinfOffset == 100 ? 34 : 33);
    const OpenBox dinf = b.beginBox("dinf");
    const OpenBox dref = b.beginFullBox("dref", 0, 0);
    b.u32(1);
    b.endBox(b.beginFullBox("url ", 0, 1));  // flags 1: the data is in this file
    b.endBox(dref);
    b.endBox(dinf);
    writePitm(b, primaryItem);
    return true;
}



// A metadata item the rebuilt header adds: the damaged file's Exif block or XMP packet, by
// its place in the engine's list.
struct AddedItem {
    int id = 0;
    bool xmp = false;
    int64_t length = 0;
};

// The item entry of an added item as phones write it: version 2, hidden, no name; XMP as a
// mime item of its content type.
void writeAddedEntry(BoxBuffer& b, const AddedItem& item) {
    const OpenBox infe = b.beginFullBox("infe", 2, 1);
    b.u16(uint16_t(item.id));
    b.u16(0);  // no protection
    b.raw(item.xmp ? "mime" : "Exif", 4);
    b.zeros(1);  // empty name
    if (item.xmp)
        b.raw("application/rdf+xml", 20);  // with its terminating zero
    b.endBox(infe);
}

// The iinf box with only the items in `keep`, then the `added` ones; false when the box
// cannot be read or the grid item is not among what is left.
bool rewriteIinf(ByteReader& src, int64_t start, int64_t size, const std::set<int>& keep, int gridItem,
                 const std::vector<AddedItem>& added, BoxBuffer& out) {
    if (size > PhotoLimits::kHeicRewrittenBoxBytes || size < 14)
        return false;
    const std::vector<uint8_t> box = src.bytesAt(start, size_t(size));
    const int version = box[8];
    int64_t p = version == 0 ? 14 : 16;
    std::vector<uint8_t> entries;
    int kept = 0;
    bool gridFound = false;
    while (p + 16 <= size) {
        const IsoBox entry = entryBox(src, start + p, start + size);
        const int64_t entrySize = int64_t(entry.size);
        if (!entry.ok() || entrySize < 16 || std::memcmp(&box[size_t(p) + 4], "infe", 4) != 0)
            break;
        const int infeVersion = box[p + 8];
        const int id = infeVersion == 3 ? int(be32(box, p + 12)) : int(box[p + 12] << 8 | box[p + 13]);
        if (keep.count(id)) {
            entries.insert(entries.end(), box.begin() + p, box.begin() + p + entrySize);
            ++kept;
            const int64_t typePos = p + (infeVersion == 3 ? 18 : 16);
            if (id == gridItem && infeVersion >= 2 && typePos + 4 <= p + entrySize &&
                std::memcmp(&box[typePos], "grid", 4) == 0)
                gridFound = true;
        }
        p += entrySize;
    }
    if (!gridFound)
        return false;
    const OpenBox iinf = out.beginFullBox("iinf", uint8_t(version), flagsOf(box));
    kept += int(added.size());
    if (version == 0)
        out.u16(uint16_t(kept));
    else
        out.u32(uint32_t(kept));
    out.raw(entries.data(), entries.size());
    for (const AddedItem& item : added)
        writeAddedEntry(out, item);
    return out.endBox(iinf);
}

// The iref box without references from or to items that are not kept, with each added item
// describing the grid (cdsc), appended to out; whether the grid item still names its tiles.
bool rewriteIref(ByteReader& src, int64_t start, int64_t size, const std::set<int>& keep, int gridItem,
                 const std::vector<AddedItem>& added, BoxBuffer& out) {
    bool gridTiles = false;
    if (size > PhotoLimits::kHeicRewrittenBoxBytes || size < 12)
        return false;
    const std::vector<uint8_t> box = src.bytesAt(start, size_t(size));
    const int idBytes = box[8] == 0 ? 2 : 4;
    auto readId = [&](int64_t at) {
        return idBytes == 2 ? int(box[at] << 8 | box[at + 1]) : int(be32(box, at));
    };
    auto putId = [&](int id) {
        if (idBytes == 2)
            out.u16(uint16_t(id));
        else
            out.u32(uint32_t(id));
    };
    const OpenBox iref = out.beginFullBox("iref", box[8], flagsOf(box));
    int64_t p = 12;
    while (p + 8 + idBytes + 2 <= size) {
        const IsoBox entry = entryBox(src, start + p, start + size);
        const int64_t refSize = int64_t(entry.size);
        if (!entry.ok() || refSize < 8 + idBytes + 2)
            break;
        const int from = readId(p + 8);
        const int count = box[p + 8 + idBytes] << 8 | box[p + 9 + idBytes];
        std::vector<int> targets;
        for (int i = 0; i < count; ++i) {
            const int64_t at = p + 10 + idBytes + int64_t(i) * idBytes;
            if (at + idBytes > p + refSize)
                break;
            const int to = readId(at);
            if (keep.count(to))
                targets.push_back(to);
        }
        if (keep.count(from) && !targets.empty()) {
            if (from == gridItem && std::memcmp(&box[p + 4], "dimg", 4) == 0)
                gridTiles = true;
            const OpenBox ref = out.beginBox(reinterpret_cast<const char*>(&box[size_t(p) + 4]));
            putId(from);
            out.u16(uint16_t(targets.size()));
            for (int to : targets)
                putId(to);
            out.endBox(ref);
        }
        p += refSize;
    }
    for (const AddedItem& item : added) {
        const OpenBox ref = out.beginBox("cdsc");
        putId(item.id);
        out.u16(1);
        putId(gridItem);
        out.endBox(ref);
    }
    return out.endBox(iref) && gridTiles;
}


// Whether the grid the header describes is one its n tiles can make: no more tiles than the
// file holds, and an output no larger than the tiles cover (nor a whole row or column of
// tiles larger). A damaged or hostile grid may claim 16000 square over a few dozen tiles;
// libheif would compose a canvas of that size around them.
// `g` receives the grid as the header describes it (before any cut) and `tileWidth` and
// `tileHeight` its tiles' size.
bool gridFitsTiles(ByteReader& src, const HeaderPlan& plan, int n, Grid& g, uint32_t& tileWidth,
                   uint32_t& tileHeight) {
    const int64_t idat = findType(src, plan.iinfType, "idat");
    const int64_t tileIspe = ispeOf(src, plan.iinfType, 1);
    if (!gridAt(src, idat, g) || tileIspe < 0 || src.remaining(tileIspe) < 16)
        return false;
    const int rows = plan.keptRows > 0 ? plan.keptRows : g.rows;
    const uint64_t height = plan.keptRows > 0 ? plan.keptHeight : g.height;
    tileWidth = src.u32be(tileIspe + 8);
    tileHeight = src.u32be(tileIspe + 12);
    if (tileWidth == 0 || tileHeight == 0 || rows * g.columns > n)
        return false;
    return g.width <= g.columns * uint64_t(tileWidth) && g.width > (g.columns - 1) * uint64_t(tileWidth) &&
           height <= rows * uint64_t(tileHeight) && height > (rows - 1) * uint64_t(tileHeight);
}

// An Exif block whose first directory lies inside it with at least one entry: a block the
// damage did not cut or wipe.
bool wholeExif(ByteReader& f, int64_t at, int64_t length) {
    if (!holdsItsKind(f, at, length, fourcc("Exif")))
        return false;
    const int64_t tiff = at + 4 + int64_t(f.u32be(at)), end = at + length;
    const bool little = f.u8(tiff) == 'I';
    const int64_t first = little ? f.u32le(tiff + 4) : f.u32be(tiff + 4);
    if (first < 8 || first > end - tiff - 2)
        return false;
    const int64_t entries = little ? f.u16le(tiff + first) : f.u16be(tiff + first);
    return entries > 0 && tiff + first + 2 + 12 * entries + 4 <= end;
}

// The bytes of the XMP packet at `at` up to the end of its closing tag (the packet trailer
// when it has one) and the white space after it, within `length`; 0 when it does not close
// there.
int64_t wholeXmp(ByteReader& f, int64_t at, int64_t length) {
    const bool wrapped = f.fourccAt(at, "<?xp");
    const char* closing = wrapped ? "<?xpacket end=" : "</x:xmpmeta>";
    const int64_t closingLength = int64_t(std::strlen(closing));
    const std::vector<uint8_t> b = f.bytesAt(at, size_t(length));
    const auto tag = std::search(b.begin(), b.end(), closing, closing + closingLength);
    if (tag == b.end())
        return 0;
    auto stop = tag + closingLength;
    if (wrapped) {
        static const char kEnd[] = "?>";
        stop = std::search(stop, b.end(), kEnd, kEnd + 2);
        if (stop == b.end())
            return 0;
        stop += 2;
    }
    while (stop != b.end() && (*stop == ' ' || *stop == '\n' || *stop == '\r' || *stop == '\t'))
        ++stop;
    return stop - b.begin();
}

// The Exif block and the XMP packet the damaged file's media data still holds whole, the
// first of each as phones write one: a header rebuilt around the tiles names them as items
// of their own.
std::vector<jpg_repair::HeicMetadataBlock> wholeMetadata(ByteReader& f) {
    std::vector<jpg_repair::HeicMetadataBlock> kept;
    const Box mdat = mediaData(f);
    if (!mdat.found())
        return kept;
    std::vector<Span> spans;
    // Spans read before the reads ran out are whole all the same.
    const int64_t end = std::min(mdat.end(), f.size());
    for (const Box& box : mediaBoxes(f, mdat))
        if (!readSpans(f, box.payload(), std::min(box.end(), end), spans))
            break;
    // In a file cut short, the block the cut ends may have lost its end.
    const bool cut = statedEnd(f, mdat) > f.size();
    bool exif = false, xmp = false;
    for (const Span& span : spans) {
        // A block larger than any header box is none a phone wrote; the XMP is read whole.
        const bool cutOff = cut && span.at + span.length >= end;
        if (span.picture || span.length > PhotoLimits::kHeicRewrittenBoxBytes || cutOff || stopped())
            continue;
        if (span.xmp && !xmp) {
            const int64_t length = wholeXmp(f, span.at, span.length);
            if (length > 0) {
                kept.push_back({span.at, length, true});
                xmp = true;
            }
        } else if (!span.xmp && !exif && wholeExif(f, span.at, span.length)) {
            kept.push_back({span.at, span.length, false});
            exif = true;
        }
    }
    return kept;
}

// The photo's pictures besides the grid that the rebuilt header cannot describe (it keeps
// only the grid and its tiles), as the file's own item list and references tell them: a
// thumbnail is not counted. The boxes are read from the item list on (the references follow
// it in every order phones write), up to the end of the meta box when its size still holds.
int picturesNotKept(ByteReader& src, const HeaderPlan& plan, const std::set<int>& keep, int gridItem) {
    int64_t start = 0, size = 0, metaStart = 0, metaSize = 0;
    if (!boxAt(src, plan.iinfType, start, size) || start < 12)
        return 0;
    int64_t end = src.size();
    if (plan.metaType >= 0 && boxAt(src, plan.metaType, metaStart, metaSize) && start > metaStart &&
        start + size <= metaStart + metaSize)
        end = metaStart + metaSize;
    const Box items{start - 12, end - (start - 12), 8};  // its children begin with the item list
    const std::map<uint32_t, uint32_t> types = itemTypes(src, Box{start, size, 8});
    std::vector<uint32_t> cut;
    for (const auto& item : types)
        if (!keep.count(int(item.first)))
            cut.push_back(item.first);
    return picturesLeftOut(src, items, types, uint32_t(gridItem), cut);
}

// The highest item number the source's item list holds, at least `gridItem`.
int highestItem(ByteReader& src, const HeaderPlan& plan, int gridItem) {
    int64_t start = 0, size = 0;
    if (!boxAt(src, plan.iinfType, start, size) || start < 12)
        return gridItem;
    const std::map<uint32_t, uint32_t> types = itemTypes(src, Box{start, size, 8});
    return types.empty() ? gridItem : std::max(gridItem, int(std::min<uint32_t>(types.rbegin()->first, 0xFFFF)));
}

}  // namespace

namespace {

// Tiles the damaged file holds whole, from the first one on, by the lengths the scan found.
int wholeTiles(const jpg_repair& engine) {
    ByteReader& f = gState.heicSourceFile;
    int64_t pos = firstTile(f);
    int n = 0;
    for (const int count = std::min(gState.heicTileCount, PhotoLimits::kHeicTiles); pos >= 0 && n < count; ++n) {
        const int64_t length = engine.tileOffsets[size_t(n)];
        if (length <= 4 || length > f.remaining(pos))
            break;
        pos += length;
    }
    return n;
}

// A file cut short has fewer tiles than any layout: its own grid (or the sample's) names
// the template, and the rows its whole tiles fill make a smaller picture of the same top.
// Tiles of a partial last row are left out.
void planCutGrid(const jpg_repair& engine, ByteReader& src, BoxOrder order, HeaderPlan& plan) {
    Grid g;
    const int64_t idat = findType(src, plan.iinfType, "idat");
    if (!gridAt(src, idat, g) || g.rows * g.columns > PhotoLimits::kHeicTiles)
        return;
    const int total = g.rows * g.columns;
    // The layouts of box order B count one picture more than the grid has tiles: the
    // thumbnail stored after them.
    const int counted = order == BoxOrder::B ? total + 1 : total;
    std::array<int, kLayoutCount> flags{};
    selectLayouts(counted, flags);
    const TemplateChoice choice = chooseTemplate(order, flags, plan.entryCount, counted, plan.fittingEntries);
    if (choice.itemCount == 0 || choice.tileEntries != total || choice.itemCount <= total)
        return;
    const int rows = std::min(wholeTiles(engine), gState.heicTileCount) / g.columns;
    if (rows < 1 || rows >= g.rows)
        return;
    const int64_t tileIspe = ispeOf(src, plan.iinfType, 1);
    const int64_t gridIspe = ispeOf(src, plan.iinfType, choice.itemCount);
    if (tileIspe < 0 || gridIspe < 0 || src.remaining(gridIspe) < 16)
        return;
    const uint32_t tileHeight = src.u32be(tileIspe + 12);
    const uint64_t height = uint64_t(tileHeight) * uint64_t(rows);
    if (tileHeight == 0 || height >= g.height)
        return;
    plan.itemCount = choice.itemCount;
    plan.tileEntries = rows * g.columns;
    plan.keptRows = rows;
    plan.keptHeight = uint32_t(height);
    plan.fullHeight = g.height;
    plan.gridIdat = idat;
    plan.gridIspe = gridIspe;
}

// The box at `type` with the cut grid's fields changed: the idat's row count and height,
// or the grid's ispe height.
bool appendPatched(ByteReader& src, int64_t start, int64_t size, const HeaderPlan& plan, OutputFile& out) {
    if (size > PhotoLimits::kHeicRewrittenBoxBytes)
        return false;
    std::vector<uint8_t> box = src.bytesAt(start, size_t(size));
    auto patch16 = [&](int64_t at, uint32_t v) {
        if (at < 0 || at + 2 > size)
            return false;
        box[size_t(at)] = uint8_t(v >> 8);
        box[size_t(at) + 1] = uint8_t(v);
        return true;
    };
    auto patch32 = [&](int64_t at, uint32_t v) { return patch16(at, v >> 16) && patch16(at + 2, v & 0xFFFF); };
    const int64_t idat = plan.gridIdat - 4 - start, ispe = plan.gridIspe - 4 - start;
    if (idat >= 0 && idat + 16 <= size) {
        box[size_t(idat) + 10] = uint8_t(plan.keptRows - 1);
        if (!patch16(idat + 14, plan.keptHeight))
            return false;
    }
    if (ispe >= 0 && ispe < size && !patch32(ispe + 16, plan.keptHeight))
        return false;
    return out.write(box.data(), box.size());
}

// The items the first n tiles of the media data are, in the order they lie: where the
// source's item locations still place the grid's tiles (items 1 to its tile count), the
// order they lie there, which a writer need not keep to the items' numbers; else 1..n, as
// the phones store them. False when a cut grid's whole rows would not be its first ones,
// the rows its header is cut to.
bool tilesAsTheyLie(ByteReader& src, const HeaderPlan& plan, int n, std::vector<int>& ids) {
    ids.clear();
    for (int k = 1; k <= n; ++k)
        ids.push_back(k);
    const Box meta = childBox(src, 0, src.size(), "meta");
    Iloc loc;
    if (!meta.found() || !readIloc(src, childBox(src, meta.payload() + 4, meta.end(), "iloc"), loc))
        return true;
    std::vector<uint32_t> grid;
    for (const auto& ref : references(src, meta, "dimg"))
        if (ref.first == uint32_t(plan.itemCount))
            grid = ref.second;
    struct Lying {
        uint64_t at, length;
        uint32_t id;
        bool operator<(const Lying& o) const { return at < o.at; }
    };
    const std::set<uint32_t> inGrid(grid.begin(), grid.end());
    std::vector<Lying> lying;
    for (const Item& item : loc.items) {
        if (item.method != 0 || item.extents.empty() || !inGrid.count(item.id))
            continue;
        uint64_t length = 0;
        for (const Extent& x : item.extents)
            length += x.length;
        lying.push_back({item.base + item.extents.front().offset, length, item.id});
    }
    std::sort(lying.begin(), lying.end());
    std::vector<uint32_t> numbers = grid;
    std::sort(numbers.begin(), numbers.end());
    if (grid.empty() || size_t(n) > grid.size() || lying.size() != grid.size() || numbers.front() != 1 ||
        numbers.back() != grid.size() || std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        return true;
    // Locations that overlap are no writer's: the damage reached them.
    for (size_t k = 1; k < lying.size(); ++k)
        if (lying[k - 1].length > lying[k].at - lying[k - 1].at)
            return true;
    for (int k = 0; k < n; ++k)
        ids[size_t(k)] = int(lying[size_t(k)].id);
    if (plan.keptRows <= 0)
        return true;
    std::vector<uint32_t> first(grid.begin(), grid.begin() + n), kept(ids.begin(), ids.end());
    std::sort(first.begin(), first.end());
    std::sort(kept.begin(), kept.end());
    return first == kept;
}

// The item boxes the header keeps, from `src` into `out`: iinf and iref with only the tiles
// `ids` and the grid, iprp and idat as they are (with a cut grid's fields changed).
bool copyItemBoxes(ByteReader& src, const HeaderPlan& plan, BoxOrder order, const std::vector<int>& ids,
                   const std::vector<AddedItem>& added, OutputFile& out) {
    auto write = [&out](const BoxBuffer& b) { return out.write(b.bytes.data(), b.bytes.size()); };
    const int gridItem = plan.itemCount;
    std::set<int> keep(ids.begin(), ids.end());
    keep.insert(gridItem);
    const int64_t from = order == BoxOrder::A ? 0 : plan.metaType;
    for (const char* type : {"iinf", "iref", "iprp", "idat"}) {
        const int64_t at = findType(src, from, type);
        if (stopped())
            return false;
        int64_t start = 0, size = 0;
        // Without any one of them libheif cannot show the picture: items, the grid's
        // tiles, their decoder set-up, the grid description.
        if (at < 0 || !boxAt(src, at, start, size))
            return false;
        if (std::strcmp(type, "iinf") == 0) {
            BoxBuffer iinf;
            if (!rewriteIinf(src, start, size, keep, gridItem, added, iinf))
                return false;
            write(iinf);
        } else if (std::strcmp(type, "iref") == 0) {
            BoxBuffer iref;
            const bool gridTiles = rewriteIref(src, start, size, keep, gridItem, added, iref);
            write(iref);
            if (!gridTiles)
                return false;
        } else if (plan.keptRows > 0) {
            if (!appendPatched(src, start, size, plan, out))
                return false;
        } else if (!appendRange(src, start, uint64_t(size), out)) {
            return false;
        }
    }
    return true;
}

// Item locations: the added metadata items and then the tiles `ids` back to back in the
// mdat box that follows, in the order they lie, with the lengths the searches and the tile
// scan recorded, then the grid in idat.
bool writeItemLocations(const jpg_repair& engine, const std::vector<int>& ids, int gridItem,
                        const std::vector<AddedItem>& added, OutputFile& out) {
    const int n = int(ids.size());
    const OpenBox iloc = beginBox(out, "iloc");
    const int items = n + 1 + int(added.size());
    const int64_t ilocSize = 16 + 16 * int64_t(items);
    if (iloc.start < 0)
        return false;
    out.put32be(0x01000000);
    out.put8(0x44);
    out.put8(0x00);
    out.put16be(uint16_t(items));
    int64_t offset = iloc.start + ilocSize + kMdatHeaderSize;
    // One extent in the mdat that follows, back to back with the one before.
    auto inMdat = [&](int id, int64_t length) {
        if (offset + length > int64_t(UINT32_MAX))
            return false;
        out.put16be(uint16_t(id));
        out.put16be(0);
        out.put16be(0);
        out.put16be(1);
        out.put32be(uint32_t(offset));
        out.put32be(uint32_t(length));
        offset += length;
        return true;
    };
    for (const auto& item : added)
        if (!inMdat(item.id, item.length))
            return false;
    for (int k = 1; k <= n; ++k) {
        const int64_t length = engine.tileOffsets[size_t(k - 1)];
        if (stopped() || length <= 4 || !inMdat(ids[size_t(k - 1)], length))
            return false;
    }
    out.put16be(uint16_t(gridItem));
    out.put16be(1);  // construction method 1: in idat
    out.put16be(0);
    out.put16be(1);
    out.put32be(0);
    out.put32be(8);
    return out.tell() - iloc.start == ilocSize && endBox(out, iloc);
}

// Writes the header from `src` into gState.heicOutputFile; false when nothing usable
// could be written. `iinfOffset` is the recorded offset that picks the order-A prefix; it
// is used up here. `photo` is the damaged file when `src` is a sample.
bool writeHeader(jpg_repair& engine, ByteReader& src, int& iinfOffset, ByteReader* photo = nullptr,
                 bool* otherShape = nullptr) {
    GlobalState& s = gState;
    OutputFile& out = s.heicOutputFile;
    const int recordedOffset = iinfOffset;
    iinfOffset = 0;
    BoxOrder order;
    if (!chosenOrder(order))
        return false;
    const HeaderPlan plan = planHeader(engine, src, order);
    if (plan.itemCount == 0)
        return false;
    const int n = plan.tileEntries;
    Grid g;
    uint32_t tileWidth = 0, tileHeight = 0;
    if (!gridFitsTiles(src, plan, n, g, tileWidth, tileHeight))
        return false;
    // A sample's grid or turn that would turn the photo or give it another size is no
    // guess worth keeping.
    if (photo && !keepsPhotoShape(*photo, src, plan.iinfType, plan.itemCount, &g)) {
        if (otherShape)
            *otherShape = true;
        return false;
    }
    engine.heicSampleTileWidth = photo ? int32_t(tileWidth) : 0;
    engine.heicSampleTileHeight = photo ? int32_t(tileHeight) : 0;
    Grid sampleGrid;
    engine.heicTurnedColumns = photo && gridUntold(*photo, src, sampleGrid) ? sampleGrid.rows : 0;
    engine.heicLostRows = plan.keptRows > 0 ? int32_t(plan.fullHeight - plan.keptHeight) : 0;
    const int gridItem = plan.itemCount;
    // The damaged file's own Exif and XMP, whoever gave the header: a sample's would tell
    // another photo's camera and date.
    std::vector<jpg_repair::HeicMetadataBlock> metadata = wholeMetadata(photo ? *photo : src);
    // Numbered past every item of the source's list: the properties of a dropped picture
    // (its thumbnail's size and decoder set-up) stay tied to its number in the copied iprp.
    const int firstAdded = highestItem(src, plan, gridItem) + 1;
    if (firstAdded + int(metadata.size()) > 0x10000)
        metadata.clear();
    std::vector<AddedItem> added;
    for (const jpg_repair::HeicMetadataBlock& block : metadata)
        added.push_back({firstAdded + int(added.size()), block.xmp, block.length});
    std::vector<int> ids;
    if (!tilesAsTheyLie(src, plan, n, ids))
        return false;
    std::set<int> keep(ids.begin(), ids.end());
    keep.insert(gridItem);
    auto write = [&out](const BoxBuffer& b) { return out.write(b.bytes.data(), b.bytes.size()); };
    BoxBuffer ftyp, prefix;
    if (!writeMetaPrefix(prefix, order, recordedOffset, gridItem))
        return false;
    writeFtyp(ftyp);
    write(ftyp);
    const OpenBox meta = beginBox(out, "meta");
    write(prefix);
    if (!copyItemBoxes(src, plan, order, ids, added, out) || !writeItemLocations(engine, ids, gridItem, added, out) ||
        !endBox(out, meta) || !out.ok())
        return false;
    engine.heicTileEntries = n;
    engine.heicMetadata = std::move(metadata);
    // A sample's item list names its own pictures, not the photo's.
    engine.heicLostPictures = photo ? 0 : picturesNotKept(src, plan, keep, gridItem);
    return true;
}

// Opens gState.heicOutputFile as <work>/HEIC_Repaired/<name>, or <name> with the next free
// "(k)" before its suffix when an earlier file of the run (or anything else) holds the
// name; `name` receives the one used. False when it cannot be made or would be one of the
// inputs.
bool openOutput(QString& name, std::initializer_list<QString> inputs) {
    const QString work = gState.workFolderPath;
    if (work.isEmpty() || name.isEmpty())
        return false;
    QDir dir(work);
    QString folder = dir.mkpath(QStringLiteral("HEIC_Repaired")) ? dir.absoluteFilePath(QStringLiteral("HEIC_Repaired"))
                                                                  : dir.absolutePath();
    const QFileInfo wanted(name);
    const QString suffix = wanted.suffix().isEmpty() ? QString() : QLatin1Char('.') + wanted.suffix();
    name = freename::FreeName(
        name, [&](int k) { return wanted.completeBaseName() + QStringLiteral("(%1)").arg(k) + suffix; }, 1, INT_MAX,
        [&](const QString& n) { return freename::PathTaken(folder + QLatin1Char('/') + n); });
    if (name.isEmpty())
        return false;
    const QString path = folder + QLatin1Char('/') + name;
    for (const QString& in : inputs) {
        const QString canon = QFileInfo(in).canonicalFilePath();
        if (!canon.isEmpty() && canon == QFileInfo(path).canonicalFilePath())
            return false;
    }
    return gState.heicOutputFile.open(path);
}

// A rebuild that wrote nothing usable leaves no file behind.
QString finishHeader(bool ok, const QString& name) {
    OutputFile& out = gState.heicOutputFile;
    if (ok)
        return name;
    if (out.isOpen()) {
        const QString path = out.path();
        out.close();
        QFile::remove(path);
    }
    return QString();
}

}  // namespace

bool chosenOrder(BoxOrder& order) {
    if (gState.heicBoxOrderA == 1)
        order = BoxOrder::A;
    else if (gState.heicBoxOrderB == 1)
        order = BoxOrder::B;
    else
        return false;
    return true;
}

HeaderPlan planHeader(const jpg_repair& engine, ByteReader& src, BoxOrder order) {
    HeaderPlan plan;
    const int64_t size = src.size();
    for (int64_t p = 0; p < size; ++p) {
        if (stopped())
            return {};
        if (src.fourccAt(p, "meta"))
            plan.metaType = p;
        if (src.fourccAt(p, "iinf")) {
            plan.iinfType = p;
            break;
        }
    }
    if (plan.iinfType < 0 || (order == BoxOrder::B && plan.metaType < 0))
        return {};
    plan.entryCount = jpg_repair::ReadUInt16(src.window(plan.iinfType + 8, 2), engine.byteSwap);
    int64_t iinfStart = 0, iinfSize = 0;
    if (boxAt(src, plan.iinfType, iinfStart, iinfSize))
        plan.fittingEntries = entriesThatFit(iinfSize);
    const int tiles = std::min(gState.heicTileCount, PhotoLimits::kHeicTiles);
    const TemplateChoice choice = chooseTemplate(order, gState.heicLayoutFlags, plan.entryCount, gState.heicTileCount,
                                                 plan.fittingEntries);
    // Tiles are items 1..n below the grid item, each with a recorded length.
    if (choice.itemCount == 0 || choice.tileEntries < 1 || choice.tileEntries > tiles ||
        choice.tileEntries >= choice.itemCount) {
        planCutGrid(engine, src, order, plan);
        return plan;
    }
    plan.itemCount = choice.itemCount;
    plan.tileEntries = choice.tileEntries;
    return plan;
}

}  // namespace heic

// The analysis decides which rebuild a file gets, so it lives beside them: the tile and box
// scans it starts from know nothing of the rebuilds.
int jpg_repair::AnalyseHeic(QString path) {
    GlobalState& s = gState;
    s.heicLayoutFlags.fill(0);
    // The box order belongs to this file: one left by a file that was not rebuilt must
    // not pick this one's template.
    s.heicBoxOrderA = 0;
    s.heicBoxOrderB = 0;
    if (!heic::scanTiles(*this, s.heicSourceFile, path))
        return 0;
    heic::selectLayouts(s.heicTileCount, s.heicLayoutFlags);
    // A tile count no layout has may still be a cut file whose own header names its grid;
    // when it is not, no box order is left behind.
    const bool layout =
        std::find(s.heicLayoutFlags.begin(), s.heicLayoutFlags.end(), 1) != s.heicLayoutFlags.end();
    // A file no template knows may still keep its own items and pictures.
    if (!layout && s.heicTileCount == 0)
        return heic::lostItemLocations(s.heicSourceFile) || heic::cutShort(s.heicSourceFile) ? 1 : 0;
    const int iinfBefore = s.heicIinfOffset;
    const int64_t walkBefore = heicOffset;
    heic::BoxOrder order;
    // The order-A meta prefix exists for the two handler lengths phones write. Only a file
    // that a template can rebuild is accepted; the others go to the Advance Repair with a
    // sample.
    const bool accepted = heic::walkBoxes(*this, s.heicSourceFile, heicFileSize, s.heicIinfOffset, &order) &&
                          (order != heic::BoxOrder::A || s.heicIinfOffset == 99 || s.heicIinfOffset == 100) &&
                          heic::planHeader(*this, s.heicSourceFile, order).itemCount != 0;
    if (!accepted && !layout) {
        s.heicBoxOrderA = 0;
        s.heicBoxOrderB = 0;
        s.heicIinfOffset = iinfBefore;
        heicOffset = walkBefore;
    }
    // A hole in the media data breaks the chain of tiles before the grid's count, however
    // few rows lie before it: the file's own header still places the tiles after it.
    heic::Grid own;
    const bool holed = !accepted && heic::fileGrid(s.heicSourceFile, own) &&
                       s.heicTileCount < own.rows * own.columns;
    return accepted || holed || heic::lostItemLocations(s.heicSourceFile) || heic::cutShort(s.heicSourceFile) ? 1 : 0;
}

QString jpg_repair::RebuildHeicFromTemplate(QString path) {
    GlobalState& s = gState;
    heicTileEntries = 0;
    heicOutputComplete = false;
    heicSampleTileWidth = heicSampleTileHeight = heicTurnedColumns = heicLostRows = heicMendedTiles = heicLostPictures = 0;
    heicMetadata.clear();
    QString name = QFileInfo(path).completeBaseName() + QStringLiteral(".heic");
    if (!s.heicSourceFile.isOpen() || !heic::openOutput(name, {path}))
        return heic::finishHeader(false, name);
    OutputFile& out = s.heicOutputFile;
    // A file that keeps its own header, whose chain of tiles breaks before its grid's count:
    // a hole in the media data, or a cut. Its own layout keeps every tile the damage did not
    // touch (the templates would keep only the rows before it), and a cut single picture
    // what is left of it.
    heic::Grid own;
    int tileWidth = 0, tileHeight = 0, lostRows = 0, lostPictures = 0;
    if (((heic::fileGrid(s.heicSourceFile, own) && s.heicTileCount < own.rows * own.columns) ||
         heic::cutShort(s.heicSourceFile)) &&
        heic::rebuildLikeSample(s.heicSourceFile, s.heicSourceFile, out, tileWidth, tileHeight, &lostRows, nullptr,
                                &lostPictures)) {
        heicOutputComplete = true;
        heicLostRows = lostRows;
        heicLostPictures = lostPictures;
        return name;
    }
    if (!out.truncate(0))
        return heic::finishHeader(false, name);
    // A file that lost only its item locations keeps every item in its own layout (Exif,
    // XMP, thumbnail and all); a template keeps only the picture.
    const bool ownFirst = heic::lostItemLocations(s.heicSourceFile);
    if (ownFirst && heic::rebuildOwnLayout(s.heicSourceFile, out, tileWidth, tileHeight)) {
        heicOutputComplete = true;
        heicSampleTileWidth = tileWidth;
        heicSampleTileHeight = tileHeight;
        return name;
    }
    if (stopped() || !out.truncate(0))
        return heic::finishHeader(false, name);
    if (heic::writeHeader(*this, s.heicSourceFile, s.heicIinfOffset))
        return name;
    // No template fits: the file's own items and pictures, found again in its media data.
    heicLostRows = 0;
    heicOutputComplete = !ownFirst && !stopped() && out.truncate(0) &&
                         heic::rebuildOwnLayout(s.heicSourceFile, out, tileWidth, tileHeight);
    heicSampleTileWidth = tileWidth;
    heicSampleTileHeight = tileHeight;
    return heic::finishHeader(heicOutputComplete, name);
}

QString jpg_repair::RebuildHeicFromSample(QString damagedPath, QString samplePath) {
    GlobalState& s = gState;
    heicTileEntries = 0;
    heicSampleTileWidth = heicSampleTileHeight = heicTurnedColumns = heicLostRows = heicMendedTiles = heicLostPictures = 0;
    heicMetadata.clear();
    sampleMisfit = SampleMisfit::None;
    // The header comes from the sample, so its order is the one to use, not one left by
    // an earlier file.
    s.heicBoxOrderA = 0;
    s.heicBoxOrderB = 0;
    ByteReader sample;  // opened once: its box walk and the header copy both read it
    const bool sampleOpen = sample.open(samplePath) && sample.size() > 0;
    if (sampleOpen)
        heic::walkBoxes(*this, sample, sample.size(), s.heicSampleIinfOffset);
    QString name = QFileInfo(damagedPath).fileName();
    const bool outputOpen = heic::openOutput(name, {damagedPath, samplePath});
    CountHeicTiles(damagedPath);
    heicOutputComplete = false;
    if (!sampleOpen || !outputOpen || !s.heicSourceFile.isOpen())
        return heic::finishHeader(false, name);
    int iinfOffset = s.heicSampleIinfOffset;
    s.heicSampleIinfOffset = 0;
    OutputFile& out = s.heicOutputFile;
    int tileWidth = 0, tileHeight = 0, lostRows = 0;
    int mended = 0, lostPictures = 0;
    // A sample, even of the same phone, may store its tiles in another order than the
    // photo: where the photo keeps its item locations, the sample's layout takes its order;
    // a grid that lost only them is first taken in its own layout, in the order where its
    // tiles join and each reads whole (else the sample's lengths may keep more of a
    // damaged tile). A sample of another shape is refused all the same.
    if (!stopped() && out.truncate(0) && heic::lostItemLocations(s.heicSourceFile) &&
        heic::sampleKeepsShape(s.heicSourceFile, sample) &&
        heic::rebuildOwnLayout(s.heicSourceFile, out, tileWidth, tileHeight, true) && tileWidth > 0) {
        heicOutputComplete = true;
        heicSampleTileWidth = tileWidth;
        heicSampleTileHeight = tileHeight;
        return name;
    }
    // Then the sample's own layout, whoever made it, as long as it keeps the photo's
    // shape: it keeps every tile in its place and every item the photo still holds (Exif,
    // XMP, thumbnail), each from the photo's own bytes; the templates keep only the picture.
    tileWidth = tileHeight = 0;
    bool otherShape = false;
    heicOutputComplete = !stopped() && out.truncate(0) &&
                         heic::rebuildLikeSample(s.heicSourceFile, sample, out, tileWidth, tileHeight, &lostRows, &mended,
                                                 &lostPictures, &otherShape);
    heic::Grid sampleGrid;
    heicTurnedColumns =
        heicOutputComplete && tileWidth > 0 && heic::gridUntold(s.heicSourceFile, sample, sampleGrid) ? sampleGrid.rows
                                                                                                     : 0;
    heicMendedTiles = heicOutputComplete ? mended : 0;
    heicLostPictures = heicOutputComplete ? lostPictures : 0;
    heicSampleTileWidth = tileWidth;
    heicSampleTileHeight = tileHeight;
    heicLostRows = heicOutputComplete ? lostRows : 0;
    if (!heicOutputComplete && !stopped() && out.truncate(0) &&
        heic::writeHeader(*this, sample, iinfOffset, &s.heicSourceFile, &otherShape))
        return name;
    // A sample that would show the photo turned or in another size is refused as a JPEG
    // sample of another size is, and says so.
    if (!heicOutputComplete && !stopped() && (otherShape || !heic::sampleKeepsShape(s.heicSourceFile, sample)))
        sampleMisfit = SampleMisfit::Size;
    return heic::finishHeader(heicOutputComplete, name);
}

bool jpg_repair::TakeWholeHeic(QString path) {
    heicTakenWhole = heicNotChecked = false;
    if (!heic::decodesPrimaryImage(path))
        return false;
    ByteReader in;
    QString name = QFileInfo(path).fileName();
    OutputFile& out = gState.heicOutputFile;
    const bool opened = in.open(path) && in.size() > 0 && heic::openOutput(name, {path});
    // A layout the tile reader cannot follow, or a tile it could not read, is not checked:
    // libheif's silence is no word that the photo is whole.
    const heic::TileHealth health = opened ? heic::checkTiles(in) : heic::TileHealth();
    const bool copied = opened && !stopped() && appendRange(in, 0, uint64_t(in.size()), out);
    const QString outPath = out.path();
    if (!(out.close() && copied)) {
        if (opened)
            QFile::remove(outPath);
        return false;
    }
    gState.repairedFiles.append(name);
    gState.picturesLost.remove(name);
    if (health.read && !health.hurt.empty()) {
        gState.rowsLost.insert(name, std::max(1, health.lostRows));
    } else {
        gState.rowsLost.remove(name);
        heicTakenWhole = health.whole();
        heicNotChecked = !heicTakenWhole;
    }
    return true;
}
