/*
 * Builds small HEIC photos in memory from 64 x 64 HEVC pictures, rewrites the boxes of existing
 * HEIC files, and decodes a file to a QImage. The coded pictures are cut once from a media stream
 * and held in a static that the building functions share; build() wraps them in boxes and works
 * out where the item data will lie. The rewriting functions find boxes by walking their sizes,
 * edit a copy of the bytes and correct the stored offsets and sizes that their change moves. They
 * return an empty array when the input lacks the layout they can handle, so callers need to check
 * for that.
 */
#include "grid_heic.h"

#include "tests/support/builders.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include "common/byte_reader.h"

#include <QFile>
#include <libheif/heif.h>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <cmath>

using namespace testsupport;

namespace gridheic {

namespace {

// Big-endian read that gives 0 when the four bytes do not lie wholly inside the array. The box
// walks rely on this: a size read past the end is 0, which they take as a malformed box and stop.
uint32_t be32(const QByteArray& b, int64_t pos) {
    if (pos < 0 || pos + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData()) + pos;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t be16(const QByteArray& b, int64_t pos) {
    if (pos < 0 || pos + 2 > b.size())
        return 0;
    return uint16_t(uint8_t(b[int(pos)]) << 8 | uint8_t(b[int(pos + 1)]));
}

// Takes out the 03 that HEVC puts after two zero bytes, so 00 00 03 01 becomes 00 00 01. The zero
// count restarts after a removed byte, as that 03 parted the zeros in the coded stream.
QByteArray unescape(const QByteArray& nal) {
    QByteArray out;
    int zeros = 0;
    for (char c : nal) {
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        out.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

// Builds the decoder configuration from the three parameter sets, which must not be empty because
// the first byte of each is read for its type. The sets go in still escaped; the unescaped SPS
// serves just for the profile bytes, whose fixed positions an escape byte would shift.
QByteArray hvcC(const Tiles& t) {
    // The 12 bytes copied below begin at offset 3: two bytes of NAL header, then one byte holding
    // the VPS id, the sub-layer count and the nesting flag.
    const QByteArray sps = unescape(t.sps);
    QByteArray p;
    put_u8(p, 1);
    p.append(sps.mid(3, 12));  // general profile, compatibility and constraint flags, level
    put_u16_be(p, 0xF000);
    put_u8(p, 0xFC);
    put_u8(p, 0xFC | 1);  // 4:2:0
    put_u8(p, 0xF8);
    put_u8(p, 0xF8);
    put_u16_be(p, 0);
    put_u8(p, 0x0F);  // one temporal layer, nested, 4-byte lengths
    put_u8(p, 3);
    for (const QByteArray* nal : {&t.vps, &t.sps, &t.pps}) {
        // The type sits in bits 1 to 6 of the first NAL byte, so a first byte of 0x42 gives 33, an
        // SPS. The 0x80 declares the list of that type complete, and one unit is listed under it.
        put_u8(p, 0x80 | ((uint8_t(nal->at(0)) >> 1) & 0x3F));
        put_u16_be(p, 1);
        put_u16_be(p, uint16_t(nal->size()));
        p.append(*nal);
    }
    return make_box("hvcC", p);
}

QByteArray ispe(int w, int h) {
    QByteArray p;
    put_u32_be(p, uint32_t(w));
    put_u32_be(p, uint32_t(h));
    return make_full_box("ispe", 0, 0, p);
}

// Writes a version 2 item entry with a 16-bit ID. `type` must point to at least four characters.
// `extra` follows the name's terminator, which is where a mime item keeps its content type, and
// `hidden` sets the flag that keeps the item from being shown as an image.
QByteArray infe(int id, const char* type, const QByteArray& extra = {}, bool hidden = false) {
    QByteArray p;
    put_u16_be(p, uint16_t(id));
    put_u16_be(p, 0);
    p.append(type, 4);
    put_u8(p, 0);  // empty name
    p.append(extra);
    return make_full_box("infe", 2, hidden ? 1 : 0, p);
}

QByteArray reference(const char* type, int from, const QVector<int>& to) {
    QByteArray p;
    put_u16_be(p, uint16_t(from));
    put_u16_be(p, uint16_t(to.size()));
    for (int id : to)
        put_u16_be(p, uint16_t(id));
    return make_box(type, p);
}

struct Item {
    int id;
    QByteArray data;  // in mdat; empty for the grid
};

}  // namespace

// Fills the static on the first call that finds slices, and later calls return the same object.
// While no slices have been found, the next call reads the stream again.
const Tiles& tiles() {
    static Tiles t;
    if (!t.slices.isEmpty())
        return t;
    const QString path = media("hevc_tiles.hevc");
    const QByteArray s = readAll(path);
    // Split the Annex B stream at its start codes.
    QVector<QByteArray> nals;
    int start = -1;
    for (int i = 0; i + 3 <= s.size(); ++i) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1) {
            if (start >= 0) {
                // Zeros before a start code belong to it and not to the unit: with 00 00 00 01 the
                // match begins at the second zero, and the first would otherwise end up in the
                // unit before.
                int end = i;
                while (end > start && s[end - 1] == 0)
                    --end;
                nals.append(s.mid(start, end - start));
            }
            start = i + 3;
            i += 2;
        }
    }
    if (start >= 0)
        nals.append(s.mid(start));
    // The first VPS, SPS and PPS are kept and later ones ignored. Slices are kept if their first
    // four bytes match the pattern below, so the tile pictures all begin alike.
    for (QByteArray nal : nals) {
        const int type = (uint8_t(nal[0]) >> 1) & 0x3F;
        if (type == 32 && t.vps.isEmpty())
            t.vps = nal;
        else if (type == 33 && t.sps.isEmpty())
            t.sps = nal;
        else if (type == 34 && t.pps.isEmpty())
            t.pps = nal;
        else if (type == 20 && nal.startsWith(QByteArray("\x28\x01\xAF\xE0", 4))) {
            // 0x28 holds NAL type 20 and 0x26 type 19. Both are IDR pictures with the same slice
            // header layout, so changing the type leaves the slice data readable.
            nal[0] = char(0x26);
            t.slices.append(nal);
        }
    }
    EXPECT_GE(t.slices.size(), 100) << "too few tile pictures in " << path.toStdString();
    return t;
}

// Number of items build() writes. It goes into iinf ahead of the entries and has to change with
// any item build() gains. For 4 tiles, a thumbnail, 2 extra items and 4 second-eye tiles it is 4 +
// 1 + 1 + 2 + 5 = 13.
int entryCount(const Spec& spec) {
    return spec.tiles + 1 + (spec.thumbnail ? 1 : 0) + (spec.other != Spec::Other::None ? 1 : 0) + spec.extraItems +
           (spec.secondEyeTiles > 0 ? spec.secondEyeTiles + 1 : 0);
}

// Returns the tiles' SPS with another coded width and height, the slices being left as they are.
// The two sizes are variable-length codes, so everything after them may shift by some bits; the
// SPS is therefore unescaped, rewritten bit by bit, packed into bytes and escaped again.
QByteArray spsClaiming(int width, int height) {
    const QByteArray rbsp = unescape(tiles().sps);
    std::vector<bool> in, out;
    for (char c : rbsp)
        for (int i = 7; i >= 0; --i)
            in.push_back((uint8_t(c) >> i) & 1);
    size_t p = 0;
    auto copy = [&](size_t n) {
        for (size_t i = 0; i < n && p < in.size(); ++i)
            out.push_back(in[p++]);
    };
    // Reads an Exp-Golomb number: the zeros before the first 1 tell how many bits follow it. For
    // 00101 there are two zeros and the following bits are 01, giving 4 - 1 + 1 = 4.
    auto readUe = [&] {
        int zeros = 0;
        while (p < in.size() && !in[p++])
            ++zeros;
        uint32_t v = 0;
        for (int i = 0; i < zeros && p < in.size(); ++i)
            v = v << 1 | in[p++];
        return (uint32_t(1) << zeros) - 1 + v;
    };
    // The reverse of readUe: the binary form of v + 1 preceded by one zero fewer than it has
    // digits. For 64 that is 65, or 1000001, after six zeros, 13 bits in all.
    auto writeUe = [&](uint32_t v) {
        const uint32_t x = v + 1;
        int bits = 0;
        while ((x >> bits) > 1)
            ++bits;
        for (int i = 0; i < bits; ++i)
            out.push_back(false);
        for (int i = bits; i >= 0; --i)
            out.push_back((x >> i) & 1);
    };
    // NAL header, then the VPS id, sub-layers and nesting flag, and one layer's profile,
    // tier and level (the recipe writes one temporal layer).
    copy(16 + 4 + 3 + 1 + 96);
    writeUe(readUe());  // SPS id
    const uint32_t chroma = readUe();
    writeUe(chroma);
    // With chroma format 3 one more flag stands before the width. Left uncopied, it would be read
    // as part of the width and throw off everything after.
    if (chroma == 3)
        copy(1);
    // The old width and height are read to move past them and then dropped. Whatever follows is
    // copied unchanged, including any cropping, which is not adapted to the new size.
    readUe();
    readUe();
    writeUe(uint32_t(width));
    writeUe(uint32_t(height));
    copy(in.size() - p);  // the rest, its stop bit and padding too
    // The new sizes can take more or fewer bits than the old, so the bits copied after them may no
    // longer end on a byte. Packing below reads eight bits at a time and needs a full last byte.
    while (out.size() % 8 != 0)
        out.push_back(false);
    QByteArray bytes;
    for (size_t i = 0; i < out.size(); i += 8) {
        uint8_t v = 0;
        for (size_t k = 0; k < 8; ++k)
            v = uint8_t(v << 1 | out[i + k]);
        bytes.append(char(v));
    }
    // Escaped again as an encoder escapes: 00 00 followed by 00..03 takes a 03 between.
    QByteArray escaped;
    int zeros = 0;
    for (char c : bytes) {
        if (zeros >= 2 && uint8_t(c) <= 3) {
            escaped.append(char(3));
            zeros = 0;
        }
        escaped.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return escaped;
}

// Lays out a whole file as `spec` asks. Item IDs run upwards: tiles 1 to n, the grid n + 1, then
// thumbnail, other picture, extra items, second-eye grid and its tiles, as far as they are wanted.
// With 4 tiles, a thumbnail and 2 extras, the grid is 5, the thumbnail 6 and the extras 7 and 8.
// Returns an empty array when the stream gave no slices.
QByteArray build(const Spec& spec) {
    Tiles t = tiles();
    if (t.slices.isEmpty())
        return {};
    if (!spec.sps.isEmpty())
        t.sps = spec.sps;
    const int n = spec.tiles;
    // Picks the most nearly square grid that n fills exactly, starting at the root and going down
    // to a divisor. 12 tiles start at 3 and give 3 rows of 4; 7 start at 2 and end as 1 row of 7.
    // Needs at least one tile.
    int rows = int(std::sqrt(double(n)));
    while (rows > 1 && n % rows != 0)
        --rows;
    const int cols = n / rows;
    const int gridId = n + 1;

    QVector<Item> tileItems, otherItems;
    for (int k = 0; k < n; ++k) {
        QByteArray d;
        // Slices repeat when there are more tiles than pictures. The tail is added before the
        // length is taken, so it counts as part of the NAL unit and the unit still fills its item.
        const QByteArray nal = t.slices[k % t.slices.size()] + spec.sliceTail;
        put_u32_be(d, uint32_t(nal.size()));
        d.append(nal);
        tileItems.append({k + 1, d});
    }
    int nextId = gridId + 1;
    int thumbId = 0;
    if (spec.thumbnail) {
        thumbId = nextId++;
        QByteArray d;
        const QByteArray& nal = t.slices[n % t.slices.size()];
        put_u32_be(d, uint32_t(nal.size()));
        d.append(nal);
        otherItems.append({thumbId, d});
    }
    int otherId = 0;
    if (spec.other != Spec::Other::None) {
        otherId = nextId++;
        QByteArray d;
        // As the recipe wrote it (IDR_N_LP): a phone's other pictures begin unlike its tiles.
        QByteArray nal = t.slices[(n + 1) % t.slices.size()];
        // Undoes the type change made in tiles(), on a copy.
        nal[0] = char(0x28);
        put_u32_be(d, uint32_t(nal.size()));
        d.append(nal);
        otherItems.append({otherId, d});
    }
    QVector<int> metaIds;
    // The first extra is Exif and the second XMP, each replaceable from the spec; further ones are
    // the crafted Exif. Exif from the spec is stored as given, so it must bring its own four-byte
    // offset field, which the crafted one gets here as 0.
    for (int k = 0; k < spec.extraItems; ++k) {
        const int id = nextId++;
        metaIds.append(id);
        if (k == 1) {
            const QByteArray crafted("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
            otherItems.append({id, spec.xmp.isEmpty() ? crafted : spec.xmp});
        } else if (k == 0 && !spec.exif.isEmpty()) {
            otherItems.append({id, spec.exif});
        } else {
            QByteArray d;
            put_u32_be(d, 0);
            d.append(QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\0", 14));
            otherItems.append({id, d});
        }
    }

    // The second eye: its grid, then its tiles, pictures of the same recipe.
    const int eyeTiles = spec.secondEyeTiles;
    // Taking at least 1 keeps eyeRows at 1 when there is no second eye, so the division below
    // gives 0 columns instead of dividing by zero.
    int eyeRows = int(std::sqrt(double(std::max(eyeTiles, 1))));
    while (eyeRows > 1 && eyeTiles % eyeRows != 0)
        --eyeRows;
    const int eyeCols = eyeTiles / eyeRows;
    const int eyeGridId = eyeTiles > 0 ? nextId++ : 0;
    QVector<int> eyeTileIds;
    QVector<Item> eyeItems;
    for (int k = 0; k < eyeTiles; ++k) {
        QByteArray d;
        // Slices 0 to n - 1 went to the tiles, n to the thumbnail and n + 1 to the other picture,
        // so the second eye starts at n + 2. Pictures repeat once the index wraps round.
        const QByteArray& nal = t.slices[(n + 2 + k) % t.slices.size()];
        put_u32_be(d, uint32_t(nal.size()));
        d.append(nal);
        eyeTileIds.append(nextId);
        eyeItems.append({nextId++, d});
    }

    // iinf
    QByteArray iinfPayload;
    put_u16_be(iinfPayload, uint16_t(entryCount(spec)));
    for (int k = 1; k <= n; ++k)
        iinfPayload.append(infe(k, "hvc1", {}, true));  // tiles are not images of their own
    iinfPayload.append(infe(gridId, "grid"));
    if (thumbId)
        iinfPayload.append(infe(thumbId, "hvc1"));
    if (otherId)
        iinfPayload.append(infe(otherId, "hvc1", {}, spec.other == Spec::Other::Auxiliary));
    for (int k = 0; k < metaIds.size(); ++k) {
        if (k == 1)
            iinfPayload.append(infe(metaIds[k], "mime", QByteArray("application/rdf+xml", 20)));
        else
            iinfPayload.append(infe(metaIds[k], "Exif"));
    }
    if (eyeGridId)
        iinfPayload.append(infe(eyeGridId, "grid"));
    for (int id : eyeTileIds)
        iinfPayload.append(infe(id, "hvc1", {}, true));
    const QByteArray iinf = make_full_box("iinf", 0, 0, iinfPayload);

    // iref
    QVector<int> tileIds;
    for (int k = 1; k <= n; ++k)
        tileIds.append(k);
    // The order of this list places the tiles: the grid is filled row by row from it, whatever
    // order the data has in mdat.
    QByteArray irefPayload = reference("dimg", gridId, tileIds);
    if (thumbId)
        irefPayload.append(reference("thmb", thumbId, {gridId}));
    // Another picture that is not auxiliary gets no reference and no hidden flag, so it stands in
    // the file as an image of its own.
    if (otherId && spec.other == Spec::Other::Auxiliary)
        irefPayload.append(reference("auxl", otherId, {gridId}));
    for (int id : metaIds)
        irefPayload.append(reference("cdsc", id, {gridId}));
    if (eyeGridId)
        irefPayload.append(reference("dimg", eyeGridId, eyeTileIds));
    const QByteArray iref = make_full_box("iref", 0, 0, irefPayload);

    // iprp: hvcC 1, tile ispe 2, grid ispe 3, the second eye's grid ispe 4
    const QByteArray ipco = make_box("ipco", hvcC(t) + ispe(64, 64) + ispe(64 * cols, 64 * rows) +
                                                 (eyeGridId ? ispe(64 * eyeCols, 64 * eyeRows) : QByteArray()));
    QByteArray ipmaPayload;
    QVector<int> coded = tileIds;
    if (thumbId)
        coded.append(thumbId);
    if (otherId)
        coded.append(otherId);
    coded += eyeTileIds;
    put_u32_be(ipmaPayload, uint32_t(coded.size() + 1 + (eyeGridId ? 1 : 0)));
    for (int id : coded) {
        put_u16_be(ipmaPayload, uint16_t(id));
        put_u8(ipmaPayload, 2);
        // An association names a property by its place in ipco, counted from 1, and its top bit
        // marks the property as essential. 0x81 is thus the hvcC, which a reader must understand,
        // and 0x02 the 64 x 64 size. Reordering ipco would mean changing these numbers.
        put_u8(ipmaPayload, 0x81);
        put_u8(ipmaPayload, 0x02);
    }
    put_u16_be(ipmaPayload, uint16_t(gridId));
    put_u8(ipmaPayload, 1);
    put_u8(ipmaPayload, 0x03);
    if (eyeGridId) {
        put_u16_be(ipmaPayload, uint16_t(eyeGridId));
        put_u8(ipmaPayload, 1);
        put_u8(ipmaPayload, 0x04);
    }
    const QByteArray iprp = make_box("iprp", ipco + make_full_box("ipma", 0, 0, ipmaPayload));

    // Each grid description takes 2 + 1 + 1 + 2 + 2 = 8 bytes, so the first eye's lies at 0 in
    // idat and the second's at 8. The iloc entries below repeat those offsets and lengths.
    QByteArray grid;
    put_u16_be(grid, 0);  // version 0, flags 0: 16-bit sizes
    put_u8(grid, uint8_t(rows - 1));
    put_u8(grid, uint8_t(cols - 1));
    put_u16_be(grid, uint16_t(64 * cols));
    put_u16_be(grid, uint16_t(64 * rows));
    if (eyeGridId) {
        put_u16_be(grid, 0);
        put_u8(grid, uint8_t(eyeRows - 1));
        put_u8(grid, uint8_t(eyeCols - 1));
        put_u16_be(grid, uint16_t(64 * eyeCols));
        put_u16_be(grid, uint16_t(64 * eyeRows));
    }
    const QByteArray idat = make_box("idat", grid);
    // The pair: an entity group of the two eyes' grids in the group list.
    QByteArray grpl;
    if (eyeGridId) {
        QByteArray ster;
        put_u32_be(ster, 100);  // group ID
        put_u32_be(ster, 2);
        put_u32_be(ster, uint32_t(gridId));
        put_u32_be(ster, uint32_t(eyeGridId));
        grpl = make_box("grpl", make_full_box("ster", 0, 0, ster));
    }

    // mdat contents: order A puts the metadata first (as phones do), order B the tiles.
    QVector<Item> mdatItems =
        spec.order == Order::A ? otherItems + tileItems + eyeItems : tileItems + eyeItems + otherItems;
    // Writes the item locations for media data that begins at `dataStart`. Positions follow
    // mdatItems, while the entries come out by rising ID because the map sorts them. All fields
    // have a fixed width, so the box's size does not depend on `dataStart`.
    auto ilocFor = [&](int64_t dataStart) {
        std::map<int, std::pair<uint32_t, uint32_t>> ext;
        int64_t pos = dataStart;
        for (const Item& it : mdatItems) {
            ext[it.id] = {uint32_t(pos), uint32_t(it.data.size())};
            pos += it.data.size();
        }
        QByteArray p;
        // Four-byte offsets and lengths, then no base offset and no extent index. An entry with
        // one extent is therefore 8 + 8 = 16 bytes.
        put_u8(p, 0x44);
        put_u8(p, 0x00);
        put_u16_be(p, uint16_t(ext.size() + 1 + (eyeGridId ? 1 : 0)));
        for (auto& [id, e] : ext) {
            put_u16_be(p, uint16_t(id));
            put_u16_be(p, 0);
            put_u16_be(p, 0);
            put_u16_be(p, 1);
            put_u32_be(p, e.first);
            put_u32_be(p, e.second);
        }
        put_u16_be(p, uint16_t(gridId));
        put_u16_be(p, 1);  // construction method 1: idat
        put_u16_be(p, 0);
        put_u16_be(p, 1);
        put_u32_be(p, 0);
        put_u32_be(p, 8);
        if (eyeGridId) {
            put_u16_be(p, uint16_t(eyeGridId));
            put_u16_be(p, 1);
            put_u16_be(p, 0);
            put_u16_be(p, 1);
            put_u32_be(p, 8);
            put_u32_be(p, 8);
        }
        return make_full_box("iloc", 1, 0, p);
    };

    QByteArray ftypPayload("heic\0\0\0\0mif1heic", 16);
    const QByteArray ftyp = make_box("ftyp", ftypPayload);
    QByteArray hdlrPayload;
    put_u32_be(hdlrPayload, 0);
    hdlrPayload.append("pict");
    hdlrPayload.append(QByteArray(12, 0));
    // The box header and version take 12 bytes and the fields so far 4 + 4 + 12, together 32. The
    // remaining zeros are the name, so spec.hdlrSize is the size of the whole box, and 33 leaves
    // just the terminator of an empty name.
    hdlrPayload.append(QByteArray(spec.hdlrSize - 32, 0));
    const QByteArray hdlr = make_full_box("hdlr", 0, 0, hdlrPayload);
    QByteArray pitmPayload;
    put_u16_be(pitmPayload, uint16_t(gridId));
    const QByteArray pitm = make_full_box("pitm", 0, 0, pitmPayload);

    QByteArray mdatData;
    for (const Item& it : mdatItems)
        mdatData.append(it.data);

    if (spec.order == Order::A) {
        QByteArray urlBox = make_full_box("url ", 0, 1, {});
        QByteArray drefPayload;
        put_u32_be(drefPayload, 1);
        const QByteArray dinf = make_box("dinf", make_full_box("dref", 0, 0, drefPayload + urlBox));
        auto metaWith = [&](const QByteArray& iloc) {
            const QByteArray tail = spec.ilocBeforeIdat ? iloc + idat : idat + iloc;
            return make_full_box("meta", 0, 0, hdlr + dinf + pitm + iinf + iref + iprp + tail + grpl);
        };
        // The offsets depend on the meta box's size, and the meta box holds the offsets. A first
        // build with offset 0 gives the size, which stays the same in the second build with the
        // real start. The 8 added below is the mdat header.
        const int64_t metaSize = metaWith(ilocFor(0)).size();
        const int64_t dataStart = ftyp.size() + metaSize + 8;
        return ftyp + metaWith(ilocFor(dataStart)) + make_box("mdat", mdatData);
    }
    // Here mdat comes straight after ftyp, so the data's start is known without measuring the meta
    // box.
    const int64_t dataStart = ftyp.size() + 8;
    const QByteArray tail = spec.irefAfterIdat ? idat + iref : iref + idat;
    const QByteArray meta = make_full_box("meta", 0, 0, hdlr + iinf + pitm + iprp + ilocFor(dataStart) + tail + grpl);
    return ftyp + make_box("mdat", mdatData) + meta;
}

// Returns where the first box of this type begins, at its size field, or -1. It looks at one
// level: the file's top boxes, or with `inMeta` the direct children of the first meta box. The
// type is compared before the size is judged, so a matching box is found even if its own size is
// unusable.
int64_t findBox(const QByteArray& file, const char* type, bool inMeta) {
    int64_t pos = 0, end = file.size();
    if (inMeta) {
        const int64_t meta = findBox(file, "meta", false);
        if (meta < 0)
            return -1;
        // Children start after meta's 8-byte header and its 4 bytes of version and flags.
        pos = meta + 12;
        end = std::min<int64_t>(end, meta + be32(file, meta));
    }
    while (pos + 8 <= end) {
        uint64_t size = be32(file, pos);
        if (size == 1)
            size = uint64_t(be32(file, pos + 8)) << 32 | be32(file, pos + 12);
        if (file.mid(int(pos + 4), 4) == QByteArray(type, 4))
            return pos;
        // A size below 8 cannot cover the header. Stepping by it could leave the walk in place for
        // ever, so the search ends here.
        if (size < 8)
            return -1;
        pos += int64_t(size);
    }
    return -1;
}

// Maps item ID to the stored offset and length of its first extent. It expects what build()
// writes: 16-bit IDs, four-byte offsets and lengths, no base offset or index. The offset of an
// item kept in idat counts from the start of idat, not of the file.
std::map<int, std::pair<uint32_t, uint32_t>> ilocExtents(const QByteArray& file) {
    std::map<int, std::pair<uint32_t, uint32_t>> out;
    const int64_t iloc = findBox(file, "iloc");
    if (iloc < 0)
        return out;
    const int version = uint8_t(file[int(iloc + 8)]);
    const int count = be16(file, iloc + 14);
    int64_t p = iloc + 16;
    for (int i = 0; i < count; ++i) {
        const int id = be16(file, p);
        p += version == 1 ? 4 : 2;  // item ID, construction method (v1)
        p += 2;                     // data reference index
        const int extents = be16(file, p);
        p += 2;
        for (int e = 0; e < extents; ++e) {
            if (e == 0)
                out[id] = {be32(file, p), be32(file, p + 4)};
            p += 8;
        }
    }
    return out;
}

bool readIloc(const QString& path, heic::Iloc& loc) {
    ByteReader f(path);
    const heic::Box meta = heic::childBox(f, 0, f.size(), "meta");
    return meta.found() && heic::readIloc(f, heic::childBox(f, meta.payload() + 4, meta.end(), "iloc"), loc);
}

// Splits the extent of each item stored in the file into two that adjoin, so the items' bytes stay
// the same and just their description changes. Items kept elsewhere, with several extents or
// shorter than two bytes stay as they are. The iloc box is written anew and the offsets allow for
// its growth.
QByteArray withItemsInTwoExtents(const QString& path) {
    heic::Iloc loc;
    const QByteArray b = readAll(path);
    const int64_t meta = findBox(b, "meta", false), iloc = findBox(b, "iloc"), mdat = findBox(b, "mdat", false);
    if (!readIloc(path, loc) || meta < 0 || iloc < 0 || mdat < 0 || loc.offsetSize == 0 || loc.lengthSize == 0)
        return {};
    const int version = uint8_t(b[int(iloc + 8)]);
    auto put = [](QByteArray& out, uint64_t v, int size) {
        for (int i = size - 1; i >= 0; --i)
            out.append(char(v >> (8 * i)));
    };
    // The condition must agree with `two` in the loop below, since the growth worked out from this
    // count is already part of the offsets written there.
    int split = 0;
    for (const heic::Item& item : loc.items)
        split += item.method == 0 && item.extents.size() == 1 && item.extents[0].length >= 2;
    // A split adds one extent's fields to the entry. With four-byte offsets and lengths and no
    // index that is 8 bytes, so 10 split items make the box 80 bytes longer.
    const int64_t grown = int64_t(split) * (loc.indexSize + loc.offsetSize + loc.lengthSize);
    // The media data moves only if the growing meta box lies before it.
    const uint64_t moved = meta < mdat ? uint64_t(grown) : 0;
    QByteArray payload = b.mid(int(iloc + 8), 8);  // version, flags, field sizes, item count (v0, v1)
    if (version == 2)
        payload = b.mid(int(iloc + 8), 10);
    for (const heic::Item& item : loc.items) {
        put(payload, item.id, version < 2 ? 2 : 4);
        if (version >= 1)
            put(payload, uint64_t(item.method), 2);
        put(payload, 0, 2);
        put(payload, item.base, loc.baseSize);
        const bool two = item.method == 0 && item.extents.size() == 1 && item.extents[0].length >= 2;
        put(payload, two ? 2 : item.extents.size(), 2);
        for (const heic::Extent& x : item.extents) {
            const uint64_t offset = x.offset + (item.method == 0 ? moved : 0);
            // An odd length leaves the longer part second: 5 bytes become 2 and 3, and the second
            // extent starts 2 bytes further on.
            const uint64_t first = two ? x.length / 2 : x.length;
            put(payload, 0, loc.indexSize);
            put(payload, offset, loc.offsetSize);
            put(payload, first, loc.lengthSize);
            if (two) {
                put(payload, 0, loc.indexSize);
                put(payload, offset + first, loc.offsetSize);
                put(payload, x.length - first, loc.lengthSize);
            }
        }
    }
    const int64_t oldSize = be32(b, iloc);
    // The offsets were shifted by the growth expected. If the rewritten box differs from that,
    // they would point to the wrong bytes, so nothing is returned.
    if (int64_t(payload.size()) + 8 != oldSize + grown)
        return {};
    QByteArray out = b;
    QByteArray box;
    put(box, uint64_t(payload.size() + 8), 4);
    box.append("iloc").append(payload);
    out.replace(int(iloc), int(oldSize), box);
    QByteArray metaSize;
    put(metaSize, be32(b, meta) + uint64_t(grown), 4);
    out.replace(int(meta), 4, metaSize);
    return out;
}

// Writes the media data anew with the items of `order` first and the rest by their present
// offsets. Items named in `newBox` begin another mdat box. The meta box keeps its size, so the
// offsets can be overwritten in place; it must lie before mdat. Bytes of the old mdat that belong
// to no item are lost.
QByteArray withItemsRearranged(const QString& path, const std::vector<uint32_t>& order,
                               const std::vector<uint32_t>& newBox) {
    heic::Iloc loc;
    const QByteArray b = readAll(path);
    const int64_t meta = findBox(b, "meta", false), mdat = findBox(b, "mdat", false);
    if (!readIloc(path, loc) || meta < 0 || mdat < meta || loc.offsetSize != 4 || loc.lengthSize != 4 ||
        loc.baseSize != 0)
        return {};
    // The phones write a 64-bit size (1, then the size after the type) as often as not.
    const int64_t mdatEnd =
        mdat + (be32(b, mdat) == 1 ? int64_t(uint64_t(be32(b, mdat + 8)) << 32 | be32(b, mdat + 12)) : be32(b, mdat));
    std::vector<const heic::Item*> items;
    for (const uint32_t id : order)
        for (const heic::Item& item : loc.items)
            if (item.id == id && item.method == 0)
                items.push_back(&item);
    std::vector<const heic::Item*> rest;
    for (const heic::Item& item : loc.items)
        if (item.method == 0 && !item.extents.empty() && std::find(order.begin(), order.end(), item.id) == order.end())
            rest.push_back(&item);
    std::stable_sort(rest.begin(), rest.end(), [](const heic::Item* a, const heic::Item* b) {
        return a->extents.front().offset < b->extents.front().offset;
    });
    items.insert(items.end(), rest.begin(), rest.end());
    QByteArray out = b.left(int(mdat)), box;
    auto put32 = [](QByteArray& to, int64_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            to[int(at + i)] = char(v >> (24 - 8 * i));
    };
    auto close = [&] {
        if (box.isEmpty())
            return;
        put32(box, 0, uint32_t(box.size()));
        out.append(box);
        box.clear();
    };
    for (const heic::Item* item : items) {
        if (item->extents.size() != 1)
            return {};
        if (box.isEmpty() || std::find(newBox.begin(), newBox.end(), item->id) != newBox.end()) {
            close();
            box = QByteArray("\0\0\0\0mdat", 8);
        }
        const heic::Extent& x = item->extents.front();
        // The open box will be appended at the end of `out`, so the item's new offset is the sum
        // of both sizes. With 1000 bytes before mdat, the first item lands at 1008, after the
        // 8-byte header, and the one after a 500-byte item at 1508.
        put32(out, x.offsetField, uint32_t(out.size() + box.size()));
        box.append(b.mid(int(x.offset), int(x.length)));
    }
    close();
    return out.append(b.mid(int(mdatEnd)));
}

namespace {

// The entries of an iloc box of version 1 with 4-byte fields and no base offset or index:
// where each begins and how long it is.
std::vector<std::pair<int64_t, int64_t>> ilocEntries(const QByteArray& b, int64_t iloc) {
    std::vector<std::pair<int64_t, int64_t>> out;
    if (iloc < 0 || uint8_t(b[int(iloc + 8)]) != 1 || uint8_t(b[int(iloc + 12)]) != 0x44 || b[int(iloc + 13)] != 0)
        return out;
    const int64_t end = iloc + be32(b, iloc);
    int64_t p = iloc + 16;
    for (int i = 0, count = be16(b, iloc + 14); i < count; ++i) {
        // The extent count sits 6 bytes into the entry, after ID, method and data reference, and
        // each extent adds 8 bytes. One extent gives 16, two give 24.
        const int64_t length = 8 + 8 * int64_t(be16(b, p + 6));
        if (p + length > end)
            return {};
        out.push_back({p, length});
        p += length;
    }
    return p == end ? out : std::vector<std::pair<int64_t, int64_t>>{};
}

// Where the list of the first dimg reference of a version-0 iref begins (after its count),
// and how many items it names; -1 when there is none.
int64_t dimgList(const QByteArray& b, int& count) {
    const int64_t iref = findBox(b, "iref");
    if (iref < 0 || b[int(iref + 8)] != 0)
        return -1;
    for (int64_t p = iref + 12, end = iref + be32(b, iref); p + 12 <= end; p += be32(b, p)) {
        // The header, source ID and count take 12 bytes. A smaller size is malformed, and a size
        // of 0 would keep the loop from advancing.
        if (be32(b, p) < 12)
            return -1;
        if (b.mid(int(p + 4), 4) == "dimg") {
            count = be16(b, p + 10);
            return p + 12 + 2 * int64_t(count) <= end ? p + 12 : -1;
        }
    }
    return -1;
}

}  // namespace

// Reverses the IDs in the grid's tile list and swaps the items' locations to match, so each grid
// place keeps its picture under another ID. With tiles 1, 2, 3 the list becomes 3, 2, 1 and item 3
// receives item 1's old location, so the first place still shows the same data. Properties stay
// with their IDs.
QByteArray withTilesNumberedBackwards(const QByteArray& file) {
    QByteArray b = file;
    int count = 0;
    const int64_t list = dimgList(b, count);
    const auto entries = ilocEntries(b, findBox(b, "iloc"));
    if (list < 0 || entries.empty())
        return {};
    std::map<int, int64_t> extentOf;  // item ID -> its one extent's fields
    for (const auto& e : entries)
        if (be16(b, e.first + 6) == 1)
            extentOf[be16(b, e.first)] = e.first + 8;
    std::vector<int> tiles;
    for (int k = 0; k < count; ++k)
        tiles.push_back(be16(b, list + 2 * k));
    for (int k = 0; k < count; ++k) {
        const int from = tiles[size_t(count - 1 - k)];
        if (!extentOf.count(tiles[size_t(k)]) || !extentOf.count(from))
            return {};
        // Both copies read from `file` and not from `b`, because past the middle the entries of
        // `b` have already been overwritten.
        b.replace(int(list + 2 * k), 2, file.mid(int(list + 2 * (count - 1 - k)), 2));
        b.replace(int(extentOf[tiles[size_t(k)]]), 8, file.mid(int(extentOf[from]), 8));
    }
    return b;
}

// Reverses the order of the entries in iloc or in a version 0 iinf. Entries carry their item's ID,
// so their meaning does not depend on their place, and as the total length is unchanged no offset
// has to move. Any other box name gives an empty array.
QByteArray withEntriesReversed(const QByteArray& file, const char* box) {
    const int64_t at = findBox(file, box);
    if (at < 0)
        return {};
    std::vector<std::pair<int64_t, int64_t>> entries;
    if (QByteArray(box) == "iloc") {
        entries = ilocEntries(file, at);
    } else if (QByteArray(box) == "iinf" && file[int(at + 8)] == 0) {
        const int64_t end = at + be32(file, at);
        for (int64_t p = at + 14; p + 8 <= end && be32(file, p) >= 8; p += be32(file, p))
            entries.push_back({p, be32(file, p)});
        // Entries were collected by walking sizes. A number unlike the stored count means the walk
        // stopped early, and reversing part of the list would not be the change asked for.
        if (int(entries.size()) != be16(file, at + 12))
            return {};
    }
    if (entries.empty())
        return {};
    QByteArray listed;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        listed.append(file.mid(int(e->first), int(e->second)));
    QByteArray b = file;
    b.replace(int(entries.front().first), listed.size(), listed);
    return b;
}

// Adds item 52, a hidden auxiliary picture of grid 49, using a copy of thumbnail 50's data. It
// works on files with these IDs, a 64-bit mdat size and an mdat right behind the meta box, since
// the media data is appended there directly. Five boxes grow: iprp, iinf, iref, iloc and the meta
// box around them.
QByteArray withDepthMap(const QString& path) {
    constexpr int kThumbnail = 50, kGrid = 49, kDepth = 52;
    const QByteArray b = readAll(path);
    const int64_t meta = findBox(b, "meta", false), mdat = findBox(b, "mdat", false);
    heic::Iloc loc;
    if (meta < 0 || mdat < meta || be32(b, mdat) != 1 || !readIloc(path, loc) || loc.offsetSize != 4 ||
        loc.lengthSize != 4 || loc.baseSize != 0)
        return {};
    QByteArray thumbnail;
    for (const heic::Item& item : loc.items)
        if (item.id == kThumbnail && item.extents.size() == 1)
            thumbnail = b.mid(int(item.extents[0].offset), int(item.extents[0].length));
    if (thumbnail.isEmpty())
        return {};
    auto put32 = [](QByteArray& to, int64_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            to[int(at + i)] = char(v >> (24 - 8 * i));
    };
    // Returns the box with `tail` added and its 32-bit size brought up to date. Nested boxes are
    // grown from the inside out, so the outer size includes the inner growth.
    auto grown = [&](QByteArray box, const QByteArray& tail) {
        put32(box, 0, uint32_t(box.size() + tail.size()));
        return box + tail;
    };
    // The thumbnail's properties (the ipma entry of item 50 with its colour left out: a
    // depth map has none) and a new auxC, the last of ipco.
    const int64_t iprp = findBox(b, "iprp"), iinf = findBox(b, "iinf"), iref = findBox(b, "iref"),
                  iloc = findBox(b, "iloc");
    if (iprp < 0 || iinf < 0 || iref < 0 || iloc < 0 || b[int(iinf) + 8] != 0 || b[int(iref) + 8] != 0 ||
        b[int(iloc) + 8] != 1)
        return {};
    const QByteArray iprpBox = b.mid(int(iprp), int(be32(b, iprp)));
    // indexOf finds the type, and the box begins 4 bytes earlier at its size. Flag bit 0 of ipma
    // must be clear, as the loop below reads property indices of one byte.
    const int ipco = iprpBox.indexOf("ipco") - 4, ipma = iprpBox.indexOf("ipma") - 4;
    if (ipco < 8 || ipma < 8 || (be32(iprpBox, ipma + 8) & 1) != 0)
        return {};
    // Counts the children of ipco, because the new property's index is its place in that list.
    // Adding it last leaves the indices already in use valid.
    int properties = 0;
    for (int64_t p = ipco + 8; p + 8 <= ipco + int64_t(be32(iprpBox, ipco)); p += be32(iprpBox, p))
        ++properties;
    const QByteArray urn("urn:mpeg:hevc:2015:auxid:2", 27);
    const QByteArray auxC = make_full_box("auxC", 0, 0, urn);
    QByteArray association;
    put_u16_be(association, kDepth);
    QByteArray indices;
    for (int64_t q = ipma + 16, k = 0; k < int64_t(be32(iprpBox, ipma + 12)); ++k) {
        const int id = int(uint8_t(iprpBox[int(q)])) << 8 | uint8_t(iprpBox[int(q + 1)]);
        const int n = uint8_t(iprpBox[int(q + 2)]);
        if (id == kThumbnail)
            for (int i = 0; i < n; ++i) {
                const uint8_t index = uint8_t(iprpBox[int(q + 3 + i)]);
                if ((index & 0x7F) != 7)  // its colour profile
                    indices.append(char(index));
            }
        q += 3 + n;
    }
    // The new auxC, marked as essential: with 20 properties present this is 0x80 | 21 = 0x95.
    // Seven bits hold the index, so it can be at most 127.
    indices.append(char(0x80 | (properties + 1)));
    put_u8(association, uint8_t(indices.size()));
    association.append(indices);
    QByteArray ipmaBox = iprpBox.mid(ipma, int(be32(iprpBox, ipma)));
    put32(ipmaBox, 12, be32(ipmaBox, 12) + 1);
    const QByteArray newIprp = grown(iprpBox.left(8), grown(iprpBox.mid(ipco, int(be32(iprpBox, ipco))), auxC) +
                                                          grown(ipmaBox, association));
    // The item entry, the reference and the location (filled in below).
    QByteArray iinfBox = b.mid(int(iinf), int(be32(b, iinf)));
    // Adds one to the big-endian 16-bit entry count by hand: when the low byte is FF, the high
    // byte takes the carry.
    iinfBox[12] = char(uint8_t(iinfBox[12]) + (uint8_t(iinfBox[13]) == 0xFF ? 1 : 0));
    iinfBox[13] = char(uint8_t(iinfBox[13]) + 1);
    iinfBox = grown(iinfBox, infe(kDepth, "hvc1", {}, true));
    const QByteArray irefBox = grown(b.mid(int(iref), int(be32(b, iref))), reference("auxl", kDepth, {kGrid}));
    QByteArray ilocBox = b.mid(int(iloc), int(be32(b, iloc)));
    const int count = int(uint8_t(ilocBox[14])) << 8 | uint8_t(ilocBox[15]);
    ilocBox[14] = char((count + 1) >> 8);
    ilocBox[15] = char(count + 1);
    QByteArray entry;
    put_u16_be(entry, kDepth);
    put_u16_be(entry, 0);
    put_u16_be(entry, 0);
    put_u16_be(entry, 1);
    // The offset is not known until the new meta box has its size, so 0 holds its place. This
    // entry is the last in iloc, which puts its offset field 8 bytes before the end of the box.
    put_u32_be(entry, 0);
    put_u32_be(entry, uint32_t(thumbnail.size()));
    ilocBox = grown(ilocBox, entry);
    // The meta box again, its children in their order with those grown.
    QByteArray children;
    for (int64_t p = meta + 12; p + 8 <= meta + int64_t(be32(b, meta)); p += be32(b, p)) {
        if (p == iinf)
            children += iinfBox;
        else if (p == iref)
            children += irefBox;
        else if (p == iprp)
            children += newIprp;
        else if (p == iloc)
            children += ilocBox;
        else
            children += b.mid(int(p), int(be32(b, p)));
    }
    QByteArray out = b.left(int(meta)) + grown(b.mid(int(meta), 12), children);
    const int64_t moved = out.size() - (meta + int64_t(be32(b, meta)));
    // iloc may itself have moved behind children that grew. Its old entries keep their places
    // within the box, so adding this shift to the old field positions finds them in `out`.
    const int64_t ilocAt = findBox(out, "iloc");
    // Every item of the media data moves with the grown header; the depth map goes last.
    for (const heic::Item& item : loc.items)
        if (item.method == 0)
            for (const heic::Extent& x : item.extents)
                put32(out, x.offsetField + (ilocAt - iloc), uint32_t(x.offset + uint64_t(moved)));
    const uint64_t mdatSize = uint64_t(be32(b, mdat + 8)) << 32 | be32(b, mdat + 12);
    out += b.mid(int(mdat), int(mdatSize)) + thumbnail;
    const int64_t newMdat = mdat + moved;
    // Overwrites the low half of the 64-bit size; the high half stays as copied.
    put32(out, newMdat + 12, uint32_t(mdatSize + uint64_t(thumbnail.size())));
    // The depth map's data begins where the old media data ended, at the mdat's new start plus its
    // old size.
    put32(out, ilocAt + be32(out, ilocAt) - 8, uint32_t(newMdat + int64_t(mdatSize)));
    return out + b.mid(int(mdat + int64_t(mdatSize)));
}

// Decodes the primary image to RGB32. A null image means failure; `errors`, which may be null,
// receives libheif's message when one of its calls fails, but is left untouched if the decoded
// picture has no usable plane or size.
QImage decode(const QString& heicPath, QString* errors) {
    // libheif in this process decodes as heif-convert does (the same library and colour
    // conversion), without writing and reading back a 12-megapixel PNG.
    auto fail = [&](const heif_error& e) {
        if (errors)
            *errors = QString::fromUtf8(e.message);
        return QImage();
    };
    // Declared first so that it is released last, after the handle and the image taken from it.
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    const QByteArray name = QFile::encodeName(heicPath);
    heif_error e = heif_context_read_from_file(ctx.get(), name.constData(), nullptr);
    if (e.code != heif_error_Ok)
        return fail(e);
    heif_image_handle* handle = nullptr;
    e = heif_context_get_primary_image_handle(ctx.get(), &handle);
    if (e.code != heif_error_Ok)
        return fail(e);
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> h(handle, heif_image_handle_release);
    heif_image* decoded = nullptr;
    e = heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    if (e.code != heif_error_Ok || !decoded)
        return fail(e);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded, heif_image_release);
    int stride = 0;
    const uint8_t* rows = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(decoded, heif_channel_interleaved);
    const int hgt = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!rows || w <= 0 || hgt <= 0)
        return QImage();
    // This QImage merely refers to libheif's rows. Converting to another format makes a copy with
    // its own memory, which must happen before `image` releases the rows on return.
    return QImage(rows, w, hgt, stride, QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
}

}  // namespace gridheic
