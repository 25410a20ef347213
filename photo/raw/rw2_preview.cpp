// RW2: IFD1's thumbnail of the first TIFF structure (offsets from its header), else the
// thumbnail inside an Exif JPEG; slot 1 is the next FF D8 FF DB JPEG after the thumbnail.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

void jpg_repair::ExtractRw2Preview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    Candidate a, b;
    const int64_t t = findTiffHeader(f, 0);
    if (t >= 0) {
        const int64_t ifd1 = t + ifd1Offset(f, t);
        const uint32_t c1 = ifdCount(f, ifd1, 76);
        if (c1 != 0) {
            b = findPair(f, ifd1, c1, PairRule::FirstStart, 0, t);
            if (!b.empty())
                a = followOnScan(f, b.start + b.length);
        } else {
            exifThumbnailSearch(f, ifd1 + 2, a, b);
        }
    }
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
