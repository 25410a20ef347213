// Reading a HEIF file's boxes, items and item properties: what the rebuilds, the decode
// check and the analysis ask of a header, kept apart so that none of them reaches into
// another for it.
#include "photo/heic/heic_items.h"

#include "common/iso_box.h"
#include "photo/state/jpeg_limits.h"
#include "photo/state/global_state.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <vector>

namespace heic {

// The header comes from the one reader; a box that runs past the end given is no box here.
IsoBox entryBox(ByteReader& f, int64_t p, int64_t end) {
    const IsoBox box = readBoxHeader(f, p, end);
    return box.ok() && box.header == 8 && !box.toEnd && !box.cut ? box : IsoBox{};
}

Box childBox(ByteReader& f, int64_t from, int64_t end, const char* type) {
    for (int64_t p = from; p + 8 <= end && !stopped();) {
        const IsoBox box = readBoxHeader(f, p, end);
        if (!box.ok() || box.cut)
            return {};
        if (f.fourccAt(box.typePos(), type))
            return {p, box.end - p, box.header};
        p = box.end;
    }
    return {};
}

Box mediaRun(ByteReader& f, Box m) {
    // A writer may give each item (a picture, its thumbnail, a metadata block) a media data
    // box of its own; the item locations are file offsets, so the boxes read as one.
    for (int64_t p = m.end(); m.found() && p + 8 <= f.size() && !stopped();) {
        const IsoBox box = readBoxHeader(f, p, f.size());
        if (!box.ok() || !f.fourccAt(box.typePos(), "mdat") || box.end <= p)
            break;
        m.size = box.end - m.start;
        p = box.end;
    }
    return m;
}

std::vector<Box> mediaBoxes(ByteReader& f, const Box& run) {
    std::vector<Box> boxes;
    for (int64_t p = run.start; run.found() && p + 8 <= run.end() && !stopped();) {
        const IsoBox box = readBoxHeader(f, p, f.size());
        if (!box.ok() || box.end <= p)
            break;
        boxes.push_back({p, std::min(box.end, run.end()) - p, box.header});
        p = box.end;
    }
    return boxes;
}

Box mediaData(ByteReader& f) {
    Box m = childBox(f, 0, f.size(), "mdat");
    if (m.found())
        return mediaRun(f, m);
    for (int64_t p = 4; p + 4 <= f.size() && !stopped(); ++p) {
        if (!f.fourccAt(p, "mdat"))
            continue;
        const IsoBox box = readBoxHeader(f, p - 4, f.size());
        if (box.ok())
            return mediaRun(f, {box.start, box.end - box.start, box.header});
    }
    return {};
}

int64_t statedEnd(ByteReader& f, const Box& mdat) {
    if (!mdat.found() || mdat.end() != f.size())
        return mdat.end();
    // Only the last box of a run can run past the end of the file.
    const std::vector<Box> boxes = mediaBoxes(f, mdat);
    const Box last = boxes.empty() ? mdat : boxes.back();
    const uint64_t size = last.header == 16 ? f.u64be(last.start + 8) : f.u32be(last.start);
    return size > uint64_t(last.size) && size <= uint64_t(INT64_MAX - last.start) ? last.start + int64_t(size)
                                                                                   : mdat.end();
}

bool cutShort(ByteReader& f) {
    return childBox(f, 0, f.size(), "meta").found() && statedEnd(f, mediaData(f)) > f.size();
}

std::map<uint32_t, uint32_t> itemTypes(ByteReader& f, const Box& iinf) {
    std::map<uint32_t, uint32_t> types;
    const int64_t first = iinf.payload() + (f.u8(iinf.payload()) == 0 ? 6 : 8);
    for (int64_t p = first; p + 8 <= iinf.end() && types.size() < PhotoLimits::kHeicItems;) {
        const IsoBox entry = entryBox(f, p, iinf.end());
        if (!entry.ok())
            break;
        const int version = f.u8(p + 8);
        if (f.fourccAt(p + 4, "infe") && version >= 2)
            types[version == 2 ? f.u16be(p + 12) : f.u32be(p + 12)] = f.u32be(p + (version == 2 ? 16 : 18));
        p = entry.end;
    }
    return types;
}

bool isCodedPicture(uint32_t type) {
    return type == 0x68766331 || type == 0x68657631;  // hvc1, hev1
}

bool isPicture(uint32_t type) {
    for (const uint32_t kind : {fourcc("av01"), fourcc("grid"), fourcc("iden"), fourcc("iovl"), fourcc("tmap"),
                                fourcc("jpeg"), fourcc("j2k1"), fourcc("unci")})
        if (type == kind)
            return true;
    return isCodedPicture(type);
}

int64_t findType(ByteReader& src, int64_t from, const char* type) {
    const int64_t size = src.size();
    for (int64_t p = from; p < size; ++p) {
        if (stopped())
            return -1;
        if (src.fourccAt(p, type))
            return p;
    }
    return -1;
}

// The box whose type field is at `type`, when its size fits in the file: start and size.
// Its payload is rewritten behind an 8-byte header, so a 64-bit size or a box that runs
// to the end of the file is refused.
bool boxAt(ByteReader& src, int64_t type, int64_t& start, int64_t& size) {
    const IsoBox box = readBoxHeader(src, type - 4, src.size());
    start = box.start;
    size = int64_t(box.size);
    return box.ok() && box.header == 8 && !box.toEnd && !box.cut;
}

// The grid description at the start of the idat box whose type field is at `idat`.
bool gridAt(ByteReader& src, int64_t idat, Grid& g) {
    int64_t start = 0, size = 0;
    if (idat < 0 || !boxAt(src, idat, start, size) || size < 16)
        return false;
    const uint8_t* d = src.window(start + 8, 8);
    if (d[0] != 0 || (d[1] & 1) != 0)  // version 0 with 16-bit output sizes, as phones write it
        return false;
    g.rows = d[2] + 1;
    g.columns = d[3] + 1;
    g.width = uint32_t(d[4] << 8 | d[5]);
    g.height = uint32_t(d[6] << 8 | d[7]);
    return g.width != 0 && g.height != 0;
}

namespace {

// The type fields of the properties ipma (found from `from` on) gives `item`, in the order
// it lists them: the order a reader applies the transforms in. The ipco children are
// counted, never trusted to fit: each must lie inside the box before it.
std::vector<int64_t> itemProperties(ByteReader& src, int64_t from, int item) {
    std::vector<int64_t> found;
    int64_t ipcoStart = 0, ipcoSize = 0, ipmaStart = 0, ipmaSize = 0;
    const int64_t ipco = findType(src, from, "ipco");
    const int64_t ipma = ipco < 0 ? -1 : findType(src, ipco, "ipma");
    if (ipma < 0 || !boxAt(src, ipco, ipcoStart, ipcoSize) || !boxAt(src, ipma, ipmaStart, ipmaSize) ||
        ipmaSize < 16 || ipmaSize > PhotoLimits::kHeicRewrittenBoxBytes)
        return found;
    std::vector<int64_t> properties;  // type fields, by index - 1
    for (int64_t p = ipcoStart + 8; p + 8 <= ipcoStart + ipcoSize;) {
        const IsoBox property = entryBox(src, p, ipcoStart + ipcoSize);
        if (!property.ok())
            break;
        properties.push_back(property.typePos());
        p = property.end;
    }
    const std::vector<uint8_t> b = src.bytesAt(ipmaStart, size_t(ipmaSize));
    const int version = b[8];
    const bool wideIndex = (b[11] & 1) != 0;
    const uint32_t entries = be32(b, 12);
    int64_t p = 16;
    for (uint32_t e = 0; e < entries && p < ipmaSize; ++e) {
        const int idBytes = version < 1 ? 2 : 4;
        if (p + idBytes + 1 > ipmaSize)
            break;
        const int id = idBytes == 2 ? int(b[size_t(p)] << 8 | b[size_t(p) + 1]) : int(be32(b, p));
        const int count = b[size_t(p + idBytes)];
        p += idBytes + 1;
        for (int a = 0; a < count && p + (wideIndex ? 2 : 1) <= ipmaSize; ++a) {
            const int index = wideIndex ? (b[size_t(p)] << 8 | b[size_t(p) + 1]) & 0x7FFF : b[size_t(p)] & 0x7F;
            p += wideIndex ? 2 : 1;
            if (id == item && index >= 1 && index <= int(properties.size()))
                found.push_back(properties[size_t(index - 1)]);
        }
        if (id == item)
            break;
    }
    return found;
}

}  // namespace

int64_t propertyOf(ByteReader& src, int64_t from, int item, const char* type) {
    for (const int64_t at : itemProperties(src, from, item))
        if (src.fourccAt(at, type))
            return at;
    return -1;
}

int64_t ispeOf(ByteReader& src, int64_t from, int item) { return propertyOf(src, from, item, "ispe"); }

namespace {

// How a picture is shown from its stored rows: a mirror left to right (applied first), then
// quarter turns anticlockwise. The eight ways a picture can be shown, each once.
struct Turn {
    int quarters = 0;
    bool mirrored = false;
    bool operator==(const Turn& o) const { return quarters == o.quarters && mirrored == o.mirrored; }
    bool operator!=(const Turn& o) const { return !(*this == o); }
    // This turn, then `next`: a mirror after a turn is the mirror before the opposite turn.
    Turn then(const Turn& next) const {
        return {(next.quarters + (next.mirrored ? -quarters : quarters) + 4) & 3, mirrored != next.mirrored};
    }
};

// The turn an Exif Orientation value asks for; false for a value that is none.
bool exifTurn(uint32_t orientation, Turn& t) {
    static const Turn kTurns[8] = {{0, false}, {0, true}, {2, false}, {2, true},
                                   {1, true},  {3, false}, {3, true}, {1, false}};
    if (orientation < 1 || orientation > 8)
        return false;
    t = kTurns[orientation - 1];
    return true;
}

// The turn an item's transform properties (irot, imir) ask for, in the order listed;
// none without them.
Turn headerTurn(ByteReader& src, int64_t from, int item) {
    Turn t;
    for (const int64_t at : itemProperties(src, from, item)) {
        if (src.fourccAt(at, "irot"))
            t = t.then({src.u8(at + 4) & 3, false});
        else if (src.fourccAt(at, "imir"))  // axis 1 mirrors top to bottom: a left-right mirror turned half
            t = t.then({(src.u8(at + 4) & 1) ? 2 : 0, true});
    }
    return t;
}

// What a file's own Exif block (an item of its media data, which outlives a lost header)
// says of its picture: the turn a viewer gives it and the stored size. Unknown sizes stay 0.
struct ExifShape {
    bool oriented = false;  // the turn is known
    Turn turn;
    uint32_t width = 0, height = 0;
};
ExifShape exifShape(ByteReader& f) {
    ExifShape shape;
    // "Exif" also names the item's type in the header: the block is the one that a TIFF
    // header follows.
    int64_t tiff = -1;
    for (int64_t at = findType(f, 0, "Exif"); at >= 0 && tiff < 0; at = findType(f, at + 1, "Exif"))
        if (f.u16be(at + 4) == 0 && (f.fourccAt(at + 6, "MM\0*") || f.fourccAt(at + 6, "II*\0")))
            tiff = at + 6;
    if (tiff < 0)
        return shape;
    const bool big = f.fourccAt(tiff, "MM\0*");
    auto u16 = [&](int64_t at) { return big ? uint32_t(f.u16be(at)) : uint32_t(f.u16le(at)); };
    auto u32 = [&](int64_t at) { return big ? f.u32be(at) : f.u32le(at); };
    // An entry's value: SHORT values sit in the field's first two bytes.
    auto value = [&](int64_t entry) { return u16(entry + 2) == 3 ? u16(entry + 8) : u32(entry + 8); };
    auto walk = [&](int64_t ifd, auto&& visit) {
        const uint32_t count = u16(ifd);
        for (uint32_t k = 0; k < count && k < PhotoLimits::kHeicExifEntries && f.remaining(ifd + 2 + 12 * int64_t(k)) >= 12; ++k)
            visit(u16(ifd + 2 + 12 * int64_t(k)), ifd + 2 + 12 * int64_t(k));
    };
    int64_t exifIfd = -1;
    bool ifd0Read = false, tagged = false;
    walk(tiff + u32(tiff + 4), [&](uint32_t tag, int64_t entry) {
        ifd0Read = true;
        if (tag == 0x0112) {
            tagged = true;
            shape.oriented = exifTurn(value(entry), shape.turn);
        } else if (tag == 0x8769) {
            exifIfd = tiff + value(entry);
        }
    });
    // A first directory without the tag means Exif's default: the picture as stored.
    if (ifd0Read && !tagged)
        shape.oriented = true;
    if (exifIfd > tiff)
        walk(exifIfd, [&](uint32_t tag, int64_t entry) {
            if (tag == 0xA002)
                shape.width = value(entry);
            else if (tag == 0xA003)
                shape.height = value(entry);
        });
    return shape;
}

// Whether a sample's grid makes the picture the photo's Exif block says it stores, either
// way round: some phones keep a turned photo's own size. True when either is unknown.
bool fitsExifSize(const ExifShape& exif, const Grid* sampleGrid) {
    return !sampleGrid || exif.width == 0 || exif.height == 0 ||
           (exif.width == sampleGrid->width && exif.height == sampleGrid->height) ||
           (exif.width == sampleGrid->height && exif.height == sampleGrid->width);
}

}  // namespace

bool gridUntold(ByteReader& photo, ByteReader& sample, Grid& sampleGrid) {
    Grid own;
    return !fileGrid(photo, own) && fileGrid(sample, sampleGrid) && sampleGrid.rows != sampleGrid.columns;
}

bool shownQuarterTurned(ByteReader& f) {
    const Box meta = childBox(f, 0, f.size(), "meta");
    if (!meta.found())
        return false;
    const Box pitm = childBox(f, meta.payload() + 4, meta.end(), "pitm");
    if (!pitm.found() || pitm.size < 14)
        return false;
    const uint32_t primary = f.u8(pitm.payload()) != 0 ? f.u32be(pitm.payload() + 4) : f.u16be(pitm.payload() + 4);
    return primary <= INT32_MAX && (headerTurn(f, meta.start, int(primary)).quarters & 1) != 0;
}

bool fileGrid(ByteReader& f, Grid& g) {
    const int64_t iinf = findType(f, 0, "iinf");
    return iinf >= 0 && gridAt(f, findType(f, iinf, "idat"), g);
}

bool keepsPhotoShape(ByteReader& photo, ByteReader& sample, int64_t sampleFrom, int primary, const Grid* sampleGrid) {
    Grid own;
    const int64_t ownIinf = findType(photo, 0, "iinf");
    const bool ownGrid = ownIinf >= 0 && gridAt(photo, findType(photo, ownIinf, "idat"), own);
    if (ownGrid && sampleGrid && own != *sampleGrid)
        return false;
    // A photo stored as one picture keeps its size in its own header just as a grid does.
    const bool ownHeader = ownIinf >= 0;
    const Turn turn = headerTurn(sample, sampleFrom, primary);
    const ExifShape exif = exifShape(photo);
    // The photo's own primary item where its pitm survives: another phone's sample may
    // number its grid otherwise.
    int ownPrimary = primary;
    const int64_t ownPitm = ownHeader ? findType(photo, 0, "pitm") : -1;
    if (ownPitm >= 0) {
        const uint32_t id = photo.u8(ownPitm + 4) == 0 ? photo.u16be(ownPitm + 8) : photo.u32be(ownPitm + 8);
        if (id != 0 && id <= INT32_MAX)
            ownPrimary = int(id);
    }
    if (const int64_t mine = ownHeader ? ispeOf(photo, ownIinf, ownPrimary) : -1; mine >= 0) {
        // A sample whose primary is one picture stored at another size than the photo's
        // lays out none of its tiles (a sample's grid is held to the photo's above), nor
        // does a sample's grid the size of another picture than the photo's single one.
        const int64_t theirs = sampleGrid ? -1 : ispeOf(sample, sampleFrom, primary);
        if (theirs >= 0 && photo.remaining(mine) >= 16 && sample.remaining(theirs) >= 16 &&
            (photo.u32be(mine + 8) != sample.u32be(theirs + 8) || photo.u32be(mine + 12) != sample.u32be(theirs + 12)))
            return false;
        if (sampleGrid && !ownGrid && photo.remaining(mine) >= 16 &&
            (photo.u32be(mine + 8) != sampleGrid->width || photo.u32be(mine + 12) != sampleGrid->height))
            return false;
        return headerTurn(photo, ownIinf, ownPrimary) == turn;
    }
    if (exif.oriented && exif.turn != turn)
        return false;
    // A phone that stores a turned photo turned tells the turn in its Exif alone, and
    // writes its Exif the same way for the same hold: the sample's must tell what the
    // photo's does.
    const ExifShape sampleExif = exifShape(sample);
    if (exif.oriented && sampleExif.oriented && exif.turn != sampleExif.turn)
        return false;
    if (exif.width != 0 && exif.height != 0 && sampleExif.width != 0 && sampleExif.height != 0 &&
        (exif.width != sampleExif.width || exif.height != sampleExif.height))
        return false;
    // A sample of one picture is held to the size the photo's Exif states as a grid is.
    if (const int64_t theirs = sampleGrid ? -1 : ispeOf(sample, sampleFrom, primary);
        theirs >= 0 && sample.remaining(theirs) >= 16 && exif.width != 0 && exif.height != 0) {
        const Grid single{1, 1, sample.u32be(theirs + 8), sample.u32be(theirs + 12)};
        return fitsExifSize(exif, &single);
    }
    return fitsExifSize(exif, sampleGrid);
}

namespace {

uint64_t ilocField(ByteReader& f, int64_t at, int size) {
    uint64_t v = 0;
    for (int i = 0; i < size; ++i)
        v = v << 8 | f.u8(at + i);
    return v;
}

}  // namespace

bool readIloc(ByteReader& f, const Box& box, Iloc& iloc) {
    const int64_t end = box.end();
    int64_t p = box.payload();
    const int version = f.u8(p);
    if (version > 2)
        return false;
    p += 4;
    iloc.offsetSize = f.u8(p) >> 4;
    iloc.lengthSize = f.u8(p) & 15;
    iloc.baseSize = f.u8(p + 1) >> 4;
    iloc.indexSize = version >= 1 ? f.u8(p + 1) & 15 : 0;
    p += 2;
    for (int s : {iloc.offsetSize, iloc.lengthSize, iloc.baseSize, iloc.indexSize})
        if (s != 0 && s != 4 && s != 8)
            return false;
    const uint32_t count = version < 2 ? f.u16be(p) : f.u32be(p);
    p += version < 2 ? 2 : 4;
    if (count == 0 || count > PhotoLimits::kHeicItems)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        Item item;
        item.id = version < 2 ? f.u16be(p) : f.u32be(p);
        p += version < 2 ? 2 : 4;
        if (version >= 1) {
            item.method = f.u8(p + 1) & 15;
            p += 2;
        }
        p += 2;  // data reference index
        item.base = ilocField(f, p, iloc.baseSize);
        p += iloc.baseSize;
        const int extents = f.u16be(p);
        p += 2;
        for (int e = 0; e < extents && p <= end; ++e) {
            Extent x;
            p += iloc.indexSize;
            x.offsetField = p;
            x.offset = ilocField(f, p, iloc.offsetSize);
            p += iloc.offsetSize;
            x.lengthField = p;
            x.length = ilocField(f, p, iloc.lengthSize);
            p += iloc.lengthSize;
            item.extents.push_back(x);
        }
        if (p > end)
            return false;
        iloc.items.push_back(item);
    }
    return true;
}

// The primary item, and the tiles' size when it is a grid: the ispe of the first picture it
// is made of (0 otherwise); `tiles` receives its tiles' IDs in the grid's order.
uint32_t primaryItem(ByteReader& s, const Box& meta, int& tileWidth, int& tileHeight, std::vector<uint32_t>& tiles) {
    tileWidth = tileHeight = 0;
    tiles.clear();
    const Box pitm = childBox(s, meta.payload() + 4, meta.end(), "pitm");
    const Box iref = childBox(s, meta.payload() + 4, meta.end(), "iref");
    const Box iinf = childBox(s, meta.payload() + 4, meta.end(), "iinf");
    if (!pitm.found())
        return 0;
    const bool wide = s.u8(pitm.payload()) != 0;
    const uint32_t primary = wide ? s.u32be(pitm.payload() + 4) : s.u16be(pitm.payload() + 4);
    if (!iref.found() || !iinf.found())
        return primary;
    const int idBytes = s.u8(iref.payload()) == 0 ? 2 : 4;
    auto id = [&](int64_t at) { return idBytes == 2 ? uint32_t(s.u16be(at)) : s.u32be(at); };
    for (int64_t p = iref.payload() + 4; p + 8 + idBytes + 2 + idBytes <= iref.end();) {
        const IsoBox ref = entryBox(s, p, iref.end());
        if (!ref.ok())
            return primary;
        if (s.fourccAt(p + 4, "dimg") && id(p + 8) == primary && s.u16be(p + 8 + idBytes) > 0) {
            const int64_t ispe = ispeOf(s, iinf.start + 4, int(id(p + 10 + idBytes)));
            if (ispe >= 0 && s.remaining(ispe) >= 16) {
                tileWidth = int(std::min<uint32_t>(s.u32be(ispe + 8), INT32_MAX));
                tileHeight = int(std::min<uint32_t>(s.u32be(ispe + 12), INT32_MAX));
            }
            const int count = s.u16be(p + 8 + idBytes);
            for (int k = 0; k < count && p + 10 + idBytes + int64_t(k + 1) * idBytes <= ref.end; ++k)
                tiles.push_back(id(p + 10 + idBytes + int64_t(k) * idBytes));
            return primary;
        }
        p = ref.end;
    }
    return primary;
}

uint32_t survivingPrimary(ByteReader& f, const Box& meta, const std::map<uint32_t, uint32_t>& types) {
    const Box pitm = childBox(f, meta.payload() + 4, meta.end(), "pitm");
    const int version = pitm.found() ? f.u8(pitm.payload()) : -1;
    if (pitm.size >= pitm.header + (version == 0 ? 6 : 8)) {
        const uint32_t named = version == 0 ? f.u16be(pitm.payload() + 4) : f.u32be(pitm.payload() + 4);
        const auto type = types.find(named);
        if (type != types.end() && isPicture(type->second))
            return named;
    }
    std::set<uint32_t> parts;  // thumbnails, auxiliary pictures, tiles
    for (const char* kind : {"thmb", "auxl"})
        for (const auto& ref : references(f, meta, kind))
            parts.insert(ref.first);
    for (const auto& ref : references(f, meta, "dimg"))
        parts.insert(ref.second.begin(), ref.second.end());
    std::vector<uint32_t> grids, pictures;
    for (const auto& [id, type] : types) {
        if (parts.count(id))
            continue;
        if (type == fourcc("grid"))
            grids.push_back(id);
        else if (isCodedPicture(type))
            pictures.push_back(id);
    }
    const std::vector<uint32_t>& left = grids.empty() ? pictures : grids;
    return left.size() == 1 ? left.front() : 0;
}

std::vector<std::pair<uint32_t, std::vector<uint32_t>>> references(ByteReader& f, const Box& meta, const char* type) {
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> out;
    const Box iref = childBox(f, meta.payload() + 4, meta.end(), "iref");
    if (!iref.found())
        return out;
    const int idBytes = f.u8(iref.payload()) == 0 ? 2 : 4;
    auto id = [&](int64_t at) { return idBytes == 2 ? uint32_t(f.u16be(at)) : f.u32be(at); };
    for (int64_t p = iref.payload() + 4; p + 8 + idBytes + 2 <= iref.end() && out.size() < PhotoLimits::kHeicItems;) {
        const IsoBox ref = entryBox(f, p, iref.end());
        if (!ref.ok())
            break;
        if (f.fourccAt(p + 4, type)) {
            std::vector<uint32_t> to;
            const int count = f.u16be(p + 8 + idBytes);
            for (int k = 0; k < count && p + 10 + idBytes + int64_t(k + 1) * idBytes <= ref.end; ++k)
                to.push_back(id(p + 10 + idBytes + int64_t(k) * idBytes));
            out.emplace_back(id(p + 8), std::move(to));
        }
        p = ref.end;
    }
    return out;
}

// Whether a picture's NAL units hold three zero bytes in a row, which an encoder never
// writes inside a unit (it escapes them): a hole in the file reached the picture though its
// units still measure.
bool holdsZeroRun(ByteReader& d, int64_t at, int64_t length) {
    constexpr int64_t kChunk = 4096;
    const int64_t end = std::min(at + length, d.size());
    for (int64_t p = at; p + 4 <= end && !stopped();) {
        const int64_t unitEnd = std::min(end, p + 4 + int64_t(d.u32be(p)));
        int zeros = 0;
        for (int64_t q = p + 4; q < unitEnd;) {
            const size_t n = size_t(std::min(kChunk, unitEnd - q));
            const uint8_t* b = d.window(q, n);
            for (size_t k = 0; k < n; ++k) {
                zeros = b[k] == 0 ? zeros + 1 : 0;
                if (zeros == 3)
                    return true;
            }
            q += int64_t(n);
        }
        p = unitEnd;
    }
    return false;
}

// The picture rows of a grid of `columns` tiles that the hurt tiles (by ID) take.
int rowsTaken(const std::vector<uint32_t>& tiles, const std::vector<uint32_t>& hurt, int columns, int tileHeight,
              uint32_t height) {
    std::vector<bool> rows;
    uint64_t unplaced = 0;  // tiles the grid does not list: a row each
    for (const uint32_t id : hurt) {
        const auto at = std::find(tiles.begin(), tiles.end(), id);
        if (at == tiles.end() || columns < 1) {
            ++unplaced;
            continue;
        }
        const size_t row = size_t(at - tiles.begin()) / size_t(columns);
        if (row >= rows.size())
            rows.resize(row + 1);
        rows[row] = true;
    }
    const uint64_t lost = (uint64_t(std::count(rows.begin(), rows.end(), true)) + unplaced) * uint32_t(tileHeight);
    return int(std::min<uint64_t>(height, lost));
}

}  // namespace heic
