// BAY: one preview, IFD1's 513/514 of the first TIFF structure (offsets from its header).
// The header's byte order is kept in the engine's byteSwap; a file without one is read in
// the order the engine object already holds (big-endian when fresh).
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

void jpg_repair::ExtractBayPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    int64_t t = findTiffHeader(f, 0);
    if (t >= 0)
        byteSwap = f.bigEndian ? 1 : 0;
    else
        t = 0;
    f.bigEndian = byteSwap == 1;
    f.bothTagOrders = true;
    const int64_t ifd1 = t + ifd1Offset(f, t);
    const Candidate c = findPair(f, ifd1, ifdCount(f, ifd1, 76), PairRule::FirstStart, 0, t);
    if (c.start != 0 && f.startsJpeg(c.start)) {
        if (c.length != 0)
            w.write(1, c);
        return;
    }
    w.write(1, firstJpegBeforeTail(f, {0xDB, 0xC4}));
}
