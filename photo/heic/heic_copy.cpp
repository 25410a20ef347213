// Appending the damaged file's tiles to a rebuilt header, and recording the result.
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_layouts.h"
#include "photo/heic/heic_scan.h"
#include "photo/heic/heic_tile_check.h"

#include "common/copy_range.h"
#include "common/iso_box_writer.h"
#include "photo/engine/jpg_repair.h"

#include <QFile>
#include <algorithm>

namespace {


// The n tiles the item locations describe must stand back to back from `first` with the
// recorded lengths, or the rebuilt file would show the wrong pictures. Their bytes in all,
// or -1.
int64_t contiguousTileBytes(const jpg_repair& engine, ByteReader& src, int64_t first, int n) {
    int64_t pos = first;
    for (int k = 0; k < n; ++k) {
        const int64_t length = engine.tileOffsets[size_t(k)];
        if (int64_t(heic::readLength(engine, src, pos)) + 4 != length || !heic::signatureAt(src, pos + 4) ||
            length > src.remaining(pos))
            return -1;
        pos += length;
    }
    return pos - first;
}

// Box order B: units beginning with signatures 2 to 5, one by one, until tileCount - 1
// were copied; each must have the length the item locations give it.
bool copyUnits(const jpg_repair& engine, ByteReader& src, int64_t start, int tileCount, int entries,
               OutputFile& out) {
    const int64_t size = src.size();
    int copied = 0;
    for (int64_t r = start; r < size && copied + 1 < tileCount; ) {
        if (stopped())
            return false;
        if (!heic::signatureAt(src, r, 2)) {
            ++r;
            continue;
        }
        const int64_t unit = r - 4;
        const int64_t length = int64_t(heic::readLength(engine, src, unit)) + 4;
        if (unit < 0 || length > src.remaining(unit)) {  // runs past the end: not copied
            ++r;
            continue;
        }
        if (copied < entries && length != engine.tileOffsets[size_t(copied)])
            return false;
        if (!appendRange(src, unit, uint64_t(length), out))
            return false;
        ++copied;
        r = unit + length + 1;
    }
    return copied >= entries;
}

}  // namespace

bool jpg_repair::CopyHeicTiles(QString name) {
    GlobalState& s = gState;
    ByteReader& src = s.heicSourceFile;
    OutputFile& out = s.heicOutputFile;
    // A rebuild in the sample's own layout wrote the whole file; the others wrote a header.
    const bool complete = heicOutputComplete;
    heicOutputComplete = false;
    bool ok = !name.isEmpty() && out.isOpen() && src.isOpen() && (complete || heicTileEntries > 0);

    heicFileSize = src.size();
    copyPos = ok && !complete ? heic::firstTile(src) : -1;
    ok = ok && (complete || copyPos >= 0);

    if (ok && !complete) {
        const OpenBox mdat = beginBox(out, "mdat");
        // The Exif and XMP the header names lie ahead of the tiles, as phones store them.
        for (const HeicMetadataBlock& block : heicMetadata)
            ok = ok && appendRange(src, block.at, uint64_t(block.length), out);
        if (ok && s.heicBoxOrderA == 1) {
            // Only the tiles: what follows them is no item of the rebuilt file (and in a cut
            // file, a partial tile).
            const int64_t tileBytes = contiguousTileBytes(*this, src, copyPos, heicTileEntries);
            ok = tileBytes > 0 && appendRange(src, copyPos, uint64_t(tileBytes), out);
        } else if (ok && s.heicBoxOrderB == 1) {
            ok = s.heicTileCount > 1 && copyUnits(*this, src, copyPos + 4, s.heicTileCount, heicTileEntries, out);
        } else {
            ok = false;
        }
        ok = ok && endBox(out, mdat);
    }

    if (s.heicBoxOrderA == 1)
        s.heicBoxOrderA = 0;
    else
        s.heicBoxOrderB = 0;
    s.heicTileCount = 0;
    heicTileEntries = 0;
    const QString outPath = out.path();
    const bool wasOpen = out.isOpen();
    ok = out.close() && ok;
    src.close();
    // A file libheif cannot show is no repair, however complete its boxes look; nor is a
    // sample's grid that lays the photo's tiles out in another shape. A tile that decodes
    // but is not whole (the damage reached it, or a mended header stands before what is
    // left of it) is marked as lost.
    const bool sampleGrid = heicSampleTileWidth > 0 && heicSampleTileHeight > 0;
    // A grid the photo no longer names is the sample's only where the tiles tell it.
    const bool turnable = sampleGrid && heicTurnedColumns > 0;
    // A sample's grid is weighed by its tiles' borders, those of tiles that do not decode
    // whole left out: what libheif shows of them changes with what its memory held (other
    // threads, another load), and the verdict must not.
    heic::TileHealth health = ok && !stopped() && sampleGrid ? heic::checkTiles(outPath) : heic::TileHealth();
    const bool shown =
        ok && !stopped() &&
        (turnable ? heic::tilesTellGrid(outPath, heicSampleTileWidth, heicSampleTileHeight, heicTurnedColumns,
                                        health.broken)
                  : heic::decodesInSampleGrid(outPath, heicSampleTileWidth, heicSampleTileHeight, health.broken));
    if (ok && !stopped() && shown && !sampleGrid)
        health = heic::checkTiles(outPath);
    // Tiles the rebuild mended step against their neighbours too: the grid is the photo's
    // while most of its tiles are whole where it put them.
    ok = shown || (sampleGrid && !turnable && heicMendedTiles > 0 && health.read && health.unread.empty() &&
                   health.hurt.size() <= size_t(heicMendedTiles) && heic::decodesPrimaryImage(outPath));
    // A sample's grid whose picture shows but whose tiles do not join in it: its shape is
    // not the photo's.
    if (!ok && sampleGrid && !stopped() && heic::decodesPrimaryImage(outPath))
        sampleMisfit = SampleMisfit::Size;
    int lostRows = heicLostRows;
    const int lostPictures = heicLostPictures;
    // A single picture the rebuild cut is hurt as a whole to the check, which reads no
    // rows: the rebuild decoded where its data ends.
    if (ok && health.read && !health.hurt.empty() && (health.tiled || heicLostRows == 0))
        lostRows = std::max({lostRows, health.lostRows, 1});
    heicSampleTileWidth = heicSampleTileHeight = heicTurnedColumns = heicLostRows = heicMendedTiles = heicLostPictures = 0;
    heicMetadata.clear();
    if (!ok) {
        if (wasOpen)
            QFile::remove(outPath);
        return false;
    }
    s.repairedFiles.append(name);
    // A cut file's picture keeps only its top rows: it is listed as partly repaired.
    if (lostRows > 0)
        s.rowsLost.insert(name, lostRows);
    else
        s.rowsLost.remove(name);
    // So is one that lacks a picture the photo held besides its main one.
    if (lostPictures > 0)
        s.picturesLost.insert(name, lostPictures);
    else
        s.picturesLost.remove(name);
    return true;
}
