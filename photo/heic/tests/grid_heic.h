#pragma once
// Grid HEIC files for the tests, laid out the way the phones lay theirs out: real HEVC
// pictures (from the hevc_tiles recipe) as the tiles of a grid item, with the boxes in
// order A (ftyp, meta, mdat) or order B (ftyp, mdat, meta).
#include "photo/heic/heic_items.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>
#include <cstdint>
#include <map>
#include <vector>

namespace gridheic {

struct Tiles {
    QByteArray vps, sps, pps;
    QVector<QByteArray> slices;  // NAL units, each beginning 26 01 AF E0
};
// The recipe's pictures whose slices carry the tile signature (after turning IDR_N_LP
// into IDR_W_RADL, which decodes the same); fails the calling test when there are none.
const Tiles& tiles();

enum class Order { A, B };

struct Spec {
    int tiles = 48;
    Order order = Order::A;
    int hdlrSize = 34;          // 33 or 34
    int extraItems = 2;         // Exif and XMP items after the grid (then more Exif)
    bool thumbnail = false;     // an hvc1 item after the grid whose picture follows the tiles
    bool ilocBeforeIdat = false;  // order A: iloc and idat swapped
    bool irefAfterIdat = false;   // order B: idat, then iref
    // The data of the first Exif item and of the XMP item, when given (a phone's, from a real
    // file), in place of the crafted ones.
    QByteArray exif, xmp;
    // A picture besides the grid, after the thumbnail, that does not begin as a tile does:
    // an auxiliary picture of it (a depth or gain map, 'auxl') or a second view of its own.
    enum class Other { None, Auxiliary, View };
    Other other = Other::None;
    // The sequence parameter set the tiles' configuration holds, when given, in place of
    // the recipe's.
    QByteArray sps;
    // Bytes after each tile's slice data, within its unit: the zero words (00 00 03) some
    // encoders pad a slice with.
    QByteArray sliceTail;
    // A stereo pair: the second eye a grid of that many tiles (items after every other one,
    // its tiles stored after the first eye's), paired with the first by a 'ster' group.
    int secondEyeTiles = 0;
};

// The recipe's sequence parameter set with its picture size replaced: a picture that
// claims more samples than its slices code.
QByteArray spsClaiming(int width, int height);

// Item IDs: tiles 1..n, grid n+1, thumbnail, the other picture, the metadata items, then the
// second eye's grid and its tiles.
int entryCount(const Spec& spec);
QByteArray build(const Spec& spec);

// Item ID -> (extent offset, extent length) of a file's iloc (version 0/1, 4-byte fields,
// one extent per item); empty when the file has none.
std::map<int, std::pair<uint32_t, uint32_t>> ilocExtents(const QByteArray& file);
// Offset of the first box of that type inside the top-level meta box (or at top level
// when `inMeta` is false); -1 when absent.
int64_t findBox(const QByteArray& file, const char* type, bool inMeta = true);

// The item locations of a file's meta box, as the repairs read them; false when it has none.
bool readIloc(const QString& path, heic::Iloc& loc);
// The file with every item of its media data stored in two extents back to back (their
// offsets moved by what the longer item locations add when the header comes first), as
// some makers store pictures; empty when its item locations cannot be read.
QByteArray withItemsInTwoExtents(const QString& path);

// The file with the items of its media data (one extent each, 4-byte offsets, its header
// first) stored again in `order` (item IDs; the others after them as they lay), each item of
// `newBox` beginning a media data box of its own, and the item locations moved to match;
// empty when the file is not one that can be rearranged so.
QByteArray withItemsRearranged(const QString& path, const std::vector<uint32_t>& order,
                               const std::vector<uint32_t>& newBox);

// The same photo as other writers number and list it, for files laid out as the iPhone 8's
// (16-bit IDs, item locations of version 1 with 4-byte fields and no base offset, every
// tile with the same item entry and properties); empty otherwise. `withTilesNumberedBackwards`:
// the grid's tiles numbered the other way round (the k-th of its references takes the ID of
// the k-th from last, and the place in the media data that goes with it), its references
// reversed to match. `withEntriesReversed`: the entries of its "iloc" or "iinf" box listed
// last to first. Each shows the same picture.
QByteArray withTilesNumberedBackwards(const QByteArray& file);
QByteArray withEntriesReversed(const QByteArray& file, const char* box);

// The phone file with a depth map as an item of its own, as the phones that shoot portraits
// store one: a copy of its thumbnail's picture, named a depth map by an 'auxC' property and
// tied to the primary picture by an 'auxl' reference, stored after the tiles. Empty when the
// file is not laid out as the iPhone 8's (header first, item locations of version 1 with
// 4-byte fields, a 64-bit media data size, thumbnail item 50, grid item 49).
QByteArray withDepthMap(const QString& path);

// The picture libheif, the library behind heif-convert, makes of a HEIC's primary image (a
// null image when it fails; `errors` gets its message).
QImage decode(const QString& heicPath, QString* errors = nullptr);

}  // namespace gridheic
