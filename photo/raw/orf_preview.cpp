// ORF: IFD1's thumbnail (slot 2), then the next FF D8 FF DB JPEG after it (slot 1).
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

void jpg_repair::ExtractOrfPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    Candidate b;
    if (f.has(0, {0x49, 0x49, 0x52, 0x4F})) {  // "IIRO"
        const int64_t ifd1 = ifd1Offset(f);
        b = findPair(f, ifd1, ifdCount(f, ifd1, 76), PairRule::FirstStart);
    }
    // Without a usable IFD1 thumbnail, the first two JPEGs of the file in their place.
    if (b.empty() || RawFile::stopped())
        b = followOnScan(f, 0, true);
    const Candidate a = followOnScan(f, b.start + b.length);
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
